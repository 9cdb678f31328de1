// The shell file list over folders the cases make: the mask, the columns and their
// sorting, keys, renaming, the context menu and the automatic refresh.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "FakeMenu.h"
#include "ShellFixture.h"
#include "classlib/runtime/FileUtils.h"
#include "skin/shell/Spskinshellctrls.h"
#include "skin/shell/Spskinshellctrls_List.h"
#include "tests/support/code_page_scope.h"
#include "window_support.h"

using namespace shelltest;

namespace {

// Opens the protected hooks and sees which keys reach the window's own handling.
class TTestList : public TspSkinFileListView {
 public:
  using TspSkinFileListView::TspSkinFileListView;
  void DefaultHandler(TMessage& message) override {
    if (message.Msg == WM_SYSKEYDOWN && message.WParam == VK_RETURN) ++altEnterHandled;
    TspSkinFileListView::DefaultHandler(message);
  }
  int altEnterHandled = 0;
};

class TListEvents : public TObject {
 public:
  void PathChanged(TObject*) { ++pathChanges; }
  int pathChanges = 0;
};

// Sets a file's or folder's last write time to `days` days after 1 January 2020, noon.
void SetWriteTime(const std::string& path, int days) {
  HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, file) << path;
  SYSTEMTIME noon{2020, 1, 3, 1, 12, 0, 0, 0};
  FILETIME time;
  SystemTimeToFileTime(&noon, &time);
  ULARGE_INTEGER value{{time.dwLowDateTime, time.dwHighDateTime}};
  value.QuadPart += static_cast<ULONGLONG>(days) * 24 * 3600 * 10000000ULL;
  time = {value.LowPart, value.HighPart};
  EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &time));
  CloseHandle(file);
}

std::vector<std::string> RowNames(TspCustomShellListView* list) {
  std::vector<std::string> names;
  for (int i = 0; i < list->FolderCount(); ++i) names.push_back(list->GetFolder(i)->DisplayName().c_str());
  return names;
}

std::vector<std::string> ColumnCaptions(TspCustomShellListView* list) {
  std::vector<std::string> captions;
  for (int i = 0; i < list->Columns()->Count(); ++i) captions.push_back(list->Columns()->Items(i)->Caption().c_str());
  return captions;
}

// The text the view shows in a row's first column.
std::string ShownText(TspCustomShellListView* list, int row) {
  char text[MAX_PATH] = {};
  LVITEMA item{};
  item.pszText = text;
  item.cchTextMax = MAX_PATH;
  SendMessageA(list->Handle(), LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return text;
}

int RowNamed(TspCustomShellListView* list, const std::string& name) {
  for (int i = 0; i < list->FolderCount(); ++i) {
    if (name == list->GetFolder(i)->DisplayName().c_str()) return i;
  }
  return -1;
}

// A real click on the header section of column `column`.
void ClickHeader(TspCustomShellListView* list, int column) {
  HWND header = list->HeaderHandle();
  RECT r{};
  ASSERT_TRUE(SendMessageA(header, HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&r)));
  testsupport::Click(header, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  // Apart from the next click, so two clicks are no double click.
  testsupport::ServeApplication(GetDoubleClickTime() + 100);
}

// The fixture: the folders "<case>\sub1" (day 5) and "<case>\sub2" (day 4), the files
// a.avi (300 bytes, day 1), B.mpg (100 bytes, day 2) and c.txt (200 bytes, day 0), and a
// form holding a list of the case folder.
class List : public testing::Test {
 protected:
  void SetUp() override {
    base_ = CaseFolder();
    MakeFolder(base_ + "\\sub1");
    MakeFolder(base_ + "\\sub2");
    SetWriteTime(base_ + "\\sub1", 5);
    SetWriteTime(base_ + "\\sub2", 4);
    const struct {
      const char* name;
      long long size;
      int days;
    } files[] = {{"a.avi", 300, 1}, {"B.mpg", 100, 2}, {"c.txt", 200, 0}};
    for (const auto& f : files) {
      MakeFile(base_ + "\\" + f.name, f.size);
      SetWriteTime(base_ + "\\" + f.name, f.days);
    }
    form_.reset(testsupport::ShowTestForm(400, 300));
  }

  TTestList* MakeList(const std::string& root, TViewStyle style = vsReport) {
    list_ = new TTestList(form_.get());
    list_->SetViewStyle(style);
    list_->SetRoot(root.c_str());
    list_->SetBounds(0, 0, 400, 300);
    list_->SetParent(form_.get());
    list_->HandleNeeded();
    testsupport::ServeApplication(20);
    return list_;
  }

  void Select(int row) {
    ASSERT_GE(row, 0);
    list_->SetFocus();
    list_->SetItemIndex(row);
    testsupport::ServeApplication(20);
  }

  std::string base_;
  std::unique_ptr<TForm> form_;
  TTestList* list_ = nullptr;
};

}  // namespace

TEST_F(List, TheMaskFiltersFilesAndKeepsEveryFolder) {
  MakeList(base_);
  const struct {
    const char* mask;
    std::vector<std::string> rows;
  } cases[] = {
      {"*.*|*.*", {"sub1", "sub2", "a.avi", "B.mpg", "c.txt"}},
      {"*.avi;*.mpg", {"sub1", "sub2", "a.avi", "B.mpg"}},
      {"*", {"sub1", "sub2", "a.avi", "B.mpg", "c.txt"}},
      {"*.txt|*.AVI", {"sub1", "sub2", "a.avi", "c.txt"}},
      {"none", {"sub1", "sub2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    list_->SetMask(c.mask);
    EXPECT_EQ(c.rows, RowNames(list_));
    EXPECT_EQ(static_cast<int>(c.rows.size()), list_->Items()->Count());
  }
}

// Code page 932: "ポ" 83 7C, whose trail byte is "|": the mask is one pattern, which no
// file of the folder matches.
TEST_F(List, UnderADoubleByteCodePageATrailByteDoesNotSplitTheMask) {
  const testsupport::TAnsiCodePageScope page(932);
  MakeList(base_);
  list_->SetMask("\x83\x7C*.mpg");
  EXPECT_EQ((std::vector<std::string>{"sub1", "sub2"}), RowNames(list_));
}

TEST_F(List, WithoutDetailInterfacesAFolderShowsFileColumnsAndTheDrivesOnlyNames) {
  TWithoutDetailInterfaces withdrawn(true);
  MakeList(base_);
  EXPECT_EQ((std::vector<std::string>{"Name", "Size", "Type", "Modified"}), ColumnCaptions(list_));
  EXPECT_EQ(taRightJustify, list_->Columns()->Items(1)->Alignment());
  TspItemIDList drives;
  ASSERT_TRUE(SUCCEEDED(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, drives.Put())));
  list_->SetPathFromID(drives.Get());
  EXPECT_EQ(std::vector<std::string>{"Name"}, ColumnCaptions(list_));
}

TEST_F(List, HeaderClicksSortByTheColumnAndPopulateReturnsToShellOrder) {
  MakeList(base_);
  ASSERT_GE(list_->Columns()->Count(), 4);
  const std::vector<std::string> shellOrder = RowNames(list_);
  EXPECT_EQ((std::vector<std::string>{"sub1", "sub2", "a.avi", "B.mpg", "c.txt"}), shellOrder);
  const struct {
    int column;
    std::vector<std::string> once, twice;
  } cases[] = {
      {1, {"sub1", "sub2", "B.mpg", "c.txt", "a.avi"}, {"a.avi", "c.txt", "B.mpg", "sub2", "sub1"}},
      {0, {"sub1", "sub2", "a.avi", "B.mpg", "c.txt"}, {"c.txt", "B.mpg", "a.avi", "sub2", "sub1"}},
      {3, {"sub2", "sub1", "c.txt", "a.avi", "B.mpg"}, {"B.mpg", "a.avi", "c.txt", "sub1", "sub2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    ClickHeader(list_, c.column);
    EXPECT_EQ(c.column, list_->SortColumn());
    EXPECT_FALSE(list_->SortDescending());
    EXPECT_EQ(c.once, RowNames(list_));
    ClickHeader(list_, c.column);
    EXPECT_TRUE(list_->SortDescending());
    EXPECT_EQ(c.twice, RowNames(list_));
    // What the view shows follows the rows.
    EXPECT_EQ(c.twice.front(), ShownText(list_, 0));
    list_->Populate();
    EXPECT_EQ(shellOrder, RowNames(list_));
  }
}

TEST_F(List, BackspaceInADriveRootShowsTheDrivesFolder) {
  MakeList("C:\\");
  list_->SetFocus();
  testsupport::PressKey(VK_BACK);
  TspItemIDList drives;
  ASSERT_TRUE(SUCCEEDED(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, drives.Put())));
  ASSERT_NE(nullptr, list_->CurrentFolder());
  EXPECT_TRUE(SameItemIDs(drives.Get(), list_->CurrentFolder()->AbsoluteID()));
}

TEST_F(List, EnterOnASubfolderOpensItOnce) {
  MakeList(base_);
  TListEvents events;
  list_->OnPathChange = TNotifyEvent(&events, &TListEvents::PathChanged);
  Select(RowNamed(list_, "sub2"));
  testsupport::PressKey(VK_RETURN);
  EXPECT_EQ(base_ + "\\sub2", list_->Path().c_str());
  EXPECT_EQ(1, events.pathChanges);
  EXPECT_EQ(0, list_->FolderCount());
  // Enter on a file goes nowhere.
  list_->SetPath(base_.c_str());
  Select(RowNamed(list_, "c.txt"));
  testsupport::PressKey(VK_RETURN);
  EXPECT_EQ(base_, list_->Path().c_str());
}

TEST_F(List, F5KeepsTheSelectedRowAlsoTheLast) {
  MakeList(base_);
  const int last = list_->FolderCount() - 1;
  Select(last);
  MakeFile(base_ + "\\d.txt");
  testsupport::PressKey(VK_F5);
  EXPECT_EQ(6, list_->FolderCount());
  EXPECT_EQ(last, list_->ItemIndex());
}

TEST_F(List, TypingTheLastRowsNameSelectsIt) {
  MakeList(base_, vsList);
  Select(0);
  testsupport::TypeText("c.txt");
  testsupport::ServeApplication(50);
  EXPECT_EQ(RowNamed(list_, "c.txt"), list_->ItemIndex());
}

TEST_F(List, TheOwnerDataSearchWrapsOnlyWhenAskedAndStopsAtItsStart) {
  MakeList(base_);
  const int sub2 = RowNamed(list_, "sub2");
  const struct {
    const char* text;
    int start;
    bool wrap;
    int found;
  } cases[] = {{"SUB", 2, true, 0}, {"sub", 2, false, -1}, {"b.", 0, false, 3}, {"sub2", sub2, false, sub2},
               {"zzz", 1, true, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    NMLVFINDITEMA find{};
    find.hdr.hwndFrom = list_->Handle();
    find.hdr.code = LVN_ODFINDITEMA;
    find.iStart = c.start;
    find.lvfi.flags = LVFI_PARTIAL | (c.wrap ? LVFI_WRAP : 0);
    find.lvfi.psz = c.text;
    EXPECT_EQ(c.found, SendMessageA(form_->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&find)));
  }
}

TEST_F(List, AltEnterHandsPropertiesToTheMenuOnceAndSwallowsTheKey) {
  MakeList(base_);
  TFakeContextMenu menu;
  TFakeMenuScope scope(menu);
  Select(RowNamed(list_, "a.avi"));
  testsupport::PressKey(VK_RETURN, {ssAlt});
  EXPECT_EQ(std::vector<std::string>{"properties"}, menu.invoked);
  EXPECT_EQ(0, list_->altEnterHandled);
  EXPECT_EQ(base_, list_->Path().c_str());
}

TEST_F(List, EditingARowsLabelRenamesTheFile) {
  MakeList(base_);
  Select(RowNamed(list_, "c.txt"));
  list_->EditText();
  ASSERT_TRUE(testsupport::ServeUntil([this] { return ListView_GetEditControl(list_->Handle()) != nullptr; }));
  testsupport::TypeText("renamed.txt");
  testsupport::PressKey(VK_RETURN);
  testsupport::ServeApplication(50);
  EXPECT_TRUE(FileExists((base_ + "\\renamed.txt").c_str()));
  EXPECT_FALSE(FileExists((base_ + "\\c.txt").c_str()));
  EXPECT_EQ("renamed.txt", ShownText(list_, RowNamed(list_, "renamed.txt")));
}

TEST_F(List, ARightClickShowsTheRowsMenuAndASucceededDeleteRefreshes) {
  MakeList(base_);
  TFakeContextMenu menu;
  menu.verbs = {"open", "rename", "delete"};
  std::vector<std::string> asked;
  TspShellSeams seams;
  seams.ContextMenu = [&](IShellFolder* parent, HWND, LPCITEMIDLIST item, IContextMenu** result) {
    asked.push_back(GetDisplayNameText(parent, item, SHGDN_INFOLDER).c_str());
    menu.AddRef();
    *result = &menu;
    return S_OK;
  };
  const TspShellSeams previous = SetShellSeams(seams);
  const int row = RowNamed(list_, "B.mpg");
  ASSERT_TRUE(DeleteFileA((base_ + "\\B.mpg").c_str()));  // what the shell's delete would do
  g_menuKeys = TMenuKeys{{VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}};
  const UINT_PTR timer = SetTimer(nullptr, 0, 30, PressMenuKeys);
  const TRect r = list_->ItemRect(row);
  testsupport::Click(list_, r.Left + 10, (r.Top + r.Bottom) / 2, mbRight);
  testsupport::ServeUntil([] { return g_menuKeys.shown; }, 2000);
  testsupport::ServeApplication(100);
  KillTimer(nullptr, timer);
  SetShellSeams(previous);
  EXPECT_TRUE(g_menuKeys.shown);
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ("B.mpg", asked.front());
  EXPECT_EQ(std::vector<std::string>{"2"}, menu.invoked);
  EXPECT_EQ((std::vector<std::string>{"sub1", "sub2", "a.avi", "c.txt"}), RowNames(list_));
}

TEST_F(List, AutoRefreshShowsANewFileAndLeavesNoWatcherWhenOff) {
  MakeList(base_);
  {
    // The watcher's thread comes late, as on a busy machine: it cannot take the shell
    // controls' lock before the file is made right after auto-refresh is turned on.
    const std::lock_guard late(ShellControlsLock());
    list_->SetAutoRefresh(true);
    MakeFile(base_ + "\\made.txt");
  }
  ASSERT_NE(nullptr, list_->Notifier());
  EXPECT_EQ(base_, list_->Notifier()->Root().c_str());
  EXPECT_TRUE(testsupport::ServeUntil([&] { return RowNamed(list_, "made.txt") >= 0; }, 8000));
  list_->SetAutoRefresh(false);
  EXPECT_EQ(nullptr, list_->Notifier());
}
