#include "skin/shell/Spskindialogs_OpenDlg.h"

#include <cstring>

#include "classlib/runtime/FileUtils.h"
#include "classlib/windowing/Application.h"
#include "classlib/windowing/Menus.h"
#include "skin/boxes/Skinboxes_ComboBox.h"
#include "skin/controls/Skinctrls_Bevel.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_MenuSpeedButton.h"
#include "skin/controls/Skinctrls_Panel.h"
#include "skin/controls/Skinctrls_ScrollBar.h"
#include "skin/controls/Skinctrls_SkinEdit.h"
#include "skin/controls/Skinctrls_SpeedButton.h"
#include "skin/controls/Skinctrls_StdLabel.h"
#include "skin/controls/Skinctrls_ToolBar.h"
#include "skin/controls/Skinmenus_Popup.h"
#include "skin/data/Skindata.h"
#include "skin/form/Formskinner.h"
#include "skin/form/Skinmessage.h"
#include "skin/shell/Spfilectrl.h"
#include "skin/shell/Spskindialogs_FileNames.h"
#include "skin/shell/Spskindialogs_Shared.h"
#include "skin/shell/Spskinshellctrls_Combo.h"
#include "skin/shell/Spskinshellctrls_ItemIDs.h"
#include "skin/shell/Spskinshellctrls_List.h"

namespace {

constexpr int kDefaultWidth = 450;
constexpr int kDefaultHeight = 290;
constexpr int kEditLeft = 70;
constexpr int kButtonWidth = 70;

bool SameItemIDList(LPCITEMIDLIST a, LPCITEMIDLIST b) {
  const unsigned size = ItemIDListSize(a);
  return size == ItemIDListSize(b) && (size == 0 || std::memcmp(a, b, size) == 0);
}

AnsiString ExecutableFolder() {
  char name[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, name, MAX_PATH);
  return ExtractFileDir(name);
}

TspSkinPanel* NewPanel(TComponent* owner, TWinControl* parent, TAlign align, TspSkinBorderStyle border) {
  auto* panel = new TspSkinPanel(owner);
  panel->SetParent(parent);
  panel->SetAlign(align);
  panel->SetBorderStyle(border);
  return panel;
}

// A spacer of `width` on `parent`, after the controls aligned the same way.
void AddSpacer(TComponent* owner, TWinControl* parent, TAlign align, int width) {
  auto* spacer = new TspSkinBevel(owner);
  spacer->SetParent(parent);
  spacer->SetShape(bsSpacer);
  spacer->SetWidth(width);
  spacer->SetAlign(align);
  spacer->SetLeft(parent->ClientWidth());
}

// The tool bar's buttons line up from the left of the right-aligned group to its right.
void PlaceRightmost(TControl* control, TWinControl* parent) {
  control->SetAlign(alRight);
  control->SetLeft(parent->ClientWidth());
}

}  // namespace

// ---- the window ----------------------------------------------------------------

TspOpenDlgForm::TspOpenDlgForm(TComponent* owner, bool saveMode, TspSkinData* ctrlSkinData,
                               bool toolButtonsTransparent)
    : TForm(owner, CreateNew), saveMode_(saveMode), ctrlSkinData_(ctrlSkinData) {
  SetKeyPreview(true);
  SetPosition(poScreenCenter);
  skinner_ = new TspFormSkinner(this);
  BuildToolBar(toolButtonsTransparent);
  BuildBottomPanel();
  BuildList();
  SetActiveControl(fileNameEdit_);
}

TspOpenDlgForm::~TspOpenDlgForm() = default;

TspSkinStdLabel* TspOpenDlgForm::NewLabel(TWinControl* parent, const AnsiString& caption) {
  auto* label = new TspSkinStdLabel(this);
  label->SetParent(parent);
  label->SetAutoSize(true);
  label->SetCaption(caption);
  return label;
}

void TspOpenDlgForm::BuildToolBar(bool transparent) {
  toolBar_ = new TspSkinToolBar(this);
  toolBar_->SetParent(this);
  toolBar_->SetAlign(alTop);
  toolBar_->SetBorderStyle(TspSkinBorderStyle::bvNone);
  toolBar_->SetDefaultHeight(25);
  toolBar_->SetSkinDataName("toolpanel");
  AddSpacer(this, toolBar_, alLeft, 10);
  lookInLabel_ = NewLabel(toolBar_, DialogText(ctrlSkinData_, "FLV_LOOKIN", SP_FLV_LOOKIN));
  lookInLabel_->SetAlign(alLeft);
  lookInLabel_->SetLeft(toolBar_->ClientWidth());
  lookInLabel_->SetLayout(tlCenter);
  struct TButton {
    TspSkinSpeedButton*& button;
    const char* glyph;
    const char* hintKey;
    const TspResourceString& hint;
    void (TspOpenDlgForm::*click)(TObject*);
  };
  for (const TButton& b :
       {TButton{backButton_, "SP_BACK", "MSG_BTN_BACK_HINT", SP_MSG_BTN_BACK_HINT, &TspOpenDlgForm::BackToolButtonClick},
        TButton{upButton_, "SP_UP", "MSG_BTN_UP_HINT", SP_MSG_BTN_UP_HINT, &TspOpenDlgForm::UpToolButtonClick},
        TButton{newFolderButton_, "SP_NEWFOLDER", "MSG_BTN_NEWFOLDER_HINT", SP_MSG_BTN_NEWFOLDER_HINT,
                &TspOpenDlgForm::NewFolderToolButtonClick}}) {
    b.button = NewToolButton(this, toolBar_, b.glyph, transparent, DialogText(ctrlSkinData_, b.hintKey, b.hint));
    PlaceRightmost(b.button, toolBar_);
    b.button->SetDefaultWidth(27);
    b.button->SetDefaultHeight(25);
    b.button->OnClick = TNotifyEvent(this, b.click);
  }
  AddSpacer(this, toolBar_, alRight, 10);
  BuildViewMenu();
  viewMenuButton_ = new TspSkinMenuSpeedButton(this);
  InitToolButton(viewMenuButton_, toolBar_, "SP_LVSTYLE", transparent,
                 DialogText(ctrlSkinData_, "MSG_BTN_VIEWMENU_HINT", SP_MSG_BTN_VIEWMENU_HINT));
  viewMenuButton_->SetSkinDataName("toolmenubutton");
  PlaceRightmost(viewMenuButton_, toolBar_);
  viewMenuButton_->SetDefaultWidth(37);
  viewMenuButton_->SetSkinPopupMenu(viewMenu_);
  lookInBox_ = new TspSkinShellComboBox(this);
  lookInBox_->SetParent(toolBar_);
  lookInBox_->SetWidth(190);
  lookInBox_->SetAlign(alClient);
  lookInBox_->SetDropDownCount(10);
}

void TspOpenDlgForm::BuildViewMenu() {
  viewMenu_ = new TspSkinPopupMenu(this);
  struct TItem {
    const char* key;
    const TspResourceString& text;
    void (TspOpenDlgForm::*click)(TObject*);
  };
  const TItem items[] = {{"MSG_LV_ICON", SP_MSG_LV_ICON, &TspOpenDlgForm::IconItemClick},
                         {"MSG_LV_SMALLICON", SP_MSG_LV_SMALLICON, &TspOpenDlgForm::SmallIconItemClick},
                         {"MSG_LV_LIST", SP_MSG_LV_LIST, &TspOpenDlgForm::ListItemClick},
                         {"MSG_LV_DETAILS", SP_MSG_LV_DETAILS, &TspOpenDlgForm::ReportItemClick}};
  for (int i = 0; i < 4; ++i) {
    auto* item = new TMenuItem(this);
    item->SetCaption(DialogText(ctrlSkinData_, items[i].key, items[i].text));
    item->SetRadioItem(true);
    item->OnClick = TNotifyEvent(this, items[i].click);
    viewMenu_->Items()->Add(item);
    viewItems_[i] = item;
  }
}

TspSkinButton* TspOpenDlgForm::NewBottomButton(const AnsiString& caption, int top) {
  auto* button = new TspSkinButton(this);
  button->SetParent(bottomPanel_);
  button->SetCaption(caption);
  button->SetCanFocused(true);
  button->SetBounds(bottomPanel_->ClientWidth() - 10 - kButtonWidth, top, kButtonWidth, button->Height());
  button->SetDefaultHeight(25);
  button->SetAnchors(TAnchors{akTop, akRight});
  return button;
}

void TspOpenDlgForm::BuildBottomPanel() {
  bottomPanel_ = NewPanel(this, this, alBottom, TspSkinBorderStyle::bvNone);
  bottomPanel_->SetHeight(80);
  const int editWidth = bottomPanel_->ClientWidth() - kEditLeft - 90;
  fileNameEdit_ = new TspSkinEdit(this);
  fileNameEdit_->SetParent(bottomPanel_);
  fileNameEdit_->SetBounds(kEditLeft, 10, editWidth, fileNameEdit_->Height());
  fileNameEdit_->SetDefaultHeight(21);
  fileNameEdit_->SetAnchors(TAnchors{akLeft, akTop, akRight});
  fileNameEdit_->OnKeyPress = TKeyPressEvent(this, &TspOpenDlgForm::EditKeyPress);
  filterBox_ = new TspSkinFilterComboBox(this);
  filterBox_->SetParent(bottomPanel_);
  filterBox_->SetBounds(kEditLeft, 45, editWidth, filterBox_->Height());
  filterBox_->SetDefaultHeight(21);
  filterBox_->SetAnchors(TAnchors{akLeft, akTop, akRight});
  filterBox_->OnChange = TNotifyEvent(this, &TspOpenDlgForm::FCBChange);
  openButton_ = NewBottomButton(saveMode_ ? DialogText(ctrlSkinData_, "MSG_BTN_SAVE", SP_MSG_BTN_SAVE)
                                          : DialogText(ctrlSkinData_, "MSG_BTN_OPEN", SP_MSG_BTN_OPEN),
                                10);
  openButton_->OnClick = TNotifyEvent(this, &TspOpenDlgForm::OpenButtonClick);
  cancelButton_ = NewBottomButton(DialogText(ctrlSkinData_, "MSG_BTN_CANCEL", SP_MSG_BTN_CANCEL), 45);
  cancelButton_->SetModalResult(mrCancel);
  cancelButton_->SetCancel(true);
  fileNameLabel_ = NewLabel(bottomPanel_, DialogText(ctrlSkinData_, "MSG_FILENAME", SP_MSG_FILENAME));
  fileNameLabel_->SetBounds(10, 10, fileNameLabel_->Width(), fileNameLabel_->Height());
  fileTypeLabel_ = NewLabel(bottomPanel_, DialogText(ctrlSkinData_, "MSG_FILETYPE", SP_MSG_FILETYPE));
  fileTypeLabel_->SetBounds(10, 45, fileTypeLabel_->Width(), fileTypeLabel_->Height());
}

void TspOpenDlgForm::FixBottomLayout(bool anchorCancel) {
  constexpr int kFixedWidth = 280;
  constexpr int kButtonsLeft = 370;
  for (TControl* box : {static_cast<TControl*>(fileNameEdit_), static_cast<TControl*>(filterBox_)}) {
    box->SetAnchors(TAnchors{akLeft, akTop});
    box->SetBounds(kEditLeft, box->Top(), kFixedWidth, box->Height());
  }
  for (TspSkinButton* button : {openButton_, cancelButton_}) {
    button->SetAnchors(TAnchors{akLeft, akTop});
    button->SetBounds(kButtonsLeft, button->Top(), kButtonWidth, button->Height());
  }
  if (anchorCancel) cancelButton_->SetAnchors(TAnchors{akTop, akRight});
}

void TspOpenDlgForm::BuildList() {
  listPanel_ = NewPanel(this, this, alClient, TspSkinBorderStyle::bvFrame);
  hScrollBar_ = NewViewScrollBar(this, listPanel_, sbHorizontal);
  vScrollBar_ = NewViewScrollBar(this, listPanel_, sbVertical);
  fileList_ = new TspSkinFileListView(this);
  fileList_->SetParent(listPanel_);
  fileList_->SetAlign(alClient);
  fileList_->SetViewStyle(vsList);
  fileList_->SetShowColumnHeaders(true);
  fileList_->SetHScrollBar(hScrollBar_);
  fileList_->SetVScrollBar(vScrollBar_);
  fileList_->SetHideSelection(false);
  fileList_->SetComboBox(lookInBox_);
  lookInBox_->SetListView(fileList_);
  fileList_->OnSelectItem = TLVSelectItemEvent(this, &TspOpenDlgForm::FLVChange);
  fileList_->OnPathChange = TNotifyEvent(this, &TspOpenDlgForm::FLVPathChange);
  fileList_->OnDblClick = TNotifyEvent(this, &TspOpenDlgForm::FLVDBLClick);
  fileList_->OnKeyPress = TKeyPressEvent(this, &TspOpenDlgForm::FLVKeyPress);
}

// ---- history and navigation ----------------------------------------------------

void TspOpenDlgForm::AppendHistory() {
  TspShellFolder* folder = fileList_->CurrentFolder();
  if (folder == nullptr) return;
  if (!history_.empty() && SameItemIDList(history_.back()->Get(), folder->AbsoluteID())) return;
  history_.push_back(std::make_unique<TspItemIDList>(CopyItemIDList(folder->AbsoluteID())));
}

void TspOpenDlgForm::InitHistory() { AppendHistory(); }

void TspOpenDlgForm::FocusFirstItem() {
  if (fileList_->FolderCount() > 0) fileList_->SetItemFocused(0);
}

void TspOpenDlgForm::FolderChanged() { OnFolderChange(this); }

void TspOpenDlgForm::FLVPathChange(TObject*) {
  if (!goingBack_) AppendHistory();
  FocusFirstItem();
  FolderChanged();
}

void TspOpenDlgForm::BackToolButtonClick(TObject*) {
  if (history_.size() < 2) return;
  const size_t previous = history_.size() - 2;
  goingBack_ = true;
  try {
    fileList_->TreeUpdate(history_[previous]->Get());
  } catch (...) {
    goingBack_ = false;
    throw;
  }
  goingBack_ = false;
  history_.erase(history_.begin() + static_cast<std::ptrdiff_t>(previous));
}

void TspOpenDlgForm::UpToolButtonClick(TObject*) { fileList_->Back(); }

void TspOpenDlgForm::NewFolderToolButtonClick(TObject*) {
  const AnsiString path = fileList_->Path();
  if (path.Pos("\\") == 0) return;
  ++newFolderCount_;
  const AnsiString name =
      NumberedFolderName(DialogText(ctrlSkinData_, "MSG_NEWFOLDER", SP_MSG_NEWFOLDER), newFolderCount_);
  const AnsiString folder = InListFolder(name);
  if (DirectoryExists(folder)) return;
  MakeFolder(folder);
  fileList_->RootChanged();
  Application->ProcessMessages();
  for (int i = 0; i < fileList_->FolderCount(); ++i) {
    if (fileList_->GetFolder(i)->DisplayName() == name) {
      fileList_->SetItemIndex(i);
      fileList_->EditText();
      return;
    }
  }
}

// ---- view menu -----------------------------------------------------------------

void TspOpenDlgForm::SetViewStyle(TViewStyle style, int item) {
  fileList_->SetViewStyle(style);
  for (int i = 0; i < 4; ++i) viewItems_[i]->SetChecked(i == item);
}

void TspOpenDlgForm::IconItemClick(TObject*) { SetViewStyle(vsIcon, 0); }
void TspOpenDlgForm::SmallIconItemClick(TObject*) { SetViewStyle(vsSmallIcon, 1); }
void TspOpenDlgForm::ListItemClick(TObject*) { SetViewStyle(vsList, 2); }

void TspOpenDlgForm::ReportItemClick(TObject*) {
  SetViewStyle(vsReport, 3);
  if (fileList_->MultiSelect()) fileList_->EnumColumns();
}

// ---- keys, list and filter -----------------------------------------------------

void TspOpenDlgForm::EditKeyPress(TObject*, char& key) {
  if (key != VK_RETURN) return;
  key = 0;
  const AnsiString text = fileNameEdit_->Text();
  if (text.Pos("*") > 0) {
    fileList_->SetMask(text);
  } else if (text.Pos("\\") > 0) {
    if (DirectoryExists(text)) fileList_->SetPath(text);
  } else {
    openButton_->OnClick(openButton_);
  }
}

void TspOpenDlgForm::FLVKeyPress(TObject*, char& key) {
  if (key == VK_RETURN && !fileList_->GetSelectedFile().IsEmpty()) openButton_->OnClick(openButton_);
}

void TspOpenDlgForm::FLVChange(TObject*, TListItem*, bool) {
  const AnsiString file = fileList_->GetSelectedFile();
  if (!file.IsEmpty()) fileNameEdit_->SetText(ExtractFileName(file));
  FolderChanged();
}

void TspOpenDlgForm::FLVDBLClick(TObject*) {
  const AnsiString file = fileList_->GetSelectedFile();
  if (file.IsEmpty()) return;
  if (saveMode_ && OverwritePromt && !OverwriteConfirmed()) return;
  Choose(file);
}

void TspOpenDlgForm::FCBChange(TObject*) { fileList_->SetMask(filterBox_->GetMask()); }

// ---- choosing ------------------------------------------------------------------

AnsiString TspOpenDlgForm::InListFolder(const AnsiString& name) {
  return IncludeTrailingPathDelimiter(fileList_->Path()) + name;
}

AnsiString TspOpenDlgForm::SaveName(const AnsiString& name) {
  return CompleteSaveName(name, filterBox_->GetMask(), DefaultExt);
}

bool TspOpenDlgForm::OverwriteConfirmed() {
  std::unique_ptr<TspSkinMessage> message(new TspSkinMessage(this));
  message->SetSkinData(skinner_->SkinData());
  message->SetCtrlSkinData(ctrlSkinData_);
  return message->MessageDlg(DialogText(ctrlSkinData_, "MSG_OVERWRITE", SP_MSG_OVERWRITE), mtWarning,
                             TMsgDlgButtons{mbOK, mbCancel}, 0) == mrOk;
}

void TspOpenDlgForm::Choose(const AnsiString& file) {
  chosen_ = file;
  SetModalResult(mrOk);
}

void TspOpenDlgForm::OpenButtonClick(TObject*) {
  const AnsiString typed = fileNameEdit_->Text();
  const AnsiString selected = fileList_->GetSelectedFile();
  if (CheckFileExists && !saveMode_ && selected.IsEmpty()) return;
  if (typed.IsEmpty()) return;
  if (saveMode_) {
    const AnsiString name = InListFolder(typed);
    if (name.Pos("*") > 0) return;
    // The question concerns the file that will be written: the name as completed.
    const AnsiString saved = SaveName(name);
    if (OverwritePromt && FileExists(saved) && !OverwriteConfirmed()) return;
    Choose(name);
  } else if (CheckFileExists) {
    if (FileExists(selected)) {
      Choose(selected);
    } else {
      chosen_ = "";
    }
  } else {
    Choose(selected.IsEmpty() ? InListFolder(typed) : selected);
  }
}

// ---- the dialog ----------------------------------------------------------------

TspSkinOpenDialog::TspSkinOpenDialog(TComponent* owner)
    : TspSkinDialogComponent(owner, "Open file", 225), files_(std::make_unique<TStringList>()) {}

TspSkinOpenDialog::~TspSkinOpenDialog() = default;

void TspSkinOpenDialog::BecomeSaveDialog() {
  SetTitle("Save file");
  saveMode_ = true;
}

void TspSkinOpenDialog::SetFileName(const AnsiString& value) {
  fileName_ = value;
  if (window_ != nullptr) window_->FileNameEdit()->SetText(value);
}

AnsiString TspSkinOpenDialog::GetSelectedFile() {
  return window_ != nullptr ? window_->FileList()->GetSelectedFile() : AnsiString();
}

AnsiString TspSkinOpenDialog::StartFolder() const {
  // A remembered file whose folder is gone starts where a missing InitialDir does.
  const AnsiString fileFolder = ExtractFileDir(fileName_);
  if (!fileName_.IsEmpty() && !fileFolder.IsEmpty() && DirectoryExists(fileFolder)) return fileFolder;
  if (!initialDir_.IsEmpty() && DirectoryExists(initialDir_)) return initialDir_;
  return ExecutableFolder();
}

void TspSkinOpenDialog::PrepareWindow() {
  TspOpenDlgForm* w = window_;
  w->OnFolderChange = OnFolderChange;
  w->CheckFileExists = checkFileExists_;
  w->OverwritePromt = overwritePromt_;
  w->DefaultExt = defaultExt_;
  ApplyDialogFrame(w, w->FormSkinner(), GetTitle(), Frame());
  w->FormSkinner()->SetMenusAlphaBlend(ctrlAlphaBlend_);
  w->FormSkinner()->SetMenusAlphaBlendValue(ctrlAlphaBlendValue_);
  w->FormSkinner()->SetMenusAlphaBlendAnimation(ctrlAlphaBlendAnimation_);
  for (TspSkinCustomComboBox* box : {static_cast<TspSkinCustomComboBox*>(w->LookInBox()),
                                     static_cast<TspSkinCustomComboBox*>(w->FilterBox())}) {
    box->SetListBoxAlphaBlend(ctrlAlphaBlend_);
    box->SetListBoxAlphaBlendValue(ctrlAlphaBlendValue_);
    box->SetListBoxAlphaBlendAnimation(ctrlAlphaBlendAnimation_);
  }
  w->OpenButton()->SetDefaultFont(DefaultFont());
  w->CancelButton()->SetDefaultFont(DefaultFont());
  w->LookInBox()->SetDefaultFont(DefaultFont());
  w->FileList()->SetDefaultFont(DefaultFont());
  switch (viewStyle_) {
    case vsIcon: w->IconItemClick(w); break;
    case vsSmallIcon: w->SmallIconItemClick(w); break;
    case vsReport: w->ReportItemClick(w); break;
    default: w->ListItemClick(w); break;
  }
  TspSkinFileListView* list = w->FileList();
  list->SetRoot(StartFolder());
  list->SetHeaderSkinDataName(lvHeaderSkinDataName_);
  list->SetSkinData(CtrlSkinData());
  list->SetMultiSelect(multiSelection_);
  w->FilterBox()->SetFilter(filter_);
  w->FilterBox()->SetItemIndex(filterIndex_ - 1);
  w->FCBChange(w);
  SetControlsSkinData({w->ListPanel(), w->BottomPanel(), w->ToolBar(), w->LookInLabel(), w->FileNameLabel(),
                       w->FileTypeLabel(), w->BackButton(), w->UpButton(), w->NewFolderButton(),
                       w->ViewMenuButton(), w->HScrollBar(), w->VScrollBar(), w->FileNameEdit(), w->LookInBox(),
                       w->FilterBox(), w->OpenButton(), w->CancelButton()},
                      CtrlSkinData());
  w->LookInBox()->SetSkinDataName("combobox");
  SetDialogClientSize(w, w->FormSkinner(), SkinData(), DialogWidth(), DialogHeight(), DefaultClientWidth(),
                      DefaultClientHeight());
  if (list->FolderCount() > 0) list->SetItemFocused(0);
  w->FileNameEdit()->SetText(ExtractFileName(fileName_));
  w->InitHistory();
  PrepareVariant(w);
}

TspOpenDlgForm* TspSkinOpenDialog::NewWindow() {
  return new TspOpenDlgForm(Application, saveMode_, CtrlSkinData(), ToolButtonsTransparent());
}

int TspSkinOpenDialog::DefaultClientWidth() const { return kDefaultWidth; }

int TspSkinOpenDialog::DefaultClientHeight() const { return kDefaultHeight; }

bool TspSkinOpenDialog::Execute() {
  std::unique_ptr<TspOpenDlgForm> window(NewWindow());
  window_ = window.get();
  struct TForget {
    TspOpenDlgForm*& window;
    ~TForget() { window = nullptr; }
  } forget{window_};
  PrepareWindow();
  const bool confirmed = window->ShowModal() == mrOk;
  WindowClosed(window.get());
  filterIndex_ = window->FilterBox()->ItemIndex() + 1;
  KeepClientSize(window->ClientWidth(), window->ClientHeight());
  viewStyle_ = window->FileList()->ViewStyle();
  if (confirmed) {
    fileName_ = window->ChosenFileName();
    window->FileList()->GetSelectedFiles(files_.get());
    if (saveMode_) fileName_ = CompleteSaveName(fileName_, window->FilterBox()->GetMask(), defaultExt_);
    Change();
  }
  return confirmed;
}

TspSkinSaveDialog::TspSkinSaveDialog(TComponent* owner) : TspSkinOpenDialog(owner) { BecomeSaveDialog(); }

// ---- the file edits ------------------------------------------------------------

TspSkinFileEdit::TspSkinFileEdit(TComponent* owner) : TspSkinFileEdit(owner, false) {}

TspSkinFileEdit::TspSkinFileEdit(TComponent* owner, bool saveMode)
    : TspSkinDialogEdit(owner),
      dialog_(saveMode ? new TspSkinSaveDialog(this) : new TspSkinOpenDialog(this)) {
  OnButtonClick = TNotifyEvent(this, &TspSkinFileEdit::ButtonClick);
}

TspSkinFileEdit::~TspSkinFileEdit() = default;

const AnsiString& TspSkinFileEdit::Filter() const { return dialog_->Filter(); }

void TspSkinFileEdit::SetFilter(const AnsiString& value) { dialog_->SetFilter(value); }

void TspSkinFileEdit::ButtonClick(TObject*) {
  dialog_->SetFileName(Text());
  dialog_->SetSkinData(DlgSkinData());
  dialog_->SetCtrlSkinData(DlgCtrlSkinData());
  dialog_->SetLVHeaderSkinDataName(lvHeaderSkinDataName_);
  if (dialog_->Execute()) SetText(dialog_->FileName());
}

TspSkinSaveFileEdit::TspSkinSaveFileEdit(TComponent* owner) : TspSkinFileEdit(owner, true) {}
