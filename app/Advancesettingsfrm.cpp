#include "app/Advancesettingsfrm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "app/Detachedevent.h"
#include "app/Dropshadow.h"
#include "app/Jobreport.h"
#include "app/Lastsettings.h"
#include "app/Mainfrm.h"
#include "app/Outputfolder.h"
#include "app/Resourcefrm.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/Format.h"
#include "classlib/windowing/Application.h"
#include "engine/Pathnames.h"
#include "engine/Quorinvccommon.h"
#include "engine/Quorinvcenvloader.h"

namespace {

// The embedded page's height plus the tabs and the output name strip below it.
constexpr int kOutputPageExtra = 65;
// The aspect text is read from a copy of at most this many characters; a longer text is
// refused as a whole.
constexpr size_t kMostAspectCharacters = 255;
constexpr char kInvalidAspect[] = "Invalid Aspect Ratio!";
// Posted to the dialog before it shows: the modal loop takes it once the window is shown.
constexpr UINT kPlayShownMessage = WM_APP + 1;

bool IsAutoText(const AnsiString& text) { return text.Trim().LowerCase() == "auto"; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipBlanks(std::string_view text, size_t& at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
}

// A decimal integer at `at` (leading blanks and a sign allowed); false when there is none
// or it does not fit 32 bits. `at` ends behind it.
bool ReadInteger(std::string_view text, size_t& at, std::int64_t& value) {
  SkipBlanks(text, at);
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  const size_t first = at;
  value = 0;
  while (at < text.size() && IsDigit(text[at])) {
    value = value * 10 + (text[at++] - '0');
    if (value > std::numeric_limits<std::int32_t>::max()) return false;
  }
  if (negative) value = -value;
  return at > first;
}

// The decimal number the text starts with ("1.7777"), 0 when it starts with none.
double LeadingNumber(std::string_view text) {
  size_t at = 0;
  SkipBlanks(text, at);
  double sign = 1.0;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) sign = text[at++] == '-' ? -1.0 : 1.0;
  double value = 0.0;
  bool digits = false;
  for (; at < text.size() && IsDigit(text[at]); ++at, digits = true) value = value * 10 + (text[at] - '0');
  if (at < text.size() && text[at] == '.') {
    double scale = 0.1;
    for (++at; at < text.size() && IsDigit(text[at]); ++at, scale /= 10, digits = true) value += (text[at] - '0') * scale;
  }
  return digits ? sign * value : 0.0;
}

// "a:b" with whole numbers a and b above 0, the first ending right at the colon and the
// second followed by blanks at most; otherwise 0.
double ColonRatio(std::string_view text, size_t colon) {
  size_t at = 0;
  std::int64_t a = 0;
  if (!ReadInteger(text, at, a) || at != colon) return 0.0;
  ++at;
  std::int64_t b = 0;
  if (!ReadInteger(text, at, b)) return 0.0;
  SkipBlanks(text, at);
  if (at != text.size() || a <= 0 || b <= 0) return 0.0;
  return static_cast<double>(a) / static_cast<double>(b);
}

// The ratio an aspect text asks for; 0 for none.
double AspectRatioOf(std::string_view text) {
  const size_t colon = text.find(':');
  return colon != std::string_view::npos ? ColonRatio(text, colon) : LeadingNumber(text);
}

}  // namespace

TAdvanceForm::TAdvanceForm(TComponent* owner) : TForm(owner) {
  ReadFormResource(this, StaticClass());
  pageControlWindowProc_ = PageControl->WindowProc;
  PageControl->WindowProc = TWndMethod(this, &TAdvanceForm::PageControlWindowProc);
  designClientWidth_ = ClientWidth();
  if (FormSkinner->SkinData() != nullptr) BtnPanel->SetColor(FormSkinner->SkinData()->SkinColors->Window);
  CreatePreviewModeButtons();
  FlowAspectNote();
}

void TAdvanceForm::Open(DecoderBase* decoder, TConvertJob* job) {
  decoder_ = decoder;
  job_ = job;
  ReadRememberedSize();
  TakeJob();
  FillStreamLists();
  UpdateRangeHints();
  UpdateTimeLabels();
  UpdateMarks();
  TrackBarPanelResize(TrackBarPanel);
  ShowAspectText();
  PreviewTimer->SetEnabled(true);
  PageControl->SetActivePage(tbVisualAdjust);
  PageControlChange(PageControl);
}

// The note under "AR" holds its lines' ends from a wider label: in its narrow one they would
// break again inside each line. Its words flow as one paragraph that the label wraps.
void TAdvanceForm::FlowAspectNote() {
  auto* note = dynamic_cast<TspSkinStdLabel*>(FindComponent("lblNote"));
  if (note == nullptr) return;
  AnsiString text = note->Caption();
  for (int i = 1; i <= text.Length(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') text[i] = ' ';
  }
  note->SetCaption(text);
}

// The controls go after the dialog's own members: their layout no longer reaches it.
TAdvanceForm::~TAdvanceForm() {
  BeforeDestruction();
  PageControl->WindowProc = pageControlWindowProc_;
  PreviewImage->OnResize = nullptr;
  TrackBarPanel->OnResize = nullptr;
}

void TAdvanceForm::CreateParams(TCreateParams& params) {
  TForm::CreateParams(params);
  AddDropShadow(params);
}

AnsiString TAdvanceForm::FormatTime(unsigned seconds) { return TMainForm::FormatTime(seconds); }

void TAdvanceForm::PlayOnceShown(std::function<bool()> play) {
  playOnceShown_ = std::move(play);
  PostMessageA(Handle(), kPlayShownMessage, 0, 0);
}

void TAdvanceForm::WndProc(TMessage& message) {
  if (message.Msg == kPlayShownMessage) {
    PlayShown();
    return;
  }
  TForm::WndProc(message);
}

// A posted message comes before the paints the showing asked for: they are done first.
void TAdvanceForm::PlayShown() {
  if (!playOnceShown_) return;
  const std::function<bool()> play = std::move(playOnceShown_);
  playOnceShown_ = nullptr;
  Update();
  if (!play()) decoder_ = nullptr;
}

// ---- construction

void TAdvanceForm::ReadRememberedSize() {
  RememberedWidth = ReadSetting(lastsettings::AdvanceSettingsFormWidth);
  RememberedHeight = ReadSetting(lastsettings::AdvanceSettingsFormHeight);
}

// The times, the track bar, the crop margins, the flags and the output name of the job.
void TAdvanceForm::TakeJob() {
  const double duration = job_->Reader.GetDuration();
  StartTime = job_->ClipStartTime();
  EndTime = job_->ClipEndTime();
  TrackRight = TrackBarPanel->Width() - 20;
  {
    TDetachedEvent<TNotifyEvent> detached(tbPreview->OnChange);
    tbPreview->SetMaxValue(static_cast<int>(std::trunc(duration * 100)));
    tbPreview->SetValue(static_cast<int>(std::trunc(DecoderPosition() * 100)));
  }
  edtCropLeft->SimpleSetValue(job_->CropLeft);
  edtCropRight->SimpleSetValue(job_->CropRight);
  edtCropTop->SimpleSetValue(job_->CropTop);
  edtCropBottom->SimpleSetValue(job_->CropBottom);
  chkFixAspectRatio->SetChecked(job_->FixAspectRatio);
  edtName->SetText(job_->GivenPath);
}

void TAdvanceForm::FillStreamLists() {
  TDetachedEvent<TNotifyEvent> videoDetached(cbVideoStream->OnChange);
  TDetachedEvent<TNotifyEvent> audioDetached(cbAudioStream->OnChange);
  const TVideoInfoReader& probe = job_->Reader;
  for (int i = 0; i < probe.GetVideoStreamCount(); ++i) {
    const VideoStreamInfo& s = probe.GetVideoStream(i);
    const TDisplayAspect aspect = DisplayAspect(s);
    cbVideoStream->Items()->Add(Format("Video Stream %d : %d x %d (%d : %d), %.3f fps, Video Codec: %s", i + 1, s.Width,
                                       s.Height, aspect.Numerator, aspect.Denominator, s.FrameRate, s.CodecName));
  }
  for (int i = 0; i < probe.GetAudioStreamCount(); ++i) {
    const AudioStreamInfo& s = probe.GetAudioStream(i);
    cbAudioStream->Items()->Add(
        Format("Audio Stream %d : %d Hz, %d channels, Audio Codec: %s", i + 1, s.SampleRate, s.Channels, s.CodecName));
  }
  cbVideoStream->SetItemIndex(job_->VideoStream);
  cbAudioStream->SetItemIndex(job_->AudioStream);
}

// The embedded dialog (with its profile editor the dearest part of this one) is made when
// something first needs it, mostly the "Output Settings" page: until then the job's own
// profile or scheme is the choice, and the dialog opens without waiting for it.
TOutputSettingsForm* TAdvanceForm::OutputSettings() {
  if (outputSettings_ == nullptr) EmbedOutputSettings();
  return outputSettings_.get();
}

// The embedded dialog lends its main panel to the "Output Settings" page and takes this
// dialog's "Fix Aspect Ratio". What it replaces in the job is put back unless OK closes
// this dialog, so the job's profile or scheme of before is kept here.
void TAdvanceForm::EmbedOutputSettings() {
  if (const TVideoProfile* profile = job_->GetProfile()) openingProfile_ = profile->Clone();
  if (const TAudioEncoderScheme* scheme = job_->GetAudioScheme()) {
    openingScheme_ = std::make_unique<TAudioEncoderScheme>(*scheme);
  }
  outputSettings_.reset(NewForm<TOutputSettingsForm>(this, *job_));
  outputSettings_->MainPanel->SetParent(tsOutputSettings);
  outputSettings_->MainPanel->SetAlign(alClient);
  outputSettings_->ButtonsPanel->SetVisible(false);
  outputSettings_->chkFixAspectRatio->SetChecked(chkFixAspectRatio->Checked());
  HookOutputSettings();
}

void TAdvanceForm::HookOutputSettings() {
  TOutputSettingsForm* embedded = outputSettings_.get();
  savedCategoryClick_ = TNotifyEvent(embedded, &TOutputSettingsForm::rb3GPClick);
  for (int code = 0; code < TOutputSettingsForm::kCategoryCount; ++code) {
    embedded->CategoryRadio(code)->OnClick = TNotifyEvent(this, &TAdvanceForm::CategoryClickHook);
  }
  savedCustomClick_ = TNotifyEvent(embedded, &TOutputSettingsForm::btnCustomClick);
  embedded->btnCustom->OnClick = TNotifyEvent(this, &TAdvanceForm::CustomClickHook);
}

void TAdvanceForm::ShowAspectText() {
  if (!job_->AspectText.IsEmpty()) {
    cbAspectRatio->SetText(job_->AspectText);
    chkSpecifyAspectRatio->SetChecked(true);
  } else {
    cbAspectRatio->SetItemIndex(cbAspectRatio->Items()->IndexOf("Auto"));
    chkSpecifyAspectRatio->SetChecked(false);
  }
  chkSpecifyAspectRatioClick(chkSpecifyAspectRatio);
}

// The skinned frame is in place once the window exists: the sizes set from here on count
// it. The dialog is laid out at the size it will most likely open at (the remembered one),
// so that its opening finds it there.
void TAdvanceForm::FormCreate(TObject*) {
  HandleNeeded();
  ReadRememberedSize();
  const TPoint size = EditPageSize();
  SetBounds(Left(), Top(), size.X, size.Y);
}

// ---- pages and size

bool TAdvanceForm::EditPageShown() const { return PageControl != nullptr && PageControl->ActivePage() == tbVisualAdjust; }

void TAdvanceForm::SetSizeable(bool sizeable, int minWidth, int minHeight) {
  FormSkinner->Sizeable = sizeable;
  FormSkinner->MinWidth = minWidth;
  FormSkinner->MinHeight = minHeight;
}

// The dialog's content is laid out for the form's design width: the dialog is never
// narrower than that with its frame, nor than its fixed 705 pixels.
int TAdvanceForm::MinimumWidth() const { return std::max(kDetailWidth, designClientWidth_ + Width() - ClientWidth()); }

TPoint TAdvanceForm::EditPageSize() const {
  return TPoint{std::max(RememberedWidth, MinimumWidth()), std::max(RememberedHeight, kDetailHeight)};
}

// "Edit" and "Detail" share the remembered size (at least the minimum), so that switching
// between them keeps the window as it is; "Output Settings" takes its page's height.
void TAdvanceForm::PageControlChange(TObject*) {
  HoldPageDrawing();
  const TPageDrawingRelease release(this);
  TTabSheet* page = PageControl->ActivePage();
  if (page != tsOutputSettings) ApplyOutputSettings();
  const TPoint size = EditPageSize();
  if (page == tbVisualAdjust) {
    SetSizeable(true, MinimumWidth(), kDetailHeight);
    SetBounds(Left(), Top(), size.X, size.Y);
    if (outputSettings_ != nullptr) chkFixAspectRatio->SetChecked(outputSettings_->chkFixAspectRatio->Checked());
    return;
  }
  LeaveEditPage();
  if (page == tbDetail) {
    SetSizeable(false, MinimumWidth(), kDetailHeight);
    SetBounds(Left(), Top(), size.X, size.Y);
    BuildReport();
  } else if (page == tsOutputSettings) {
    OutputSettings();
    SetSizeable(false, MinimumWidth(), 0);
    UpdateOutputName();
  }
}

// The dialog draws nothing from the moment a change of page is asked for (the tabs ask
// before they change) until the page shown is complete and the dialog has its size: the
// page is not seen empty, half built or at the size of the page before. A change that
// does not follow is let go when the message to the tabs that asked for it is done.
void TAdvanceForm::PageControlChanging(TObject*, bool&) { HoldPageDrawing(); }

void TAdvanceForm::PageControlWindowProc(TMessage& message) {
  if (pageDrawingHeld_) {
    pageControlWindowProc_(message);
    return;
  }
  const TPageDrawingRelease release(this);
  pageControlWindowProc_(message);
}

void TAdvanceForm::HoldPageDrawing() {
  if (pageDrawingHeld_ || !HandleAllocated() || !IsWindowVisible(Handle())) return;
  pageDrawingHeld_ = true;
  SendMessageA(Handle(), WM_SETREDRAW, FALSE, 0);
}

// The dialog is drawn once, whole, as it is now.
void TAdvanceForm::ReleasePageDrawing() {
  if (!pageDrawingHeld_) return;
  pageDrawingHeld_ = false;
  SendMessageA(Handle(), WM_SETREDRAW, TRUE, 0);
  RedrawWindow(Handle(), nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// A playing preview pauses; the embedded dialog takes this page's "Fix Aspect Ratio".
void TAdvanceForm::LeaveEditPage() {
  if (btnPlayPause->Tag() == 1) {
    if (decoder_ != nullptr) decoder_->Pause();
    btnPlayPause->SetTag(0);
  }
  if (outputSettings_ != nullptr) outputSettings_->chkFixAspectRatio->SetChecked(chkFixAspectRatio->Checked());
}

void TAdvanceForm::FormResize(TObject*) {
  if (!EditPageShown()) return;
  RememberedWidth = Width();
  RememberedHeight = Height();
}

// ---- the embedded output settings

// A video output offers every view of the picture, an audio one only the source.
void TAdvanceForm::ApplyOutputSettings() {
  if (outputSettings_ != nullptr) TakeEmbeddedChoice();
  const bool video = job_->GetProfile() != nullptr;
  chkOutputMovie->SetVisible(video);
  for (TspSkinCheckRadioBox* box : previewModeButtons_) box->SetVisible(video);
  if (!video) chkSourceMovie->SetChecked(true);
}

void TAdvanceForm::TakeEmbeddedChoice() {
  if (TVideoProfile* profile = outputSettings_->GetSelectedProfile()) {
    job_->SetProfile(profile->Clone());
  } else {
    job_->SetAudioScheme(outputSettings_->GetSelectedAudioScheme());
  }
}

void TAdvanceForm::CategoryClickHook(TObject* sender) {
  savedCategoryClick_(sender);
  ApplyOutputSettings();
  UpdateOutputName();
}

void TAdvanceForm::CustomClickHook(TObject* sender) {
  savedCustomClick_(sender);
  UpdateOutputName();
}

void TAdvanceForm::UpdateOutputName() {
  const TOutputSettingsForm& embedded = *OutputSettings();
  if (const TVideoProfile* profile = job_->GetProfile()) {
    const int height = embedded.btnCustom->Down() ? embedded.TallHeight : embedded.ShortHeight;
    ShowOutputKind(profile->Extension(), height + kOutputPageExtra);
  } else if (const TAudioEncoderScheme* scheme = job_->GetAudioScheme()) {
    ShowOutputKind("." + scheme->Extension, embedded.ShortHeight + kOutputPageExtra);
  }
}

void TAdvanceForm::ShowOutputKind(const AnsiString& extension, int height) {
  edtName->SetText(ChangeFileExt(edtName->Text(), extension));
  SetBounds(Left(), Top(), MinimumWidth(), height);
}

void TAdvanceForm::btnBrowseClick(TObject*) {
  const AnsiString extension = ExtractFileExt(edtName->Text());
  SaveDialog->SetDefaultExt(extension);
  SaveDialog->SetFilter("*" + extension + "|*" + extension);
  if (SaveDialog->Execute()) edtName->SetText(SaveDialog->FileName());
}

// ---- streams and aspect

void TAdvanceForm::cbVideoStreamChange(TObject*) {
  if (decoder_ != nullptr) decoder_->SetVideoStream(cbVideoStream->ItemIndex());
}

void TAdvanceForm::cbAudioStreamChange(TObject*) {
  if (decoder_ != nullptr) decoder_->SetAudioStream(cbAudioStream->ItemIndex());
}

void TAdvanceForm::chkSpecifyAspectRatioClick(TObject*) {
  cbAspectRatio->SetEnabled(chkSpecifyAspectRatio->Enabled() && chkSpecifyAspectRatio->Checked());
}

bool TAdvanceForm::IsAspectRatioValid() const {
  const AnsiString text = cbAspectRatio->Text();
  if (IsAutoText(text)) return true;
  const std::string_view typed(text.c_str(), static_cast<size_t>(text.Length()));
  return typed.size() <= kMostAspectCharacters && AspectRatioOf(typed) > 0.0;
}

// ---- the report

void TAdvanceForm::BuildReport() {
  TJobReportView view;
  view.OutputName = edtName->Text();
  view.CropLeft = CropLeft();
  view.CropRight = CropRight();
  view.CropTop = CropTop();
  view.CropBottom = CropBottom();
  const TProfileManager* manager = ResourceForm != nullptr ? ResourceForm->ProfileManager() : nullptr;
  TStrings* lines = DetailMemo->Lines();
  lines->BeginUpdate();
  lines->Clear();
  for (const AnsiString& line : JobReportLines(*job_, view, manager)) lines->Add(line);
  lines->EndUpdate();
}

// ---- closing

void TAdvanceForm::btnOkClick(TObject*) {
  if (!IsAspectRatioValid()) {
    ShowMessageBox(kInvalidAspect, EnvLoader.ApplicationName, MB_ICONINFORMATION);
    return;
  }
  const AnsiString name = edtName->Text();
  if (RefusesOutputName(name, OutputNameProblem(name))) return;
  if (RefusesOutputName(name, NoDriveProblem(name, "C:\\Videos\\clip.mp4"))) return;
  // Settings on the output settings page that every run would fail with stay there, to
  // be mended; the job takes nothing.
  if (outputSettings_ != nullptr && !outputSettings_->ReadChoice()) return;
  // The job takes the page's choice (put back unless OK closes the dialog): the kind the
  // name is checked against is the one it will write.
  ApplyOutputSettings();
  if (RefusesOutputName(name, OutputKindProblem(name, job_->OutputExtension()))) return;
  // A box ticked on the output settings page counts without another page switch.
  if (PageControl->ActivePage() == tsOutputSettings && outputSettings_ != nullptr) {
    chkFixAspectRatio->SetChecked(outputSettings_->chkFixAspectRatio->Checked());
  }
  WriteJob();
  SetModalResult(mrOk);
}

bool TAdvanceForm::RefusesOutputName(const AnsiString& name, const AnsiString& problem) {
  if (problem.IsEmpty()) return false;
  ShowMessageBox("The output file \"" + name + "\" " + problem + ".", EnvLoader.ApplicationName, MB_ICONINFORMATION);
  return true;
}

void TAdvanceForm::WriteJob() {
  const AnsiString aspect = cbAspectRatio->Text();
  job_->AspectText = IsAutoText(aspect) ? AnsiString() : aspect;
  const double duration = job_->Reader.GetDuration();
  // The clip is the marks' as they stand: only a mark at its end of the track leaves the
  // clip open there (one at 0.8 s starts the clip there, not at the file's start).
  job_->ClipStart = StartTime <= 0.0 ? -1.0 : StartTime;
  job_->ClipEnd = EndTime >= duration ? -1.0 : EndTime;
  job_->CropLeft = CropLeft();
  job_->CropRight = CropRight();
  job_->CropTop = CropTop();
  job_->CropBottom = CropBottom();
  job_->FixAspectRatio = chkFixAspectRatio->Checked();
  if (outputSettings_ != nullptr) job_->DisableAudio = outputSettings_->chkDisableAudio->Checked();
  job_->VideoStream = cbVideoStream->ItemIndex();
  job_->AudioStream = cbAudioStream->ItemIndex();
  job_->GivenPath = edtName->Text();
  job_->State = jsQueued;
}

void TAdvanceForm::RestoreEncoderSettings() {
  if (openingProfile_ != nullptr) {
    job_->SetProfile(std::move(openingProfile_));
  } else {
    job_->SetAudioScheme(openingScheme_.get());
  }
}

void TAdvanceForm::FormKeyPress(TObject*, char& key) {
  if (key == VK_ESCAPE) SetModalResult(mrCancel);
}

// A dialog never opened leaves no job and no size behind.
void TAdvanceForm::FormDestroy(TObject*) {
  PreviewTimer->SetEnabled(false);
  if (job_ == nullptr) return;
  if (ModalResult() != mrOk && outputSettings_ != nullptr) RestoreEncoderSettings();
  outputSettings_.reset();
  WriteSetting(lastsettings::AdvanceSettingsFormWidth, RememberedWidth);
  WriteSetting(lastsettings::AdvanceSettingsFormHeight, RememberedHeight);
}

void RegisterAdvanceForm() {
  using A = TAdvanceForm;
  RegisterFormClass(
      A::StaticClass(),
      {Handler("FormCreate", &A::FormCreate), Handler("FormDestroy", &A::FormDestroy),
       Handler("FormResize", &A::FormResize), Handler("FormKeyPress", &A::FormKeyPress),
       Handler("PageControlChange", &A::PageControlChange),
       Handler("PageControlChanging", &A::PageControlChanging), Handler("btnOkClick", &A::btnOkClick),
       Handler("btnBrowseClick", &A::btnBrowseClick), Handler("cbVideoStreamChange", &A::cbVideoStreamChange),
       Handler("cbAudioStreamChange", &A::cbAudioStreamChange),
       Handler("chkSpecifyAspectRatioClick", &A::chkSpecifyAspectRatioClick),
       Handler("TrackBarPanelResize", &A::TrackBarPanelResize), Handler("PreviewTimerTimer", &A::PreviewTimerTimer),
       Handler("tbPreviewChange", &A::tbPreviewChange), Handler("btnPlayPauseClick", &A::btnPlayPauseClick),
       Handler("imgStartTimeMouseDown", &A::imgStartTimeMouseDown),
       Handler("imgStartTimeMouseUp", &A::imgStartTimeMouseUp),
       Handler("imgStartTimeMouseMove", &A::imgStartTimeMouseMove),
       Handler("imgEndTimeMouseMove", &A::imgEndTimeMouseMove),
       Handler("imgStartTimeKeyDown", &A::imgStartTimeKeyDown), Handler("tbPreviewKeyDown", &A::tbPreviewKeyDown),
       Handler("edtCropLeftChange", &A::edtCropLeftChange),
       Handler("PreviewImageResize", &A::PreviewImageResize),
       Handler("chkFixAspectRatioClick", &A::chkFixAspectRatioClick),
       Handler("chkSourceMovieClick", &A::chkSourceMovieClick), Handler("btnAutoCropClick", &A::btnAutoCropClick),
       Handler("btnResetClick", &A::btnResetClick), Handler("PreviewImageMouseDown", &A::PreviewImageMouseDown),
       Handler("PreviewImageMouseMove", &A::PreviewImageMouseMove),
       Handler("PreviewImageMouseUp", &A::PreviewImageMouseUp)},
      {Field("FormSkinner", &A::FormSkinner), Field("PageControl", &A::PageControl),
       Field("tbVisualAdjust", &A::tbVisualAdjust), Field("tsOutputSettings", &A::tsOutputSettings),
       Field("tbDetail", &A::tbDetail), Field("PreviewModePanel", &A::PreviewModePanel),
       Field("chkSourceMovie", &A::chkSourceMovie), Field("chkOutputMovie", &A::chkOutputMovie),
       Field("FrPanel", &A::FrPanel), Field("PreviewImage", &A::PreviewImage), Field("FrSizePanel1", &A::FrSizePanel1),
       Field("spSkinNotebook", &A::spSkinNotebook), Field("edtCropLeft", &A::edtCropLeft),
       Field("edtCropRight", &A::edtCropRight), Field("edtCropTop", &A::edtCropTop),
       Field("edtCropBottom", &A::edtCropBottom), Field("btnAutoCrop", &A::btnAutoCrop), Field("btnReset", &A::btnReset),
       Field("chkFixAspectRatio", &A::chkFixAspectRatio), Field("chkSpecifyAspectRatio", &A::chkSpecifyAspectRatio),
       Field("cbAspectRatio", &A::cbAspectRatio), Field("cbVideoStream", &A::cbVideoStream),
       Field("cbAudioStream", &A::cbAudioStream), Field("FrPanel1", &A::FrPanel1),
       Field("TrackBarPanel", &A::TrackBarPanel), Field("btnPlayPause", &A::btnPlayPause),
       Field("tbPreview", &A::tbPreview), Field("imgStartTime", &A::imgStartTime), Field("imgEndTime", &A::imgEndTime),
       Field("StartEndTimeShape", &A::StartEndTimeShape), Field("lblStartTime", &A::lblStartTime),
       Field("lblEndTime", &A::lblEndTime), Field("lblClipLenght", &A::lblClipLenght),
       Field("lblCurrentTime", &A::lblCurrentTime), Field("FrPanel2", &A::FrPanel2), Field("edtName", &A::edtName),
       Field("btnBrowse", &A::btnBrowse), Field("DetailMemo", &A::DetailMemo), Field("BtnPanel", &A::BtnPanel),
       Field("btnOk", &A::btnOk), Field("btnCancel", &A::btnCancel), Field("PreviewTimer", &A::PreviewTimer),
       Field("SaveDialog", &A::SaveDialog)});
}
