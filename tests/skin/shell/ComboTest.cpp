// The shell drive box against the drives the system reports, and the shell folder box's
// items under the desktop, a drive and folders the cases make.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "classlib/graphics/Bitmap.h"
#include "classlib/runtime/Exceptions.h"
#include "skin/shell/Spskinshellctrls_Combo.h"
#include "window_support.h"

using namespace shelltest;

namespace {

// Counts the rebuilds of the drive list.
class TTestDriveBox : public TspSkinShellDriveComboBox {
 public:
  using TspSkinShellDriveComboBox::TspSkinShellDriveComboBox;
  void BuildList() override {
    ++builds;
    TspSkinShellDriveComboBox::BuildList();
  }
  int builds = 0;
};

class TBoxEvents : public TObject {
 public:
  void Changed(TObject*) { ++changes; }
  int changes = 0;
};

// The letters of the drives whose type is in `types`, with the shell's names.
struct TDrive {
  char letter;
  std::string name;
};
std::vector<TDrive> SystemDrives(TDriveTypes types) {
  std::vector<TDrive> drives;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const char root[] = {letter, ':', '\\', '\0'};
    const UINT type = GetDriveTypeA(root);
    if (type > spdtRAM || !types.Contains(static_cast<TspDriveType>(type))) continue;
    SHFILEINFOA info{};
    SHGetFileInfoA(root, 0, &info, sizeof(info), SHGFI_DISPLAYNAME);
    drives.push_back({letter, info.szDisplayName});
  }
  return drives;
}

std::vector<std::string> ItemTexts(TspSkinCustomComboBox* box) {
  std::vector<std::string> texts;
  for (int i = 0; i < box->Items()->Count(); ++i) texts.push_back(box->Items()->Strings(i).c_str());
  return texts;
}

LPITEMIDLIST Parse(const std::string& path) {
  LPITEMIDLIST list = nullptr;
  ULONG eaten = 0;
  std::wstring wide(path.begin(), path.end());
  EXPECT_TRUE(SUCCEEDED(DesktopFolder->ShellFolder()->ParseDisplayName(nullptr, nullptr, wide.data(), &eaten, &list,
                                                                        nullptr)))
      << path;
  return list;
}

// The number of items after `index` that lie deeper than it.
int ItemsBelow(TspCustomShellComboBox* box, int index) {
  const int level = box->ItemsEx()->Items(index)->Level();
  int count = 0;
  for (int i = index + 1; i < box->ItemsEx()->Count() && box->ItemsEx()->Items(i)->Level() > level; ++i) ++count;
  return count;
}

class ShellBoxes : public testing::Test {
 protected:
  void SetUp() override { form_.reset(testsupport::ShowTestForm(300, 200)); }

  template <class B>
  B* Place(B* box) {
    box->SetBounds(10, 10, 250, 22);
    box->SetParent(form_.get());
    box->HandleNeeded();
    testsupport::ServeApplication(20);
    return box;
  }

  std::unique_ptr<TForm> form_;
};

}  // namespace

TEST_F(ShellBoxes, TheDriveBoxListsTheFixedDrivesWithTheShellsNames) {
  auto* box = Place(new TTestDriveBox(form_.get()));
  const int builds = box->builds;
  box->SetDriveTypes(box->DriveTypes());
  EXPECT_EQ(builds, box->builds);
  box->SetDriveTypes({spdtFixed});
  EXPECT_EQ(builds + 1, box->builds);
  const std::vector<TDrive> fixed = SystemDrives({spdtFixed});
  ASSERT_FALSE(fixed.empty());
  std::vector<std::string> names;
  for (const TDrive& d : fixed) names.push_back(d.name);
  EXPECT_EQ(names, ItemTexts(box));
  for (size_t i = 0; i < fixed.size(); ++i) EXPECT_EQ(fixed[i].letter, box->DriveAt(static_cast<int>(i)));
  EXPECT_EQ(fixed[0].letter, box->Drive());
  EXPECT_EQ(0, box->ItemIndex());
}

TEST_F(ShellBoxes, SetDriveSelectsAListedLetterOfEitherCaseOnly) {
  auto* box = Place(new TTestDriveBox(form_.get()));
  const std::vector<TDrive> drives = SystemDrives(box->DriveTypes());
  ASSERT_GE(drives.size(), 2u) << "the system shows a single drive";
  TBoxEvents events;
  box->OnChange = TNotifyEvent(&events, &TBoxEvents::Changed);
  const char other = drives[1].letter;
  box->SetDrive(static_cast<char>(other - 'A' + 'a'));
  EXPECT_EQ(other, box->Drive());
  EXPECT_EQ(1, box->ItemIndex());
  EXPECT_EQ(1, events.changes);
  char unlisted = '\0';
  for (char letter = 'A'; letter <= 'Z' && unlisted == '\0'; ++letter) {
    if (std::none_of(drives.begin(), drives.end(), [letter](const TDrive& d) { return d.letter == letter; }))
      unlisted = letter;
  }
  ASSERT_NE('\0', unlisted);
  box->SetDrive(unlisted);
  EXPECT_EQ(other, box->Drive());
  EXPECT_EQ(1, box->ItemIndex());
  EXPECT_EQ(1, events.changes);
  box->UpdateDrives();
  EXPECT_EQ(other, box->Drive());
  EXPECT_EQ(other, box->DriveAt(box->ItemIndex()));
}

TEST_F(ShellBoxes, ADriveBoxWithoutDrivesOfItsTypesSelectsNothing) {
  TDriveTypes none;
  for (TspDriveType type : {vdtUnknown, spdtRAM}) {
    if (SystemDrives({type}).empty()) none = {type};
  }
  if (none == TDriveTypes{}) GTEST_SKIP() << "every type asked for has a drive here";
  auto* box = Place(new TTestDriveBox(form_.get()));
  box->SetDriveTypes(none);
  EXPECT_EQ(0, box->Items()->Count());
  EXPECT_EQ(-1, box->ItemIndex());
  EXPECT_EQ('\0', box->Drive());
}

TEST_F(ShellBoxes, UnderTheDesktopMyComputersDrivesFollowOneLevelDeeper) {
  auto* box = Place(new TspSkinShellComboBox(form_.get()));
  ASSERT_GT(box->ItemsEx()->Count(), 1);
  EXPECT_EQ(0, box->ItemIndex());
  EXPECT_EQ(0, box->ItemsEx()->Items(0)->Level());
  EXPECT_EQ(ItemTexts(box).size(), static_cast<size_t>(box->ItemsEx()->Count()));
  TspItemIDList drives;
  ASSERT_TRUE(SUCCEEDED(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, drives.Put())));
  const int computer = box->IndexFromID(drives.Get());
  ASSERT_GT(computer, 0);
  EXPECT_EQ(1, box->ItemsEx()->Items(computer)->Level());
  const std::vector<std::string> children =
      EnumeratedNames(box->GetFolder(computer)->ShellFolder(), SHCONTF_FOLDERS);
  EXPECT_EQ(static_cast<int>(children.size()), ItemsBelow(box, computer));
  for (int i = computer + 1; i <= computer + ItemsBelow(box, computer); ++i)
    EXPECT_EQ(2, box->ItemsEx()->Items(i)->Level()) << box->ItemsEx()->Items(i)->Caption().c_str();
  TspItemIDList c(Parse("C:\\"));
  EXPECT_GT(box->IndexFromID(c.Get()), computer);
}

TEST_F(ShellBoxes, UnderADriveThereIsNoSecondLevel) {
  auto* box = Place(new TspSkinShellComboBox(form_.get()));
  box->SetRoot("C:");
  EXPECT_EQ("C:\\", std::string(box->Path().c_str()));
  for (int i = 1; i < box->ItemsEx()->Count(); ++i) EXPECT_EQ(1, box->ItemsEx()->Items(i)->Level());
  EXPECT_EQ(static_cast<int>(EnumeratedNames(box->GetFolder(0)->ShellFolder(), SHCONTF_FOLDERS).size()),
            box->ItemsEx()->Count() - 1);
}

TEST_F(ShellBoxes, ShowingADeepFolderInsertsItsPathBelowTheDrive) {
  const std::string base = CaseFolder();
  MakeFolder(base + "\\x");
  MakeFolder(base + "\\x\\y");
  const std::string deep = base + "\\x\\y";
  auto* box = Place(new TspSkinShellComboBox(form_.get()));
  box->SetPath(deep.c_str());
  TspItemIDList root(Parse(deep.substr(0, 3)));
  const int drive = box->IndexFromID(root.Get());
  ASSERT_GE(drive, 0);
  // Levels below the drive are the path's backslashes after "X:\".
  const int n = static_cast<int>(std::count(deep.begin() + 3, deep.end(), '\\')) + 1;
  EXPECT_EQ(n, ItemsBelow(box, drive));
  for (int i = 1; i <= n; ++i)
    EXPECT_EQ(box->ItemsEx()->Items(drive)->Level() + i, box->ItemsEx()->Items(drive + i)->Level());
  EXPECT_EQ(drive + n, box->ItemIndex());
  EXPECT_EQ(deep, box->Path().c_str());
  EXPECT_EQ("y", std::string(box->Items()->Strings(drive + n).c_str()));
  // The same folder again builds the same items.
  const std::vector<std::string> items = ItemTexts(box);
  box->SetPath(deep.c_str());
  EXPECT_EQ(items, ItemTexts(box));
}

TEST_F(ShellBoxes, BadRootsAndPathsRaise) {
  const std::string missing = CaseFolder() + "\\nowhere";
  auto* box = Place(new TspSkinShellComboBox(form_.get()));
  try {
    box->SetRoot(missing.c_str());
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ("Error setting path: \"" + missing + "\"", e.Message().c_str());
  }
  EXPECT_EQ("rfDesktop", std::string(box->Root().c_str()));
  EXPECT_EQ(0, box->ItemsEx()->Count());
  EXPECT_EQ(0, box->Items()->Count());
  EXPECT_EQ(nullptr, box->GetFolder(0));
  box->SetRoot("C:\\");
  try {
    box->SetPath(missing.c_str());
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidPath& e) {
    EXPECT_EQ("Error setting path: \"" + missing + "\"", e.Message().c_str());
  }
  EXPECT_EQ("C:\\", std::string(box->Path().c_str()));
}

TEST_F(ShellBoxes, FoldersPastTheEndAreTheLastAndEmptyBoxesDrawNothing) {
  auto* box = Place(new TspSkinShellComboBox(form_.get()));
  box->SetRoot("C:\\");
  const int count = box->ItemsEx()->Count();
  ASSERT_GT(count, 1);
  EXPECT_EQ(box->ItemsEx()->Items(count - 1)->Folder(), box->GetFolder(count + 3));
  EXPECT_EQ(nullptr, box->GetFolder(-1));

  TBitmap picture;
  picture.SetSize(200, 20);
  const auto drawn = [&](int index, bool face) {
    picture.Canvas()->Brush()->SetColor(clWhite);
    picture.Canvas()->FillRect(Rect(0, 0, 200, 20));
    if (face) box->ComboDrawItem(picture.Canvas(), index, 200, 20, Rect(0, 0, 200, 20), {});
    else box->DrawItem(picture.Canvas(), index, 200, 20, Rect(0, 0, 200, 20), {});
    int left = -1;  // the leftmost column painted
    for (int x = 0; x < 200 && left < 0; ++x) {
      for (int y = 0; y < 20; ++y) {
        if ((picture.Canvas()->Pixels(x, y) & 0xFFFFFF) != 0xFFFFFF) {
          left = x;
          break;
        }
      }
    }
    return left;
  };
  EXPECT_EQ(-1, drawn(count, false));
  EXPECT_EQ(-1, drawn(-1, true));
  // Items are drawn from the left, deeper ones indented by half an icon a level.
  EXPECT_GE(drawn(0, false), 0);
  EXPECT_GE(drawn(1, false), box->IconWidth() / 2);
  box->ClearItemsEx();
  EXPECT_EQ(nullptr, box->GetFolder(0));
  EXPECT_EQ(-1, drawn(0, false));
  EXPECT_EQ(-1, drawn(0, true));
}
