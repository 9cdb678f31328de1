#include "app/Mainfrm.h"

#include <algorithm>

#include "app/Aboutfrm.h"
#include "app/Dropshadow.h"
#include "app/Joblog.h"
#include "app/Labelroom.h"
#include "app/Lastsettings.h"
#include "app/Outputfolder.h"
#include "app/Pspvideotransferfrm.h"
#include "app/Resourcefrm.h"
#include "app/Skinpieces.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SystemActions.h"
#include "classlib/runtime/UpdateScope.h"
#include "classlib/windowing/Application.h"
#include "classlib/windowing/ShortCut.h"
#include "engine/Quorinvccommon.h"

TMainForm* MainForm = nullptr;

namespace {

// The skin objects that act as the window's buttons, as UpdateControls switches them.
constexpr std::initializer_list<const char*> kEditingObjects = {
    "StartPoint", "EndPoint", "Jump", "Preview", "Add Files", "Add Folder", "Clear Jobs",
    "Browse", "EditProfile", "StopPreview", "PausePreview", "DeleteFiles", "Up", "Down"};

// The skin objects that run an action when clicked.
const struct {
  const char* name;
  TAction* TMainForm::*action;
} kActionAreas[] = {{"Add Files", &TMainForm::actAddFiles},   {"Add Folder", &TMainForm::actAddFolder},
                    {"Clear Jobs", &TMainForm::actClearTasks}, {"Browse", &TMainForm::actBrowse},
                    {"Setting", &TMainForm::actSetting},       {"EditProfile", &TMainForm::actEditProfile},
                    {"Preview", &TMainForm::actPreview},       {"StopPreview", &TMainForm::actStopPreview},
                    {"PausePreview", &TMainForm::actPausePreview}, {"StartPoint", &TMainForm::actSetStartTime},
                    {"EndPoint", &TMainForm::actSetEndTime},   {"DeleteFiles", &TMainForm::actDelete},
                    {"Up", &TMainForm::actUp},                 {"Down", &TMainForm::actDown},
                    {"Jump", &TMainForm::actAdvance},          {"Go", &TMainForm::actGo},
                    {"Stop", &TMainForm::actStop},             {"Option", &TMainForm::actOption},
                    {"Transfer", &TMainForm::actTransfer}};

// The job list's columns that only a filled list shows, and their widths then.
constexpr int kFirstJobOnlyColumn = 5;
constexpr int kJobOnlyColumnWidths[] = {140, 200, 250};

}  // namespace

TOutputProfileEntry::~TOutputProfileEntry() = default;

TMainForm::TMainForm(TComponent* owner) : TForm(owner) {
  PopupMenuAt = [](TPopupMenu* menu, int x, int y) { menu->Popup(x, y); };
  ReadFormResource(this, StaticClass());
  if (DSF->SkinData() == nullptr || DSF->SkinData()->Empty) UseDefaultFrame();
  // The skin was applied while the resource was read, before the handlers were bound.
  DSFChangeSkinData(DSF);
  DSF->ControlsToAreas();
  PrepareFileList();
  PlaceClipMarks();
  ReadLastSettings();
  TellIfSettingsCannotBeKept();
  ShowMessageLine("");
  Application->OnHint = TNotifyEvent(this, &TMainForm::ApplicationHint);
  InitFromEnvironment();
  UpdateControls();
  cbOutputProfile->OnCloseUp = TNotifyEvent(this, &TMainForm::ApplyOutputProfile);
}

TMainForm::~TMainForm() {
  // OnDestroy needs the jobs and the profile entries, which go before the base class.
  BeforeDestruction();
  lvFileList->WindowProc = fileListWindowProc_;
  if (Application->OnHint == TNotifyEvent(this, &TMainForm::ApplicationHint)) Application->OnHint = TNotifyEvent();
  if (MainForm == this) MainForm = nullptr;
}

// Without its skin the window has no drawn frame and no skin buttons: the form skinner's
// default frame gives it a caption, the system menu and the minimise and close buttons,
// and the commands stay on the keys and the job list's context menu.
void TMainForm::UseDefaultFrame() {
  const int clientWidth = ClientWidth();
  const int clientHeight = ClientHeight();
  // The skin drew the whole window in its client area; the default frame is non-client.
  DSF->SetSupportNCArea(true);
  SetBorderStyle(bsSingle);
  SetBorderIcons(TBorderIcons{biSystemMenu, biMinimize});
  SetClientSize(clientWidth, clientHeight);
}

void TMainForm::PlaceClipMarks() {
  imgStartTime->SetTop(tbPreview->Top() + imgStartTime->Height() + 6);
  imgStartTime->SetLeft(tbPreview->Left());
  imgEndTime->SetTop(imgStartTime->Top());
  imgEndTime->SetLeft(tbPreview->Left() + tbPreview->Width() - imgEndTime->Width());
}

void TMainForm::ReadLastSettings() {
  edtOutputFolder->SetText(ReadSetting(lastsettings::OutputFolder));
  chkPreviewMovie->SetChecked(ReadSetting(lastsettings::PreviewMovie));
  CurrentOutputFolder = OutputFolderOfText(edtOutputFolder->Text());
  // A folder that is no full path is refused when a batch starts; nothing is made for it.
  if (!ExtractFileDrive(CurrentOutputFolder).IsEmpty()) ForceDirectories(CurrentOutputFolder);
  ForceDirectories(ExecutableFolder() + "Logs");
}

void TMainForm::CreateParams(TCreateParams& params) {
  TForm::CreateParams(params);
  AddDropShadow(params);
}

void TMainForm::FormCreate(TObject*) {
  // The picture lies in the list (its resource puts it there, so its window is made
  // there once), as wide as the window.
  FileListBackgroundPanel->SetWidth(Width());
  // The header counts also while the window is not shown yet.
  RECT header{};
  GetWindowRect(lvFileList->HeaderHandle(), &header);
  FileListBackgroundPanel->SetTop(header.bottom - header.top);
}

void TMainForm::InitFromEnvironment() {
  actWeb->SetCaption(EnvLoader.ApplicationName + " On The Web");
  mnuWeb->SetCaption(actWeb->Caption());
  actAbout->SetCaption("&About " + EnvLoader.ApplicationName);
  mnuAbout->SetCaption(actAbout->Caption());
  SetCaption(EnvLoader.ApplicationName);
  Application->SetTitle(EnvLoader.ApplicationName);
  LoadSkinFile(EnvLoader.MainFormFileListBackgroundFile,
               [this](const AnsiString& path) { FileListBackgroundImage->Picture()->LoadFromFile(path); });
  if (DSF->SkinData() != nullptr) ConvertInfoPanel->SetColor(DSF->SkinData()->SkinColors->Window);
  startMarkLeft_ = EnvLoader.MainFormStarTimeTagLeft;
  endMarkLeft_ = EnvLoader.MainFormEndTimeTagLeft;
  IconImageList->SetPngWidth(EnvLoader.MainFormProfileListIconWidth);
  IconImageList->SetPngHeight(EnvLoader.MainFormProfileListIconHeight);
  FillOutputProfiles();
}

void TMainForm::DSFChangeSkinData(TObject*) {
  DSF->LinkControlToArea("OutputFolder", edtOutputFolder);
  DSF->LinkControlToArea("PreviewArea", PreviewPanel);
  DSF->LinkControlToArea("HintMessageArea", lblHintMessage);
  DSF->LinkControlToArea("ConvertInfoArea", ConvertInfoPanel);
  if (DSF->SkinData() != nullptr) ConvertInfoPanel->SetColor(DSF->SkinData()->SkinColors->Window);
  LayOutConvertInfo();
}

// Each value of the conversion panel starts after its caption as the caption measures in
// the font it gets, as wide as the widest text it shows ("" keeps the room to the next
// control); the next caption follows after a gap.
void TMainForm::LayOutConvertInfo() {
  constexpr int kCaptionGap = 4;
  constexpr int kPairGap = 8;
  struct TPair {
    TspSkinStdLabel* caption;
    TControl* value;
    const char* widest;
  };
  const int checksLeft = chkPreviewMovie->Left() - kPairGap;
  // The captions' font as they last chose it to measure themselves (their canvas draws
  // only while they paint).
  TBitmap measure;
  measure.SetSize(1, 1);
  auto row = [&](std::vector<TPair> pairs, int right) {
    int left = pairs.front().caption->Left();
    for (const TPair& pair : pairs) {
      pair.caption->SetLeft(left);
      const int valueLeft = pair.caption->Left() + pair.caption->Width() + kCaptionGap;
      measure.Canvas()->Font()->Assign(pair.caption->Canvas()->Font());
      const int width = *pair.widest != '\0' ? measure.Canvas()->TextWidth(pair.widest) + kCaptionGap
                                              : right - valueLeft;
      const int height = std::max(pair.value->Height(), pair.caption->Height());
      pair.value->SetBounds(valueLeft, pair.value->Top(), width, height);
      left = valueLeft + width + kPairGap;
    }
  };
  row({{lblProgressCaption, Gauge, ""}}, ConvertInfoPanel->ClientWidth() - kCaptionGap);
  row({{lblTargetFileCaption, lblTargetFile, ""}}, checksLeft);
  row({{lblTotalTimeCaption, lblTotalTime, "00:00:00"},
       {lblRemainTimeCaption, lblRemainTime, "00:00:00"},
       {lblFPSCaption, lblFPS, "999"}},
      checksLeft);
}

void TMainForm::SetSkinObjectsEnabled(std::initializer_list<const char*> names, bool enabled) {
  for (const char* name : names) SetSkinObjectEnabled(name, enabled);
}

TspActiveSkinObject* TMainForm::SkinObject(const char* name) const {
  const int index = DSF->GetIndex(name);
  return index >= 0 ? DSF->ObjectList[static_cast<size_t>(index)].get() : nullptr;
}

// The object keeps its look until DrawSwitchedSkinObjects: an update of the controls may
// switch an object off and on again, which then is not drawn at all.
void TMainForm::SetSkinObjectEnabled(const char* name, bool enabled) {
  TspActiveSkinObject* object = SkinObject(name);
  if (object == nullptr || object->Enabled == enabled) return;
  const bool listed = std::any_of(switchedSkinObjects_.begin(), switchedSkinObjects_.end(),
                                  [object](const TSwitchedSkinObject& switched) { return switched.Object == object; });
  if (!listed) switchedSkinObjects_.push_back({object, object->Enabled});
  DSF->SetEnabled(name, enabled);
}

// Only the objects whose state changed are drawn again: the window's face stays as it is.
void TMainForm::DrawSwitchedSkinObjects() {
  for (const TSwitchedSkinObject& switched : switchedSkinObjects_) {
    if (switched.Object->Enabled != switched.WasEnabled) DSF->DrawSkinObject(switched.Object);
  }
  switchedSkinObjects_.clear();
}

void TMainForm::LockOutputFolder(bool locked) {
  edtOutputFolder->SetReadOnly(locked);
  edtOutputFolder->TCustomEdit::SetReadOnly(locked);
}

void TMainForm::SetListHandlers(bool attached) {
  lvFileList->OnDblClick = attached ? TNotifyEvent(this, &TMainForm::lvFileListDblClick) : TNotifyEvent();
  lvFileList->OnSelectItem =
      attached ? TLVSelectItemEvent(this, &TMainForm::lvFileListSelectItem) : TLVSelectItemEvent();
  lvFileList->SetPopupMenu(attached ? FileListPopupMenu : nullptr);
}

void TMainForm::HideClipMarks() {
  imgStartTime->SetVisible(false);
  imgEndTime->SetVisible(false);
  StartEndTimeShape->SetVisible(false);
}

void TMainForm::UpdateControls() {
  FileListBackgroundPanel->SetVisible(jobs_.empty());
  LayOutJobColumns();
  if (!BatchIdle()) {
    UpdateConvertingControls();
  } else {
    UpdateIdleControls();
  }
  DrawSwitchedSkinObjects();
  Update();
}

// The columns only a job fills are closed while the list is empty; the others fit the jobs'
// texts. The view lays itself out once for all the changes, and only when there are any:
// letting a held view go lays it out and paints it whole (a selection's change has none).
void TMainForm::LayOutJobColumns() {
  const bool empty = jobs_.empty();
  const auto width = [empty](int i) { return empty ? 0 : kJobOnlyColumnWidths[i]; };
  TListColumns* columns = lvFileList->Columns();
  bool changes = JobCount() != fittedJobCount_;
  for (int i = 0; i < 3 && !changes; ++i) changes = columns->Items(kFirstJobOnlyColumn + i)->Width() != width(i);
  if (!changes) return;
  const TUpdateScope<TCustomListView> hold(lvFileList);
  for (int i = 0; i < 3; ++i) columns->Items(kFirstJobOnlyColumn + i)->SetWidth(width(i));
  if (JobCount() != fittedJobCount_) FitJobColumns();
}

void TMainForm::UpdateConvertingControls() {
  // A batch already stopped has nothing to stop while its job settles.
  SetSkinObjectEnabled("Stop", converting_);
  SetSkinObjectEnabled("Go", false);
  SetSkinObjectsEnabled(kEditingObjects, false);
  // Only stopping and the help commands stay: every other command would reach the batch
  // from inside its message loop.
  for (int i = 0; i < ActionList->ActionCount(); ++i) {
    TCustomAction* action = ActionList->Actions(i);
    action->SetEnabled((action == actStop && converting_) || action == actHelp || action == actWeb ||
                       action == actSupport || action == actAbout);
  }
  // A skin button whose command is off looks off.
  for (const auto& area : kActionAreas) {
    if (!(this->*area.action)->Enabled()) SetSkinObjectEnabled(area.name, false);
  }
  cbOutputProfile->SetEnabled(false);
  // The running jobs keep the folder the batch started with.
  LockOutputFolder(true);
  PreviewPanel->SetVisible(false);
  tbPreview->SetEnabled(false);
  HideClipMarks();
  SetListHandlers(false);
}

void TMainForm::UpdateIdleControls() {
  for (int i = 0; i < ActionList->ActionCount(); ++i) ActionList->Actions(i)->SetEnabled(true);
  SetSkinObjectsEnabled(kEditingObjects, true);
  SetSkinObjectsEnabled({"Setting", "Option", "Transfer"}, true);
  LockOutputFolder(false);
  const int selected = lvFileList->SelCount();
  SetSkinObjectEnabled("DeleteFiles", selected > 0);
  cbOutputProfile->SetEnabled(selected > 0);
  const bool single = selected == 1;
  SetSkinObjectsEnabled({"Up", "Down", "Preview", "Jump"}, single);
  for (TAction* action : {actEditTitleInfo, actAdvance, actPreview, actDirectShowMode, actBuiltInDecoderMode}) {
    action->SetEnabled(single);
  }
  mnuDecoderMode->SetEnabled(single);
  const std::vector<TConvertJob*> chosen = SelectedJobs();
  const bool builtIn = single && chosen.front()->Reader.GetDecoderKind() == dkBuiltIn;
  actBuiltInDecoderMode->SetChecked(single && builtIn);
  actDirectShowMode->SetChecked(single && !builtIn);
  SetSkinObjectEnabled("Go", !jobs_.empty());
  actGo->SetEnabled(!jobs_.empty());
  SetSkinObjectEnabled("Stop", false);
  actStop->SetEnabled(false);
  UpdatePreviewControls();
  SetListHandlers(true);
}

void TMainForm::UpdatePreviewControls() {
  const bool previewing = previewDecoder_ != nullptr;
  // The advanced dialog shows the preview while it is open.
  PreviewPanel->SetVisible(previewing && advanceForm_ == nullptr);
  SetSkinObjectEnabled("SaveBmp", previewing);
  tbPreview->SetEnabled(previewing);
  for (TAction* action : {actSetStartTime, actSetEndTime, actStopPreview, actPausePreview}) {
    action->SetEnabled(previewing);
  }
  SetSkinObjectsEnabled({"StopPreview", "PausePreview"}, previewing);
  if (!previewing || previewDecoder_->GetState() == dsStopped) HideClipMarks();
}

void TMainForm::DSFMouseUpEvent(const AnsiString& idName, int x, int y, const TRect&, TMouseButton button) {
  if (button != mbLeft) return;
  if (idName == "Menu" || idName == "iPodMenu") {
    RECT window{};
    GetWindowRect(Handle(), &window);
    PopupMenuAt(idName == "Menu" ? HelpPopupMenu : iPodMenuPopupMenu, window.left + x, window.top + y);
    return;
  }
  for (const auto& area : kActionAreas) {
    if (idName == area.name) {
      (this->*area.action)->Execute();
      return;
    }
  }
}

void TMainForm::ApplicationHint(TObject*) {
  const AnsiString hint = GetLongHint(Application->Hint());
  // The line's own hint is its notice whole: the notice stays as it is shown, its name cut
  // before its reason.
  const bool notice = hint.IsEmpty() || hint == messageNotice_.Whole();
  PutOnMessageLine(notice ? messageNotice_ : TNamedText{hint, {}, {}});
}

void TMainForm::ShowMessageLine(const AnsiString& text) { ShowMessageLine(TNamedText{text, {}, {}}); }

void TMainForm::ShowMessageLine(const TNamedText& text) {
  noticeBeforeChoice_.reset();
  messageNotice_ = text;
  PutOnMessageLine(text);
}

void TMainForm::ShowChosenJobReport(const TNamedText& report) {
  if (report.Whole().IsEmpty()) {
    if (!noticeBeforeChoice_) return;
    messageNotice_ = *noticeBeforeChoice_;
    noticeBeforeChoice_.reset();
  } else {
    if (!noticeBeforeChoice_) noticeBeforeChoice_ = messageNotice_;
    messageNotice_ = report;
  }
  PutOnMessageLine(messageNotice_);
}

void TMainForm::PutOnMessageLine(const TNamedText& text) {
  // The recessed text's light and dark copies reach a few pixels past the text itself.
  constexpr int kRecessMargin = 4;
  ShowCutToRoom(lblHintMessage, text, kRecessMargin);
}

void TMainForm::AddJob(std::unique_ptr<TConvertJob> job) {
  jobs_.push_back(std::move(job));
  lvFileList->Items()->SetCount(JobCount());
  UpdateControls();
}

void TMainForm::ClearJobs() {
  lvFileList->Items()->SetCount(0);
  jobs_.clear();
}

std::vector<int> TMainForm::SelectedRows() {
  std::vector<int> rows;
  for (int i = 0; i < JobCount(); ++i) {
    if (lvFileList->IsSelected(i)) rows.push_back(i);
  }
  return rows;
}

std::vector<TConvertJob*> TMainForm::SelectedJobs() {
  std::vector<TConvertJob*> selected;
  for (int row : SelectedRows()) selected.push_back(Job(row));
  return selected;
}

void TMainForm::OpenLink(const AnsiString& target, int show) {
  TShellOpenRequest request;
  request.Owner = Handle();
  request.Verb = "open";
  request.File = target;
  request.Show = show;
  ShellOpen(request);
}

// No help file is shipped: without the one the environment names (beside the program
// unless it gives a drive), the program's box names the file it looked for, and nothing
// else opens.
void TMainForm::actHelpExecute(TObject*) {
  const AnsiString& named = EnvLoader.HelpFile;
  const AnsiString help = ExpandFileName(ExtractFileDrive(named).IsEmpty() ? ExecutableFolder() + named : named);
  if (!FileExists(help)) {
    ResourceForm->ShowNotice("The help file " + help + " does not exist.", MB_ICONINFORMATION);
    return;
  }
  OpenLink(help, SW_SHOWNORMAL);
}

void TMainForm::actWebExecute(TObject*) { OpenLink(EnvLoader.WebSiteURL, SW_SHOWMAXIMIZED); }
void TMainForm::actSupportExecute(TObject*) { OpenLink(EnvLoader.SupportURL, SW_SHOWMAXIMIZED); }

void TMainForm::actAboutExecute(TObject*) {
  std::unique_ptr<TAboutForm> about(NewForm<TAboutForm>(this));
  about->ShowModal();
}

void TMainForm::actTransferExecute(TObject*) {
  std::unique_ptr<TPSPVideoTransferForm> transfer(NewForm<TPSPVideoTransferForm>(this));
  transfer->ShowModal();
}

void TMainForm::actSelectAllExecute(TObject*) { lvFileList->SelectAll(); }

void TMainForm::Button2Click(TObject*) { actTransfer->Execute(); }

void TMainForm::PreviewImageDblClick(TObject*) { actAdvance->Execute(); }

void TMainForm::lvFileListDblClick(TObject*) {
  if (lvFileList->SelCount() == 1) actSetting->Execute();
}

void TMainForm::lvFileListSelectItem(TObject*, TListItem*, bool selected) {
  UpdateControls();
  const std::vector<TConvertJob*> chosen = SelectedJobs();
  if (!chosen.empty()) ShowJobProfile(chosen.size() == 1 ? chosen.front() : nullptr, selected);
  // A job chosen alone tells in the message line why it failed, or what its completed run
  // noted.
  if (BatchIdle()) ShowChosenJobReport(chosen.size() == 1 ? JobReportParts(*chosen.front()) : TNamedText());
  lvFileList->Invalidate();
}

// The job list's menu keys (F2 adds files, F3 a folder) serve the whole window, wherever
// the focus is in it.
void TMainForm::FormShortCut(MSG& message, bool& handled) {
  handled = FileListPopupMenu->IsShortCut(ShortCutOfKey(static_cast<WORD>(message.wParam)));
}

void TMainForm::FormDestroy(TObject*) {
  ReleasePreview();
  ClearJobs();
  ClearOutputProfiles();
  WriteSetting(lastsettings::OutputFolder, CurrentOutputFolder);
  WriteSetting(lastsettings::PreviewMovie, chkPreviewMovie->Checked());
}

void RegisterMainForm() {
  RegisterMainFormBatch();
  using M = TMainForm;
  RegisterFormClass(
      M::StaticClass(),
      {Handler("FormCreate", &M::FormCreate), Handler("FormDestroy", &M::FormDestroy),
       Handler("FormShortCut", &M::FormShortCut),
       Handler("DSFChangeSkinData", &M::DSFChangeSkinData), Handler("DSFMouseUpEvent", &M::DSFMouseUpEvent),
       Handler("cbOutputProfileChange", &M::cbOutputProfileChange), Handler("Button2Click", &M::Button2Click),
       Handler("PreviewImageDblClick", &M::PreviewImageDblClick),
       Handler("lvFileListDblClick", &M::lvFileListDblClick), Handler("lvFileListSelectItem", &M::lvFileListSelectItem), Handler("actHelpExecute", &M::actHelpExecute),
       Handler("actWebExecute", &M::actWebExecute), Handler("actSupportExecute", &M::actSupportExecute),
       Handler("actAboutExecute", &M::actAboutExecute), Handler("lvFileListKeyDown", &M::lvFileListKeyDown),
       Handler("actTransferExecute", &M::actTransferExecute), Handler("actSelectAllExecute", &M::actSelectAllExecute),
       Handler("lvFileListData", &M::lvFileListData), Handler("lvFileListDrawItem", &M::lvFileListDrawItem),
       Handler("edtOutputFolderChange", &M::edtOutputFolderChange),
       Handler("actAddFilesExecute", &M::actAddFilesExecute), Handler("actClearTasksExecute", &M::actClearTasksExecute),
       Handler("actAddFolderExecute", &M::actAddFolderExecute),
       Handler("actBrowseExecute", &M::actBrowseExecute), Handler("actSettingExecute", &M::actSettingExecute),
       Handler("actDeleteExecute", &M::actDeleteExecute), Handler("actUpExecute", &M::actUpExecute),
       Handler("actDownExecute", &M::actDownExecute),
       Handler("actDirectShowModeExecute", &M::actDirectShowModeExecute),
       Handler("actBuiltInDecoderModeExecute", &M::actBuiltInDecoderModeExecute),
       Handler("actEditTitleInfoExecute", &M::actEditTitleInfoExecute),
       Handler("actAllProfileExecute", &M::actAllProfileExecute), Handler("Button1Click", &M::Button1Click),
       Handler("actEditProfileExecute", &M::actEditProfileExecute),
       Handler("actOptionExecute", &M::actOptionExecute),
       Handler("actPreviewExecute", &M::actPreviewExecute), Handler("actStopPreviewExecute", &M::actStopPreviewExecute),
       Handler("actPausePreviewExecute", &M::actPausePreviewExecute), Handler("PreviewTimerTimer", &M::PreviewTimerTimer),
       Handler("tbPreviewChange", &M::tbPreviewChange), Handler("PreviewImageResize", &M::PreviewImageResize),
       Handler("actSetStartTimeExecute", &M::actSetStartTimeExecute),
       Handler("actSetEndTimeExecute", &M::actSetEndTimeExecute), Handler("actAdvanceExecute", &M::actAdvanceExecute),
       Handler("actAdvanceUpdate", &M::actAdvanceUpdate)},
      {Field("DSF", &M::DSF), Field("spSkinHint", &M::spSkinHint), Field("IconImageList", &M::IconImageList),
       Field("ImageList", &M::ImageList),
       Field("SkinPanelFileList", &M::SkinPanelFileList), Field("lvFileList", &M::lvFileList),
       Field("FileListBackgroundPanel", &M::FileListBackgroundPanel),
       Field("FileListBackgroundImage", &M::FileListBackgroundImage), Field("edtOutputFolder", &M::edtOutputFolder),
       Field("lblHintMessage", &M::lblHintMessage), Field("tbPreview", &M::tbPreview),
       Field("imgStartTime", &M::imgStartTime), Field("imgEndTime", &M::imgEndTime),
       Field("StartEndTimeShape", &M::StartEndTimeShape), Field("PreviewPanel", &M::PreviewPanel),
       Field("PreviewImage", &M::PreviewImage), Field("ConvertInfoPanel", &M::ConvertInfoPanel),
       Field("chkPreviewMovie", &M::chkPreviewMovie), Field("chkAutoShutdown", &M::chkAutoShutdown),
       Field("cbOutputProfile", &M::cbOutputProfile), Field("ActionList", &M::ActionList),
       Field("actHelp", &M::actHelp), Field("actWeb", &M::actWeb), Field("actSupport", &M::actSupport),
       Field("actAbout", &M::actAbout), Field("actAddFiles", &M::actAddFiles),
       Field("actAddFolder", &M::actAddFolder), Field("actClearTasks", &M::actClearTasks),
       Field("actBrowse", &M::actBrowse), Field("actSetting", &M::actSetting), Field("actDelete", &M::actDelete),
       Field("actSetStartTime", &M::actSetStartTime), Field("actSetEndTime", &M::actSetEndTime),
       Field("actUp", &M::actUp), Field("actDown", &M::actDown), Field("actAdvance", &M::actAdvance),
       Field("actGo", &M::actGo), Field("actStop", &M::actStop), Field("actSelectAll", &M::actSelectAll),
       Field("actEditTitleInfo", &M::actEditTitleInfo), Field("actEditProfile", &M::actEditProfile),
       Field("actPreview", &M::actPreview), Field("actPausePreview", &M::actPausePreview),
       Field("actStopPreview", &M::actStopPreview), Field("actDirectShowMode", &M::actDirectShowMode),
       Field("actBuiltInDecoderMode", &M::actBuiltInDecoderMode), Field("actAllProfile", &M::actAllProfile),
       Field("actOption", &M::actOption), Field("actTransfer", &M::actTransfer),
       Field("HelpPopupMenu", &M::HelpPopupMenu), Field("FileListPopupMenu", &M::FileListPopupMenu),
       Field("iPodMenuPopupMenu", &M::iPodMenuPopupMenu), Field("mnuWeb", &M::mnuWeb),
       Field("mnuAbout", &M::mnuAbout), Field("mnuDecoderMode", &M::mnuDecoderMode),
       Field("PreviewTimer", &M::PreviewTimer), Field("ConvertInfoTimer", &M::ConvertInfoTimer),
       Field("DisplayTimer", &M::DisplayTimer), Field("OpenDialog", &M::OpenDialog),
       Field("SaveDialog", &M::SaveDialog), Field("Button1", &M::Button1), Field("Button2", &M::Button2)});
}
