// The add-folder dialog over a generated tree of small files and decoys: which files each
// type finds, the short form of a long folder, "Stop", closing in the middle of a search,
// the button on virtual folders; and the main window making jobs of what it found.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "app/Addfolderfrm.h"
#include "app/Analysisvideoinfofrm.h"
#include "app/Lastsettings.h"
#include "app/Outputsettingsfrm.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SysUtils.h"
#include "classlib/runtime/Threads.h"
#include "skin/form/Skinmessage.h"
#include "skin/form/Skinmessage_Label.h"
#include "skin/shell/Spskinshellctrls.h"
#include "tests/support/code_page_scope.h"

namespace {

using Sequence = TModalSequence;
using Dialog = TAddFolderForm;
using Names = std::vector<std::string>;

constexpr int kRealVideo = 6;
constexpr int kThreeGpp = 11;
constexpr int kAvi = 1;
constexpr int kMP4Category = 3;
// "big\" holds kBranches folders of kBranches folders each, every one with two files.
constexpr int kBranches = 20;
constexpr int kBigFiles = 2 * kBranches * kBranches;

// Emptied when the program first asks for it.
AnsiString CasesFolder() {
  static const AnsiString folder = (testsupport::FreshTempFolder("addfolder-cases") + "\\").c_str();
  return folder;
}

void MakeFile(const AnsiString& path) { std::ofstream(path.c_str()) << "x"; }

// The path's short (8.3) form as the system gives it.
std::string ShortForm(const AnsiString& path) {
  char buffer[MAX_PATH] = {};
  const DWORD length = GetShortPathNameA(path.c_str(), buffer, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::string(buffer) : std::string(path.c_str());
}

// The fixture tree, made once: "tree\" with media names of every kind, decoys whose
// names only look alike, a subfolder two levels deep and a long folder name with blanks;
// "big\" with many folders of files; "media\" with two readable clips; "none\" without
// any video.
void MakeFixture() {
  static bool made = false;
  if (made) return;
  made = true;
  const AnsiString tree = CasesFolder() + "tree\\";
  ForceDirectories(tree + "sub1\\deep\\");
  ForceDirectories(tree + "Long Folder Name With Blanks\\");
  for (const char* name : {"a.avi", "b.rm", "c.rmvb", "d.3gp", "e.3g2", "decoy.txt", "f.rm.txt", "g.mp4", "h.3gpx",
                           "sub1\\i.rm", "sub1\\j.3gp", "sub1\\decoy.rmx", "sub1\\deep\\k.rmvb", "sub1\\deep\\l.3g2",
                           "Long Folder Name With Blanks\\m.avi", "Long Folder Name With Blanks\\n.rm"})
    MakeFile(tree + name);
  for (int i = 0; i < kBranches * kBranches; ++i) {
    const AnsiString folder =
        CasesFolder() + "big\\d" + IntToStr(i / kBranches) + "\\e" + IntToStr(i % kBranches) + "\\";
    ForceDirectories(folder);
    MakeFile(folder + "clip.avi");
    MakeFile(folder + "clip.rm");
  }
  ForceDirectories(CasesFolder() + "media\\");
  for (const char* name : {"first.avi", "second.avi"}) {
    const AnsiString target = CasesFolder() + "media\\" + name;
    EXPECT_TRUE(CopyFileA((ExecutableFolder() + "test-media\\bars_mpeg4_mp3.avi").c_str(), target.c_str(), FALSE));
  }
  ForceDirectories(CasesFolder() + "none\\");
  MakeFile(CasesFolder() + "none\\readme.txt");
}

// Chooses a folder, a type and the subfolder box in the shown dialog and starts the search.
Sequence::TStep StartSearch(const AnsiString& folder, int type, bool subfolders) {
  return Sequence::Step<Dialog>([=](Dialog* dialog) {
    dialog->DirTreeView->SetPath(ExcludeTrailingPathDelimiter(folder));
    dialog->cbFileType->SetItemIndex(type);
    dialog->chkIncludedSubdir->SetChecked(subfolders);
    dialog->btnAddFolder->ButtonClick();
    return true;
  });
}

// The search of the media folder's AVI files, its analysis left as it ends, and MP4 chosen
// for the jobs found.
std::vector<Sequence::TStep> MediaFolderAsMP4() {
  return {StartSearch(CasesFolder() + "media\\", kAvi, false),
          Sequence::Step<TAnalysisVideoInfoForm>([](TAnalysisVideoInfoForm*) { return false; }, true),
          Sequence::Step<TOutputSettingsForm>([](TOutputSettingsForm* settings) {
            settings->CategoryRadio(kMP4Category)->SetChecked(true);
            settings->btnOk->ButtonClick();
            return true;
          })};
}

Names Sorted(const std::vector<AnsiString>& paths) {
  Names names;
  for (const AnsiString& path : paths) names.push_back(path.c_str());
  std::sort(names.begin(), names.end());
  return names;
}

Names Under(const std::string& prefix, Names relative) {
  for (std::string& name : relative) name = prefix + name;
  std::sort(relative.begin(), relative.end());
  return relative;
}

class AddFolder : public MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    EnvLoader.ConfigFile = "AddFolderTest.ini";
    WriteSetting(lastsettings::AutoCloseAnalysisForm, 1);
    WriteSetting(lastsettings::MultiStreamsMethod, 0);
    MakeFixture();
  }

  // Runs the dialog modally through `steps`; answers it for the checks (freed by the caller).
  std::unique_ptr<Dialog> RunDialog(std::vector<Sequence::TStep> steps) {
    std::unique_ptr<Dialog> dialog(NewForm<Dialog>(Form()));
    Sequence answers(std::move(steps));
    dialog->ShowModal();
    return dialog;
  }
};

}  // namespace

TEST_F(AddFolder, EachTypeFindsExactlyItsExtensions) {
  const AnsiString tree = CasesFolder() + "tree\\";
  const std::string prefix = tree.c_str();
  struct Case {
    int type;
    bool subfolders;
    Names expected;
  } cases[] = {
      {kRealVideo, true, {"b.rm", "c.rmvb", "sub1\\i.rm", "sub1\\deep\\k.rmvb", "Long Folder Name With Blanks\\n.rm"}},
      {kThreeGpp, true, {"d.3gp", "e.3g2", "sub1\\j.3gp", "sub1\\deep\\l.3g2"}},
      {kRealVideo, false, {"b.rm", "c.rmvb"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    std::unique_ptr<Dialog> dialog = RunDialog({StartSearch(tree, c.type, c.subfolders)});
    EXPECT_TRUE(dialog->IsSearchStarted());
    EXPECT_EQ(Under(prefix, c.expected), Sorted(dialog->GetFoundFiles()));
    EXPECT_EQ(std::to_string(c.expected.size()), dialog->lblFoundFilesCount->Caption().c_str());
    EXPECT_EQ(481, dialog->Height());
    EXPECT_TRUE(dialog->InfoPanel->Visible());
  }
}

// A folder whose name is no 8.3 name (it has a short form, "ADDFOL~1" or "_____~AB") is
// searched, shown, analysed and made jobs of by its long name, under the Western code page
// and under the Chinese one (its name "素材 文件夹" in code page 936's bytes).
TEST_F(AddFolder, AFolderIsSearchedShownAndListedByItsLongNameOnEveryCodePage) {
  WriteSetting(lastsettings::AutoCloseAnalysisForm, 0);
  const struct {
    unsigned codePage;
    std::string name;
  } cases[] = {
      {1252, "Long Folder Name With Blanks"},
      {936, "\xCB\xD8\xB2\xC4 \xCE\xC4\xBC\xFE\xBC\xD0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codePage);
    const testsupport::TAnsiCodePageScope codePage(c.codePage);
    const AnsiString folder = CasesFolder() + "long names\\" + c.name.c_str() + "\\";
    ForceDirectories(folder);
    const AnsiString clip = folder + "clip.avi";
    ASSERT_TRUE(CopyFileA((ExecutableFolder() + "test-media\\bars_mpeg4_mp3.avi").c_str(), clip.c_str(), FALSE));
    ASSERT_NE(folder.str(), ShortForm(folder)) << "the folder has a short form";
    // The dialog's search: the searched folder's line and the files found.
    std::unique_ptr<Dialog> dialog = RunDialog({StartSearch(folder, kAvi, false)});
    EXPECT_EQ(std::string(folder.c_str()), dialog->lblCurrentFolder->Caption().c_str());
    EXPECT_EQ(Names{clip.c_str()}, Sorted(dialog->GetFoundFiles()));
    dialog.reset();
    // Through the main window: the analysis lists the clip, and its job's source is named so.
    Names analysed;
    {
      Sequence answers(
          {StartSearch(folder, kAvi, false), Sequence::Step<TAnalysisVideoInfoForm>([&](TAnalysisVideoInfoForm* shown) {
             if (!shown->Finished()) return false;
             for (int i = 0; i < shown->lbSupported->Items()->Count(); ++i)
               analysed.push_back(shown->lbSupported->Items()->Strings(i).c_str());
             shown->btnCancel->ButtonClick();
             return true;
           }),
           MediaFolderAsMP4().back()});
      Form()->actAddFolder->Execute();
    }
    EXPECT_EQ(Names{clip.c_str()}, analysed);
    ASSERT_EQ(1, Form()->JobCount());
    EXPECT_EQ(std::string(clip.c_str()), Form()->Job(0)->Reader.GetFileName().c_str());
    Form()->ClearJobs();
  }
}

// Folders named with a dot or a blank at their end ("trail.", "trail..", "trail "), which
// the system's path functions would take off (made here past them, as another system
// makes them): each is searched, its own file found under a path that opens it, and none
// is told as unreadable.
TEST_F(AddFolder, FoldersNamedWithADotOrABlankAtTheirEndAreEachSearched) {
  const AnsiString folder = CasesFolder() + "trailing\\";
  ForceDirectories(folder);
  const std::wstring wideFolder = L"\\\\?\\" + std::wstring(folder.c_str(), folder.c_str() + folder.Length());
  const struct {
    const wchar_t* folder;
    const char* file;
  } made[] = {{L"trail.", "dot.avi"}, {L"trail..", "dots.avi"}, {L"trail ", "blank.avi"}};
  for (const auto& m : made) {
    ASSERT_TRUE(CreateDirectoryW((wideFolder + m.folder).c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    const std::string file = m.file;
    HANDLE written = CreateFileW((wideFolder + m.folder + L"\\" + std::wstring(file.begin(), file.end())).c_str(),
                                 GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, written) << file;
    CloseHandle(written);
  }
  std::unique_ptr<Dialog> dialog = RunDialog({StartSearch(folder, kAvi, true)});
  EXPECT_EQ(std::vector<std::wstring>{}, dialog->GetLeftOut());
  Names found;
  for (const AnsiString& path : dialog->GetFoundFiles()) {
    EXPECT_TRUE(FileExists(path)) << path.c_str();
    found.push_back(ExtractFileName(path).c_str());
  }
  std::sort(found.begin(), found.end());
  EXPECT_EQ((Names{"blank.avi", "dot.avi", "dots.avi"}), found);
}

TEST_F(AddFolder, StopClosesTheDialogKeepingWhatWasFound) {
  const AnsiString big = CasesFolder() + "big\\";
  int foundAtStop = 0;
  std::unique_ptr<Dialog> dialog = RunDialog(
      {StartSearch(big, 0, true), Sequence::Step<Dialog>([&](Dialog* shown) {
         if (shown->GetFoundFileCount() == 0) return false;
         EXPECT_EQ("Stop", std::string(shown->btnAddFolder->Caption().c_str()));
         foundAtStop = shown->GetFoundFileCount();
         shown->btnAddFolder->ButtonClick();
         return true;
       })});
  EXPECT_TRUE(dialog->IsSearchStarted());
  EXPECT_GE(dialog->GetFoundFileCount(), foundAtStop);
  EXPECT_LT(dialog->GetFoundFileCount(), kBigFiles);
}

TEST_F(AddFolder, TheBoxStartsFromTheSettingAndTheButtonNeedsAFolderOnDisk) {
  for (const int stored : {1, 0}) {
    WriteSetting(lastsettings::IncludedSubdir, stored);
    std::unique_ptr<Dialog> made(NewForm<Dialog>(Form()));
    EXPECT_EQ(stored == 1, made->chkIncludedSubdir->Checked());
    EXPECT_EQ(423, made->Height());
    EXPECT_FALSE(made->InfoPanel->Visible());
  }
  std::unique_ptr<Dialog> dialog(NewForm<Dialog>(Form()));
  dialog->Show();
  dialog->DirTreeView->ExpandMyComputer();
  EXPECT_FALSE(dialog->btnAddFolder->Enabled());
  dialog->DirTreeView->SetPath(ExcludeTrailingPathDelimiter(CasesFolder() + "tree\\"));
  EXPECT_TRUE(dialog->btnAddFolder->Enabled());
}

// The tree opens at the folder the last search searched, while it is there; else (and the
// first time) at the Desktop.
TEST_F(AddFolder, TheTreeOpensAtTheFolderSearchedLast) {
  const auto openedAt = [this] {
    std::unique_ptr<Dialog> dialog(NewForm<Dialog>(Form()));
    dialog->Show();
    return std::string(ExcludeTrailingPathDelimiter(dialog->DirTreeView->Path()).c_str());
  };
  WriteSetting(lastsettings::AddFolderPath, "");
  const std::string desktop = openedAt();
  const std::string searched = ExcludeTrailingPathDelimiter(CasesFolder() + "none\\").c_str();
  ASSERT_NE(desktop, searched);
  RunDialog({StartSearch(CasesFolder() + "none\\", 0, false)});
  EXPECT_TRUE(SameText(searched.c_str(), openedAt().c_str())) << openedAt();
  EXPECT_TRUE(SameText(searched.c_str(), openedAt().c_str())) << "again: " << openedAt();
  WriteSetting(lastsettings::AddFolderPath, CasesFolder() + "gone\\");
  EXPECT_EQ(desktop, openedAt());
}

TEST_F(AddFolder, ClosingInTheMiddleOfASearchNeverHangsAndRemembersTheBox) {
  const AnsiString big = CasesFolder() + "big\\";
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    const bool subfolders = round % 2 == 0;
    std::unique_ptr<Dialog> dialog = RunDialog(
        {StartSearch(big, 0, true), Sequence::Step<Dialog>([&](Dialog* shown) {
           if (shown->GetFoundFileCount() == 0) return false;
           shown->chkIncludedSubdir->SetChecked(subfolders);
           PostMessageA(shown->Handle(), WM_CLOSE, 0, 0);
           return true;
         })});
    EXPECT_LT(dialog->GetFoundFileCount(), kBigFiles);
    dialog.reset();
    // The search ended with the dialog: nothing is left to report.
    EXPECT_FALSE(CheckSynchronize(0));
    EXPECT_EQ(subfolders ? 1 : 0, ReadSetting(lastsettings::IncludedSubdir));
  }
}

TEST_F(AddFolder, FoundFilesBecomeJobsAfterTheOutputSettings) {
  testsupport::TRecordedActions actions;
  {
    Sequence answers(MediaFolderAsMP4());
    Form()->actAddFolder->Execute();
  }
  const std::string prefix = (CasesFolder() + "media\\").c_str();
  ASSERT_EQ(2, Form()->JobCount());
  EXPECT_EQ(Under(prefix, {"first.avi", "second.avi"}),
            Sorted(std::vector<AnsiString>{Form()->Job(0)->Reader.GetFileName(), Form()->Job(1)->Reader.GetFileName()}));
  EXPECT_EQ(jsQueued, Form()->Job(0)->State);
  EXPECT_TRUE(actions.Lines().empty());
}

// The first job found is the one chosen row and the list's focus: Down chooses the row
// below it.
TEST_F(AddFolder, DownAfterAddingChoosesTheRowBelowTheFirstJobFound) {
  AddJob("existing");
  Form()->lvFileList->SetFocus();
  testsupport::ServeApplication(30);
  {
    Sequence answers(MediaFolderAsMP4());
    Form()->actAddFolder->Execute();
  }
  ASSERT_EQ(3, Form()->JobCount());
  TCustomListView* list = Form()->lvFileList;
  EXPECT_EQ(1, list->SelCount());
  EXPECT_TRUE(list->IsSelected(1));
  EXPECT_EQ(1, list->ItemFocused());
  list->SetFocus();
  testsupport::ServeApplication(30);
  testsupport::PressKey(VK_DOWN);
  EXPECT_EQ(1, list->SelCount());
  EXPECT_TRUE(list->IsSelected(2));
}

TEST_F(AddFolder, NothingFoundIsReportedAndClosingBeforeASearchSaysNothing) {
  struct Case {
    const char* title;
    bool search;
    std::vector<std::vector<std::string>> boxes;
  } cases[] = {
      {"empty search", true, {{"box", "Has not found Video Files!", EnvLoader.ApplicationName.c_str(), "64", "1"}}},
      {"closed before", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    testsupport::TRecordedActions actions;
    {
      Sequence answers({c.search ? StartSearch(CasesFolder() + "none\\", 0, true)
                                 : Sequence::Step<Dialog>([](Dialog*) {
                                     testsupport::PressKey(VK_ESCAPE);
                                     return true;
                                   })});
      Form()->actAddFolder->Execute();
    }
    EXPECT_EQ(0, Form()->JobCount());
    EXPECT_EQ(c.boxes, actions.Lines());
  }
}

// Made through the system's long-path prefix: the program's own file functions take no
// path this long.
void MakeLongPathFile(const std::string& path) {
  const std::wstring wide = L"\\\\?\\" + std::wstring(path.begin(), path.end());
  HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, file) << path;
  CloseHandle(file);
}

// A clip whose path is longer than the system allows, and a folder too long to search in,
// are named with why in one box after the search, before its other news.
TEST_F(AddFolder, WhatTheSearchLeavesOutIsNamedWithWhyInOneBoxAfterTheSearch) {
  const AnsiString folder = CasesFolder() + "too-long\\";
  ForceDirectories(folder);
  const std::string longName = std::string(240, 'n') + ".avi";
  const std::string longFolder = std::string(230, 'f');
  ASSERT_NO_FATAL_FAILURE(MakeLongPathFile(folder.c_str() + longName));
  const std::wstring wideFolder = L"\\\\?\\" + std::wstring(folder.c_str(), folder.c_str() + folder.Length()) +
                                  std::wstring(longFolder.begin(), longFolder.end());
  ASSERT_TRUE(CreateDirectoryW(wideFolder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
  ASSERT_NO_FATAL_FAILURE(MakeLongPathFile(folder.c_str() + longFolder + "\\inside.avi"));
  testsupport::TRecordedActions actions;
  {
    Sequence answers({StartSearch(folder, 0, true)});
    Form()->actAddFolder->Execute();
  }
  EXPECT_EQ(0, Form()->JobCount());
  const std::vector<std::vector<std::string>> boxes = actions.Lines();
  ASSERT_EQ(2u, boxes.size());
  ASSERT_GE(boxes[0].size(), 2u);
  const std::string& told = boxes[0][1];
  const std::string searched = folder.c_str();
  EXPECT_EQ(0u, told.find("The search left out 2 files or folders:")) << told;
  EXPECT_NE(std::string::npos, told.find(searched + longName + ": its path is longer than the system allows (" +
                                         std::to_string(searched.size() + longName.size()) + " characters, at most 259)"))
      << told;
  EXPECT_NE(std::string::npos, told.find(searched + longFolder + "\\: the folder's path is too long to search in"))
      << told;
  EXPECT_EQ("Has not found Video Files!", boxes[1][1]);
}

// Files and a folder named outside the code page (Cyrillic, Greek, Japanese): the program
// gets "?" or look-alikes for their letters, and no file has those names. The notice after
// the search names each as it is, in the program's skinned box, whose label shows the whole
// text, under the folder's long name (it has a blank), as the person chose it.
TEST_F(AddFolder, TheNoticeNamesFilesOutsideTheCodePageAsTheyAre) {
  const AnsiString folder = CasesFolder() + "real names\\";
  ForceDirectories(folder);
  const std::wstring wideFolder(folder.c_str(), folder.c_str() + folder.Length());
  const std::wstring names[] = {L"\x0436\x0443\x043A.avi", L"\x03B1\x03B2\x03B3.avi",
                                L"\x30DD\x30B1\x30E2\x30F3.avi", L"\x0416\x0451\x043B\x0442\x044B\x0439"};
  for (int i = 0; i < 3; ++i) {
    HANDLE made = CreateFileW((wideFolder + names[i]).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, made);
    CloseHandle(made);
  }
  ASSERT_TRUE(CreateDirectoryW((wideFolder + names[3]).c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
  std::vector<std::wstring> boxes;
  const auto readBox = [&boxes] {
    return Sequence::Step<TspMessageForm>([&boxes](TspMessageForm* box) {
      const auto* label = dynamic_cast<TspMessageLabel*>(box->MessageLabel);
      const AnsiString caption = box->MessageLabel->Caption();
      boxes.push_back(label != nullptr && !label->WideText().empty()
                          ? label->WideText()
                          : std::wstring(caption.c_str(), caption.c_str() + caption.Length()));
      box->SetModalResult(mrOk);
      return true;
    });
  };
  {
    Sequence answers({StartSearch(folder, 0, true), readBox(), readBox()});
    Form()->actAddFolder->Execute();
  }
  EXPECT_EQ(0, Form()->JobCount());
  ASSERT_EQ(2u, boxes.size());
  const std::wstring& told = boxes[0];
  EXPECT_EQ(0u, told.find(L"The search left out 4 files or folders:"));
  for (int i = 0; i < 3; ++i)
    EXPECT_NE(std::wstring::npos,
              told.find(wideFolder + names[i] + L": its name has characters outside the system's code page"))
        << i;
  EXPECT_NE(std::wstring::npos,
            told.find(wideFolder + names[3] + L"\\: the folder's name has characters outside the system's code page"));
  EXPECT_EQ(std::wstring::npos, told.find(L'?'));
  EXPECT_EQ(L"Has not found Video Files!", boxes[1]);
}

// Enter presses "Add Folder" (the dialog's default button) from the folder tree and the
// boxes: the chosen folder is searched and the dialog closes by itself at the end.
TEST_F(AddFolder, EnterStartsTheSearchFromTheTreeAndTheBoxes) {
  const AnsiString tree = CasesFolder() + "tree\\";
  for (const char* focused : {"DirTreeView", "cbFileType", "chkIncludedSubdir"}) {
    SCOPED_TRACE(focused);
    std::string focusedName;
    std::unique_ptr<Dialog> dialog = RunDialog({Sequence::Step<Dialog>([&](Dialog* shown) {
      shown->DirTreeView->SetPath(ExcludeTrailingPathDelimiter(tree));
      shown->cbFileType->SetItemIndex(kRealVideo);
      shown->chkIncludedSubdir->SetChecked(false);
      auto* control = dynamic_cast<TWinControl*>(shown->FindComponent(focused));
      EXPECT_NE(control, nullptr);
      if (control == nullptr) return true;
      control->SetFocus();
      testsupport::ServeApplication(30);
      if (TWinControl* active = shown->ActiveControl()) focusedName = active->Name().c_str();
      testsupport::PressKey(VK_RETURN);
      // A dialog the key left idle is closed, so that the case ends.
      if (!testsupport::ServeUntil([&] { return shown->IsSearchStarted(); })) shown->SetModalResult(mrCancel);
      return true;
    })});
    EXPECT_EQ(focused, focusedName);
    EXPECT_TRUE(dialog->IsSearchStarted()) << "keys go to: " << testsupport::KeyTarget();
    EXPECT_EQ(Under(tree.c_str(), {"b.rm", "c.rmvb"}), Sorted(dialog->GetFoundFiles()));
  }
}

// The folder tree renames nothing: neither the click on the selected folder after which an
// editable tree opens its editor, nor an edit asked of the node (the shell menu's rename).
TEST_F(AddFolder, TheFolderTreeOpensNoEditorToRenameAFolder) {
  std::unique_ptr<Dialog> dialog(testsupport::ShowForm<Dialog>(Form()));
  TspSkinDirTreeView* tree = dialog->DirTreeView;
  TTreeNode* selected = tree->Selected();
  ASSERT_NE(selected, nullptr);
  const std::string name = selected->Text().c_str();
  RECT label{};
  *reinterpret_cast<HTREEITEM*>(&label) = selected->ItemId();
  ASSERT_TRUE(SendMessageA(tree->Handle(), TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&label)));
  const auto editor = [&] { return reinterpret_cast<HWND>(SendMessageA(tree->Handle(), TVM_GETEDITCONTROL, 0, 0)); };
  tree->SetFocus();
  testsupport::ServeApplication(30);
  ASSERT_TRUE(selected->Selected());
  testsupport::Click(tree, (label.left + label.right) / 2, (label.top + label.bottom) / 2);
  // An editable tree opens its editor a double-click time after such a click.
  EXPECT_FALSE(testsupport::ServeUntil([&] { return editor() != nullptr; }, 2 * GetDoubleClickTime()))
      << "the click opened an editor on \"" << name << "\"";
  if (editor() != nullptr) SendMessageA(tree->Handle(), TVM_ENDEDITLABELNOW, TRUE, 0);
  selected->EditText();
  testsupport::ServeApplication(30);
  EXPECT_EQ(nullptr, editor()) << "an edit asked of the node opened an editor";
  if (editor() != nullptr) SendMessageA(tree->Handle(), TVM_ENDEDITLABELNOW, TRUE, 0);
  EXPECT_EQ(name, selected->Text().c_str());
}
