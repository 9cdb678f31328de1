#include "app/Addfolderfrm.h"

#include "app/Dropshadow.h"
#include "app/Lastsettings.h"
#include "classlib/formres/FormResource.h"
#include "classlib/formres/PropertyBinders.h"
#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SysUtils.h"

namespace {

constexpr int kSearchingHeight = 481;

struct TFileType {
  const char* entry;
  const char* patterns;
};

constexpr TFileType kFileTypes[] = {
    {"All Supported Video Files",
     "*.avi;*.wmv;*.asf;*.mpg;*.mpeg;*.mov;*.qt;*.vob;*.rmvb;*.rm;*.mp4;*.mkv;*.ogm;*.flv;*.3gp;*.3g2"},
    {"AVI Files(*.avi)", "*.avi"},
    {"Windows Media Files(*.wmv, *.asf)", "*.wmv;*.asf"},
    {"MPEG1/2 Files(*.mpg, *.mpeg)", "*.mpg;*.mpeg"},
    {"Quick Time Files(*.mov, *.qt)", "*.mov;*.qt"},
    {"DVD Files(*.vob)", "*.vob"},
    {"Real Video(*.rmvb, *.rm)", "*.rmvb;*.rm"},
    {"MPEG4 Files(*.mp4)", "*.mp4"},
    {"Matroska Files(*.mkv)", "*.mkv"},
    {"OGM Files(*.ogm)", "*.ogm"},
    {"Flash Video Files(*.flv)", "*.flv"},
    {"3GPP Video Files(*.3gp,*.3g2)", "*.3gp;*.3g2"},
};

}  // namespace

TAddFolderForm::TAddFolderForm(TComponent* owner) : TForm(owner) {
  ReadFormResource(this, StaticClass());
  for (const TFileType& type : kFileTypes) cbFileType->Items()->Add(type.entry);
  cbFileType->SetItemIndex(0);
  chkIncludedSubdir->SetChecked(ReadSetting(lastsettings::IncludedSubdir) != 0);
  OnShow = TNotifyEvent(this, &TAddFolderForm::OpenAtLastFolder);
}

// The tree opens at the folder searched last, while it is there; else at the Desktop. The
// tree finds a folder only once it has its window.
void TAddFolderForm::OpenAtLastFolder(TObject*) {
  const AnsiString last = ReadSetting(lastsettings::AddFolderPath);
  if (last.IsEmpty() || !DirectoryExists(last)) return;
  try {
    DirTreeView->SetPath(last);
  } catch (const Exception&) {  // a folder the shell cannot reach leaves the Desktop chosen
  }
}

TAddFolderForm::~TAddFolderForm() {
  WriteSetting(lastsettings::IncludedSubdir, chkIncludedSubdir->Checked() ? 1 : 0);
  if (search_) search_->Detach();
  search_.reset();
}

void TAddFolderForm::CreateParams(TCreateParams& params) {
  TForm::CreateParams(params);
  AddDropShadow(params);
}

AnsiString TAddFolderForm::FileTypePatterns(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kFileTypes))) index = 0;
  return kFileTypes[index].patterns;
}

void TAddFolderForm::AddFoundFile(const AnsiString& path) {
  foundFiles_.push_back(path);
  lblFoundFilesCount->SetCaption(IntToStr(GetFoundFileCount()));
}

// A folder too long for the label ends with "..." there (the label's ellipsis) and its
// hint holds it whole.
void TAddFolderForm::ShowSearchedFolder(const AnsiString& folder) {
  lblCurrentFolder->SetCaption(folder);
  lblCurrentFolder->SetHint(folder);
}

// The folder is searched by its long name, as the tree shows it: the folders searched and
// the files found are named as the person knows them.
AnsiString TAddFolderForm::SearchFolder() {
  TspShellFolder* selected = DirTreeView->SelectedFolder();
  return IncludeTrailingPathDelimiter(selected != nullptr ? selected->PathName() : AnsiString());
}

void TAddFolderForm::btnAddFolderClick(TObject*) {
  if (buttonStarted_) {
    if (search_) search_->Stop();
    Close();
    return;
  }
  RememberSearchedFolder();
  SetHeight(kSearchingHeight);
  InfoPanel->SetVisible(true);
  buttonStarted_ = true;
  btnAddFolder->SetCaption("Stop");
  if (search_) return;
  search_ = std::make_unique<SearchFile_Multithread>(this, FileTypePatterns(cbFileType->ItemIndex()), SearchFolder(),
                                                     &conditions_, chkIncludedSubdir->Checked());
  search_->SetOnTerminate(TNotifyEvent(this, &TAddFolderForm::SearchEnded));
  search_->Results().clear();
  search_->Start();
  searchStarted_ = true;
}

// A settings file that cannot be written loses the folder; the search goes on.
void TAddFolderForm::RememberSearchedFolder() {
  TspShellFolder* selected = DirTreeView->SelectedFolder();
  if (selected == nullptr) return;
  try {
    WriteSetting(lastsettings::AddFolderPath, selected->PathName());
  } catch (const Exception&) {
  }
}

void TAddFolderForm::SearchEnded(TObject*) { Close(); }

void TAddFolderForm::DirTreeViewChange(TObject*, TTreeNode*) {
  TspShellFolder* selected = DirTreeView->SelectedFolder();
  btnAddFolder->SetEnabled(selected != nullptr && DirectoryExists(selected->PathName()));
}

void TAddFolderForm::FormKeyPress(TObject*, char& key) {
  if (key == VK_ESCAPE) Close();
}

void RegisterAddFolderForm() {
  using T = TAddFolderForm;
  RegisterFormClass(T::StaticClass(),
                    {Handler("btnAddFolderClick", &T::btnAddFolderClick),
                     Handler("DirTreeViewChange", &T::DirTreeViewChange), Handler("FormKeyPress", &T::FormKeyPress)},
                    {Field("DSF", &T::DSF), Field("SkinPanelFileList", &T::SkinPanelFileList),
                     Field("DirTreeView", &T::DirTreeView), Field("cbFileType", &T::cbFileType),
                     Field("chkIncludedSubdir", &T::chkIncludedSubdir), Field("btnAddFolder", &T::btnAddFolder),
                     Field("InfoPanel", &T::InfoPanel), Field("lblFoundFilesCount", &T::lblFoundFilesCount),
                     Field("lblCurrentFolder", &T::lblCurrentFolder)});
}
