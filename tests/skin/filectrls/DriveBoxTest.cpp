// The drive box: the system's drives with their kinds' pictures, letter case, and the
// drive kept in step with a linked directory list.
#include <gtest/gtest.h>

#include "FileCtrlsFixture.h"
#include "classlib/graphics/Bitmap.h"
#include "window_support.h"

using namespace filetest;

namespace {

using Names = std::vector<std::string>;

// A directory list that counts its builds.
class TCountedDirList : public TspSkinDirectoryListBox {
  CLASSLIB_CLASS(TCountedDirList, TspSkinDirectoryListBox)
 public:
  using TspSkinDirectoryListBox::TspSkinDirectoryListBox;
  int builds = 0;
  void BuildList() override {
    ++builds;
    TspSkinDirectoryListBox::BuildList();
  }
};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return text;
}

// What the system tells of the drives: the item each should get (lower case) and the
// colour of its kind's picture.
struct TDriveFact {
  std::string text;
  TColor colour;
};

std::vector<TDriveFact> SystemDrives() {
  std::vector<TDriveFact> facts;
  const DWORD drives = GetLogicalDrives();
  for (int bit = 0; bit < 26; ++bit) {
    if ((drives & (1u << bit)) == 0) continue;
    const std::string letter(1, static_cast<char>('a' + bit));
    const std::string root = letter + ":\\";
    char label[261] = {};
    const UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS);
    if (!GetVolumeInformationA(root.c_str(), label, sizeof label, nullptr, nullptr, nullptr, nullptr, 0)) label[0] = 0;
    SetErrorMode(oldMode);
    const std::string labelled = letter + ": [" + Lower(label) + "]";
    switch (GetDriveTypeA(root.c_str())) {
      case DRIVE_REMOVABLE: facts.push_back({letter + ":", kFloppyColour}); break;
      case DRIVE_FIXED: facts.push_back({labelled, kHardColour}); break;
      case DRIVE_CDROM: facts.push_back({labelled, kCDROMColour}); break;
      case DRIVE_RAMDISK: facts.push_back({labelled, kRAMColour}); break;
      case DRIVE_REMOTE: facts.push_back({"", kNetworkColour}); break;  // the remote name is not checked
      default: break;
    }
  }
  return facts;
}

class DriveBoxTest : public FileCtrlsTest {
 protected:
  void SetUp() override {
    FileCtrlsTest::SetUp();
    ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
    box = new TspSkinDriveComboBox(form);
    box->SetParent(form);
    box->SetBounds(10, 10, 200, 22);
    box->HandleNeeded();
  }
  void TearDown() override {
    delete dirs;
    delete box;
    FileCtrlsTest::TearDown();
  }
  void PlaceDirs() {
    dirs = new TCountedDirList(form);
    dirs->SetParent(form);
    dirs->SetBounds(10, 40, 200, 200);
    dirs->HandleNeeded();
    box->SetDirListBox(dirs);
    dirs->builds = 0;
  }
  int ItemOf(char letter) {
    for (int i = 0; i < box->Items()->Count(); ++i) {
      if (tolower(static_cast<unsigned char>(box->Items()->Strings(i)[1])) == tolower(letter)) return i;
    }
    return -1;
  }

  TspSkinDriveComboBox* box = nullptr;
  TCountedDirList* dirs = nullptr;
};

}  // namespace

TEST_F(DriveBoxTest, ListsTheSystemsDrivesWithThePicturesOfTheirKinds) {
  const std::vector<TDriveFact> facts = SystemDrives();
  ASSERT_EQ(facts.size(), static_cast<size_t>(box->Items()->Count()));
  TBitmap face;
  face.SetSize(120, 20);
  for (int i = 0; i < box->Items()->Count(); ++i) {
    const TDriveFact& fact = facts[static_cast<size_t>(i)];
    if (!fact.text.empty()) EXPECT_EQ(fact.text, box->Items()->Strings(i).str());
    face.Canvas()->Brush()->SetColor(clWhite);
    face.Canvas()->FillRect(Rect(0, 0, 120, 20));
    box->OnComboBoxDrawItem(face.Canvas(), i, 120, 20, Rect(0, 2, 120, 18), TOwnerDrawState{});
    // The picture stands at the left edge, centred: its case is filled from (2, 8).
    EXPECT_EQ(2, FirstColumnOf(&face, 10, fact.colour)) << box->Items()->Strings(i);
    EXPECT_EQ(-1, FirstColumnOf(&face, 10, static_cast<TColor>(0xFF00FF))) << "the picture's ground is left out";
  }
  EXPECT_EQ(tolower(folder[0]), box->Drive()) << "the current directory's drive is chosen";
  EXPECT_EQ(ItemOf(folder[0]), box->ItemIndex());
}

TEST_F(DriveBoxTest, UpperCaseTurnsLettersAndLabelsAndSwitchingBackKeepsTheDrive) {
  const Names lower = ItemTexts(box->Items());
  box->SetTextCase(tcUpperCase);
  Names upper;
  for (const std::string& text : lower) upper.push_back(Upper(text));
  EXPECT_EQ(upper, ItemTexts(box->Items()));
  EXPECT_EQ(toupper(folder[0]), box->Drive());
  EXPECT_EQ(ItemOf(folder[0]), box->ItemIndex());
  box->SetTextCase(tcLowerCase);
  EXPECT_EQ(lower, ItemTexts(box->Items()));
  EXPECT_EQ(tolower(folder[0]), box->Drive());
  EXPECT_EQ(ItemOf(folder[0]), box->ItemIndex());
}

TEST_F(DriveBoxTest, ChoosingTheSelectedDriveAgainLeavesTheLinkedListAlone) {
  PlaceDirs();
  dirs->SetDirectory(folder.c_str());
  dirs->builds = 0;
  int changes = 0;
  struct TCount {
    int* count;
    void Fire(TObject*) { ++*count; }
  } counter{&changes};
  dirs->OnChange = TNotifyEvent(&counter, &TCount::Fire);
  box->SetItemIndex(box->ItemIndex());
  EXPECT_EQ(0, dirs->builds);
  EXPECT_EQ(0, changes);
  int clicks = 0;
  TCount clickCounter{&clicks};
  box->OnClick = TNotifyEvent(&clickCounter, &TCount::Fire);
  box->SetDrive(static_cast<char>(toupper(folder[0])));
  EXPECT_EQ(0, clicks) << "the drive held is not chosen again";
  EXPECT_EQ(0, dirs->builds);
  EXPECT_EQ(0, changes);
}

TEST_F(DriveBoxTest, MovingTheListToAnotherDriveSelectsItInTheBoxBuildingOnce) {
  if ((GetLogicalDrives() & (1u << ('z' - 'a'))) == 0 || tolower(folder[0]) == 'z') GTEST_SKIP() << "no second drive";
  PlaceDirs();
  dirs->SetDirectory("Z:\\");
  EXPECT_EQ('z', box->Drive());
  EXPECT_EQ(ItemOf('z'), box->ItemIndex());
  EXPECT_EQ(1, dirs->builds);
  EXPECT_EQ('Z', toupper(dirs->Directory()[1]));

  dirs->builds = 0;
  box->SetItemIndex(ItemOf(folder[0]));
  EXPECT_EQ(tolower(folder[0]), tolower(dirs->GetDrive())) << "choosing a drive moves the list";
  EXPECT_EQ(1, dirs->builds);
}
