// The profile editor's commands over a profile folder of the test's own: what is asked,
// and what the profile manager and the folder hold afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "FileBackup.h"
#include "app/Editprofilefrm.h"
#include "app/Resourcefrm.h"
#include "classlib/formres/FormResource.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/IniFiles.h"
#include "classlib/windowing/Application.h"
#include "engine/Quorinvccommon.h"
#include "engine/Videoprofilekinds.h"
#include "skin/shell/Spskinshellctrls.h"
#include "window_support.h"

using namespace testsupport;

namespace {

const char kFolderName[] = "options-test-profiles\\";
const char kSaveNew[] = "Do You Want To Save Profile:\n";
const char kModified[] = " has been modified ,Do you want to save it?";

// The boxes shown, as "text|flags".
std::vector<std::string> Boxes(const TRecordedActions& actions) {
  std::vector<std::string> boxes;
  for (const auto& line : actions.Lines()) {
    if (line.at(0) == "box") boxes.push_back(line.at(1) + "|" + line.at(3));
  }
  return boxes;
}

// "<format code>:<name>" of every profile of a manager, in order.
std::vector<std::string> Profiles(const TProfileManager& manager) {
  std::vector<std::string> listed;
  for (int i = 0; i < manager.GetCount(); ++i) {
    TVideoProfile* p = manager.GetProfile(i);
    listed.push_back(std::to_string(p->FormatCode()) + ":" + p->ProfileName.c_str());
  }
  return listed;
}

class ProfileCommands : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    EnvLoader.ProfilePath = kFolderName;
    folder_ = std::string((ExecutableFolder() + kFolderName).c_str());
    EmptyFolder();
  }
  void TearDown() override {
    Close();
    EmptyFolder();
    AppFixture::TearDown();
  }

  void EmptyFolder() {
    ForceDirectories(folder_.c_str());
    TSearchRec found;
    for (int r = FindFirst((folder_ + "*").c_str(), faAnyFile, found); r == 0; r = FindNext(found)) {
      const std::string path = folder_ + found.Name.c_str();
      if ((found.Attr & faDirectory) == 0) ::DeleteFileA(path.c_str());
      else if (found.Name != "." && found.Name != "..") RemoveDir(path.c_str());
    }
    FindClose(found);
  }
  // Names of the files and folders in the profile folder, with their bytes ("<dir>" for
  // a folder).
  std::map<std::string, std::string> Folder() const {
    std::map<std::string, std::string> entries;
    TSearchRec found;
    for (int r = FindFirst((folder_ + "*").c_str(), faAnyFile, found); r == 0; r = FindNext(found)) {
      if (found.Name == "." || found.Name == "..") continue;
      const std::string name = found.Name.c_str();
      entries[name] = (found.Attr & faDirectory) != 0 ? std::string("<dir>") : FileBytes(folder_ + name).value_or("");
    }
    FindClose(found);
    return entries;
  }

  // Stores a profile in the folder, under its own file name or under `file`.
  template <class P>
  void Store(const char* name, const char* file = nullptr) {
    P profile(name, "");
    const AnsiString target = file != nullptr ? AnsiString((folder_ + file).c_str()) : AnsiString();
    ASSERT_TRUE(profile.SaveToFile(target)) << name;
  }

  // The holder over the folder, then the editor over it.
  void Open() {
    holder_.reset(NewForm<TResourceForm>(Application));
    ResourceForm = holder_.get();
    holder_->LoadProfiles();
    editor_.reset(NewForm<TEditProfileForm>(Application));
  }
  void Close() {
    editor_.reset();
    holder_.reset();
  }
  TEditProfileForm* Editor() const { return editor_.get(); }
  TProfileManager* Manager() const { return holder_->ProfileManager(); }

  std::vector<std::string> Listed() const { return Profiles(*Manager()); }
  // The profiles a fresh manager reads from the folder.
  std::vector<std::string> Reloaded() const {
    TProfileManager fresh(folder_.c_str());
    fresh.LoadProfiles();
    return Profiles(fresh);
  }

  // Puts the listed profile `name` of the page `sheet` on show, as the user picks it.
  void Pick(TspSkinTabSheet* sheet, const char* name) {
    TEditProfileForm* e = Editor();
    e->pcFormats->SetActivePage(sheet);
    e->pcFormatsChange(nullptr);
    const int index = e->cbProfiles->Items()->IndexOf(name);
    ASSERT_GE(index, 0) << name;
    e->cbProfiles->SetItemIndex(index);
    e->cbProfilesChange(nullptr);
    ASSERT_EQ(std::string(name), e->edtName->Text().c_str());
  }

  std::string folder_;
  std::unique_ptr<TResourceForm> holder_;
  std::unique_ptr<TEditProfileForm> editor_;
};

TEST_F(ProfileCommands, NewOpensItsMenuAtTheCursor) {
  Open();
  std::vector<std::pair<TPopupMenu*, TPoint>> popups;
  Editor()->PopupMenuAt = [&popups](TPopupMenu* menu, int x, int y) { popups.push_back({menu, TPoint{x, y}}); };
  SetCursorPos(123, 87);
  Editor()->btnNewClick(nullptr);
  ASSERT_EQ(1u, popups.size());
  EXPECT_EQ(Editor()->NewPopupMenu, popups[0].first);
  POINT cursor{};
  GetCursorPos(&cursor);
  EXPECT_EQ(cursor.x, popups[0].second.X);
  EXPECT_EQ(cursor.y, popups[0].second.Y);
}

TEST_F(ProfileCommands, ANewProfileClosedUnsavedAsksNothingAndStoresNothing) {
  Store<TMP4Profile>("Alpha");
  Open();
  const auto before = Folder();
  TRecordedActions actions;
  Editor()->mnuNewMP4ProfileClick(nullptr);
  EXPECT_EQ(std::string("New MP4 Profile"), Editor()->edtName->Text().c_str());
  EXPECT_TRUE(Editor()->IsNewProfile);
  Editor()->btnCloseClick(nullptr);
  EXPECT_TRUE(actions.Lines().empty());
  EXPECT_EQ(before, Folder());
  EXPECT_EQ((std::vector<std::string>{"3:Alpha"}), Listed());
}

// An edited page is asked about on every way of closing the editor, with the question a
// page change asks and Cancel besides: Cancel keeps the editor open with the edit, No closes
// and stores nothing, Yes stores the page and closes.
TEST_F(ProfileCommands, ClosingAfterAnEditAsksAsAPageChangeDoesAndCancelKeepsTheEditorOpen) {
  const struct {
    const char* way;
    std::function<void(TEditProfileForm*)> close;
  } ways[] = {{"Close button", [](TEditProfileForm* e) { e->btnCloseClick(nullptr); }},
              {"caption's close", [](TEditProfileForm* e) { SendMessageA(e->Handle(), WM_CLOSE, 0, 0); }}};
  const struct {
    int answer;
    bool open;
    bool stored;
  } answers[] = {{IDCANCEL, true, false}, {IDNO, false, false}, {IDYES, false, true}};
  for (const auto& way : ways) {
    for (const auto& a : answers) {
      SCOPED_TRACE(std::string(way.way) + " answered " + std::to_string(a.answer));
      EmptyFolder();
      Store<TMP4Profile>("Alpha");
      Open();
      Pick(Editor()->tsMP4, "Alpha");
      const int stored = Editor()->edtMP4Width->Value();
      const int typed = stored == 704 ? 352 : 704;
      Editor()->edtMP4Width->SetValue(typed);
      TRecordedActions actions({a.answer});
      Editor()->Show();
      way.close(Editor());
      const bool open = Editor()->Visible();
      EXPECT_EQ((std::vector<std::string>{std::string("Profile:Alpha\n") + kModified + "|" +
                                          std::to_string(MB_YESNOCANCEL | MB_ICONINFORMATION)}),
                Boxes(actions));
      EXPECT_EQ(a.open, open);
      if (a.open) EXPECT_EQ(typed, Editor()->edtMP4Width->Value()) << "the edit stays on the page";
      TMP4Profile reread("", (folder_ + "Alpha.pf").c_str());
      ASSERT_TRUE(reread.LoadFromFile());
      EXPECT_EQ(a.stored ? typed : stored, reread.Width);
      Editor()->Hide();
      Close();
    }
  }
}

// A new MP4 profile named like a stored AVI profile: only Yes to both questions replaces
// the AVI profile's file and entry.
TEST_F(ProfileCommands, ANewProfileTakingAnotherFormatsNameReplacesItOnlyAfterTwoYes) {
  const struct {
    std::vector<int> answers;
    size_t boxes;
    bool replaced;
  } cases[] = {{{IDYES, IDYES}, 2, true}, {{IDYES, IDNO}, 2, false}, {{IDNO}, 1, false}, {{IDYES, IDCANCEL}, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.answers));
    Close();
    EmptyFolder();
    Store<TAVIProfile>("Clash");
    Open();
    const auto before = Folder();
    Editor()->mnuNewMP4ProfileClick(nullptr);
    Editor()->edtName->SetText("Clash");
    TRecordedActions actions(c.answers);
    EXPECT_EQ(c.replaced, Editor()->SaveIfChanged());
    const std::vector<std::string> boxes = Boxes(actions);
    ASSERT_EQ(c.boxes, boxes.size());
    EXPECT_EQ(std::string(kSaveNew) + "Clash?|68", boxes[0]);
    if (c.boxes == 2) {
      EXPECT_EQ("There is already a Profile having the same name of Clash,\nDo you want to overwrite it?|68", boxes[1]);
    }
    EXPECT_FALSE(Editor()->IsNewProfile);
    if (c.replaced) {
      EXPECT_EQ((std::vector<std::string>{"3:Clash"}), Listed());
      EXPECT_EQ(1u, Folder().size());
      EXPECT_EQ((std::vector<std::string>{"3:Clash"}), Reloaded());
    } else {
      EXPECT_EQ((std::vector<std::string>{"1:Clash"}), Listed());
      EXPECT_EQ(before, Folder());
    }
  }
}

// After Copy the next Save, profile change, page change, New or Delete asks about the
// copy first; declined, nothing is stored.
TEST_F(ProfileCommands, ACopyIsAskedAboutByTheNextCommand) {
  const struct {
    const char* name;
    std::function<void(TEditProfileForm*)> command;
  } cases[] = {
      {"Save", [](TEditProfileForm* e) { e->btnSaveClick(nullptr); }},
      {"profile change",
       [](TEditProfileForm* e) {
         e->cbProfiles->SetItemIndex(e->cbProfiles->Items()->IndexOf("Beta"));
         e->cbProfilesChange(nullptr);
       }},
      {"page change",
       [](TEditProfileForm* e) {
         e->pcFormats->SetActivePage(e->tsAVI);
         e->pcFormatsChange(nullptr);
       }},
      {"New", [](TEditProfileForm* e) { e->mnuNewFLVProfileClick(nullptr); }},
      {"Delete", [](TEditProfileForm* e) { e->btnDeleteProfileClick(nullptr); }},
  };
  Store<TMP4Profile>("Alpha");
  Store<TMP4Profile>("Beta");
  Store<TAVIProfile>("Gamma");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Close();
    Open();
    Pick(Editor()->tsMP4, "Alpha");
    const auto before = Folder();
    TRecordedActions actions({IDNO});
    Editor()->btnSaveAsClick(nullptr);
    EXPECT_EQ(std::string("Alpha - Copy"), Editor()->edtName->Text().c_str());
    EXPECT_TRUE(actions.Lines().empty());
    c.command(Editor());
    const std::vector<std::string> boxes = Boxes(actions);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(std::string(kSaveNew) + "Alpha - Copy?|68", boxes[0]);
    EXPECT_EQ(before, Folder());
    EXPECT_EQ((std::vector<std::string>{"1:Gamma", "3:Alpha", "3:Beta"}), Listed());
  }
}

TEST_F(ProfileCommands, CopyOnAnEmptyFormatDoesNothing) {
  Store<TMP4Profile>("Alpha");
  Open();
  Editor()->pcFormats->SetActivePage(Editor()->tsFLV);
  Editor()->pcFormatsChange(nullptr);
  EXPECT_EQ(-1, Editor()->CurrentIndex);
  EXPECT_EQ(std::string("(empty)"), Editor()->edtName->Text().c_str());
  TRecordedActions actions;
  Editor()->btnSaveAsClick(nullptr);
  EXPECT_FALSE(Editor()->IsNewProfile);
  EXPECT_EQ(std::string("(empty)"), Editor()->edtName->Text().c_str());
  Editor()->pcFormats->SetActivePage(Editor()->tsMP4);
  Editor()->pcFormatsChange(nullptr);
  EXPECT_TRUE(actions.Lines().empty());
}

// Two profiles named "Same" (AVI first in the manager's order): each is offered in turn;
// only Yes picks one.
TEST_F(ProfileCommands, DeleteOffersSameNamedProfilesInManagerOrder) {
  const struct {
    std::vector<int> answers;
    size_t boxes;
    std::vector<std::string> left;
    std::vector<std::string> files;
  } cases[] = {
      {{IDNO, IDYES}, 2, {"1:Same", "3:Other"}, {"Other.pf", "Same-avi.pf"}},
      {{IDYES}, 1, {"3:Other", "3:Same"}, {"Other.pf", "Same-mp4.pf"}},
      {{IDCANCEL, IDNO}, 2, {"1:Same", "3:Other", "3:Same"}, {"Other.pf", "Same-avi.pf", "Same-mp4.pf"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.answers));
    Close();
    EmptyFolder();
    Store<TAVIProfile>("Same", "Same-avi.pf");
    Store<TMP4Profile>("Same", "Same-mp4.pf");
    Store<TMP4Profile>("Other");
    Open();
    Pick(Editor()->tsMP4, "Same");
    TRecordedActions actions(c.answers);
    Editor()->btnDeleteProfileClick(nullptr);
    const std::vector<std::string> boxes = Boxes(actions);
    ASSERT_EQ(c.boxes, boxes.size());
    for (const std::string& box : boxes) EXPECT_EQ("Do you want delete profile:\nSame?|68", box);
    EXPECT_EQ(c.left, Listed());
    std::vector<std::string> files;
    for (const auto& [name, bytes] : Folder()) files.push_back(name);
    EXPECT_EQ(c.files, files);
  }
}

// A stored profile renamed to another's name, exactly or in other case: asked; Yes leaves
// one file and one entry, No leaves both files as they were.
TEST_F(ProfileCommands, RenamingAStoredProfileOntoAnotherAsksBeforeOverwriting) {
  const struct {
    const char* name;
    std::vector<int> answers;
    bool replaced;
  } cases[] = {{"Beta", {IDYES, IDYES}, true}, {"Beta", {IDYES, IDNO}, false},
               {"BETA", {IDYES, IDYES}, true}, {"BETA", {IDYES, IDNO}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + testing::PrintToString(c.answers));
    Close();
    EmptyFolder();
    Store<TMP4Profile>("Alpha");
    Store<TMP4Profile>("Beta");
    Open();
    Pick(Editor()->tsMP4, "Alpha");
    const auto before = Folder();
    Editor()->edtName->SetText(c.name);
    TRecordedActions actions(c.answers);
    EXPECT_EQ(c.replaced, Editor()->SaveIfChanged());
    const std::vector<std::string> boxes = Boxes(actions);
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ(std::string("Profile:") + c.name + "\n" + kModified + "|68", boxes[0]);
    EXPECT_EQ(std::string("There is already a Profile having the same name of ") + c.name +
                  ",\nDo you want to overwrite it?|68",
              boxes[1]);
    if (c.replaced) {
      EXPECT_EQ((std::vector<std::string>{std::string("3:") + c.name}), Listed());
      EXPECT_EQ(1u, Folder().size());
      EXPECT_EQ((std::vector<std::string>{std::string("3:") + c.name}), Reloaded());
    } else {
      EXPECT_EQ((std::vector<std::string>{"3:Alpha", "3:Beta"}), Listed());
      EXPECT_EQ(before, Folder());
    }
  }
}

// A folder where the renamed profile's file goes: the save fails with a message, and the
// old file and entry stay.
TEST_F(ProfileCommands, AFailedSaveKeepsTheOldFileAndEntry) {
  Store<TMP4Profile>("Alpha");
  Open();
  ASSERT_TRUE(CreateDir((folder_ + "Blocked.pf").c_str()));
  Pick(Editor()->tsMP4, "Alpha");
  const auto before = Folder();
  Editor()->edtName->SetText("Blocked");
  TRecordedActions actions({IDYES});
  EXPECT_FALSE(Editor()->SaveIfChanged());
  const std::vector<std::string> boxes = Boxes(actions);
  ASSERT_EQ(2u, boxes.size());
  EXPECT_EQ("Failed to save the Profile file:\n" + folder_ + "Blocked.pf|16", boxes[1]);
  EXPECT_EQ(before, Folder());
  EXPECT_EQ((std::vector<std::string>{"3:Alpha"}), Listed());
  EXPECT_EQ(std::string((folder_ + "Alpha.pf").c_str()), Manager()->GetProfile(0)->FilePath().c_str());
}

// Additional parameters changed alone count as a change; a second Save asks nothing.
TEST_F(ProfileCommands, AChangeOfTheAdditionalParametersAloneIsAskedAboutAndSaved) {
  Store<TMP4Profile>("Alpha");
  Open();
  Pick(Editor()->tsMP4, "Alpha");
  Editor()->ParamNames->Add("g");
  Editor()->ParamValues->Add("12");
  TRecordedActions actions({IDYES});
  Editor()->btnSaveClick(nullptr);
  EXPECT_EQ((std::vector<std::string>{std::string("Profile:Alpha\n") + kModified + "|68"}), Boxes(actions));
  TMemIniFile file((folder_ + "Alpha.pf").c_str());
  EXPECT_EQ(std::string("12"), file.ReadString("AdditionalParam", "g", "").c_str());
  ASSERT_EQ(1, Manager()->GetCount());
  EXPECT_EQ(0, Manager()->GetProfile(0)->AdditionalParamNames()->IndexOf("g"));
  EXPECT_EQ(std::string("Alpha"), Editor()->edtName->Text().c_str());
  Editor()->btnSaveClick(nullptr);
  EXPECT_EQ(1u, Boxes(actions).size());
}

// A field change of the listed profile saved under its own name: one file, one entry.
TEST_F(ProfileCommands, AChangedProfileSavedUnderItsNameReplacesItsEntry) {
  Store<TMP4Profile>("Alpha");
  Open();
  Pick(Editor()->tsMP4, "Alpha");
  const int width = Editor()->edtMP4Width->Value() == 320 ? 352 : 320;
  Editor()->edtMP4Width->SetValue(width);
  TRecordedActions actions({IDYES});
  Editor()->btnSaveClick(nullptr);
  EXPECT_EQ(1u, Boxes(actions).size());
  EXPECT_EQ((std::vector<std::string>{"3:Alpha"}), Listed());
  EXPECT_EQ(width, Manager()->GetProfile(0)->Width);
  EXPECT_EQ(1u, Folder().size());
  TMP4Profile reread("", (folder_ + "Alpha.pf").c_str());
  ASSERT_TRUE(reread.LoadFromFile());
  EXPECT_EQ(width, reread.Width);
}

// A page the engine would not convert with (a frame-rate list with nothing chosen reads
// as 0 frames a second) is refused with the engine's own reason: by Save, and by the
// question the next command asks. Nothing is written, and Save keeps the page to be
// mended (a new profile stays new).
TEST_F(ProfileCommands, APageTheEngineWouldRefuseIsNotSaved) {
  const char kRefused[] = "holds FrameRate=0, out of its range above 0 to 1000.\nThe profile is not saved.|16";
  const struct {
    const char* name;
    bool fresh;  // a new profile rather than the listed Alpha
    std::vector<int> answers;
    std::function<void(TEditProfileForm*)> command;
    std::vector<std::string> boxes;
  } cases[] = {
      {"Save", false, {}, [](TEditProfileForm* e) { e->btnSaveClick(nullptr); },
       {std::string("The profile Alpha ") + kRefused}},
      {"Save of a new profile", true, {}, [](TEditProfileForm* e) { e->btnSaveClick(nullptr); },
       {std::string("The profile New MP4 Profile ") + kRefused}},
      {"profile change", false, {IDYES},
       [](TEditProfileForm* e) {
         e->cbProfiles->SetItemIndex(e->cbProfiles->Items()->IndexOf("Beta"));
         e->cbProfilesChange(nullptr);
       },
       {std::string("Profile:Alpha\n") + kModified + "|68", std::string("The profile Alpha ") + kRefused}},
      {"New after a new profile", true, {IDYES}, [](TEditProfileForm* e) { e->mnuNewFLVProfileClick(nullptr); },
       {std::string(kSaveNew) + "New MP4 Profile?|68", std::string("The profile New MP4 Profile ") + kRefused}},
  };
  Store<TMP4Profile>("Alpha");
  Store<TMP4Profile>("Beta");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Close();
    Open();
    Pick(Editor()->tsMP4, "Alpha");
    if (c.fresh) Editor()->mnuNewMP4ProfileClick(nullptr);
    const std::string shown = Editor()->edtName->Text().c_str();
    const auto before = Folder();
    Editor()->cbMP4FrameRate->SetItemIndex(-1);
    TRecordedActions actions(c.answers);
    c.command(Editor());
    EXPECT_EQ(c.boxes, Boxes(actions));
    EXPECT_EQ(before, Folder());
    EXPECT_EQ((std::vector<std::string>{"3:Alpha", "3:Beta"}), Listed());
    EXPECT_EQ(23.97, static_cast<TMP4Profile*>(Manager()->GetProfile(0))->FrameRate);
    if (std::string(c.name).rfind("Save", 0) == 0) {
      EXPECT_EQ(shown, Editor()->edtName->Text().c_str());
      EXPECT_EQ(-1, Editor()->cbMP4FrameRate->ItemIndex());
      EXPECT_EQ(c.fresh, Editor()->IsNewProfile);
    }
  }
}

// The video bit rate's spin holds what the engine takes, 1 kbit/s and up: a 0 given to it
// stands at 1, and so does the profile saved from it.
TEST_F(ProfileCommands, TheVideoBitrateSpinTakesNoZero) {
  Store<TMP4Profile>("Alpha");
  Open();
  Pick(Editor()->tsMP4, "Alpha");
  TspSkinSpinEdit* spin = Editor()->edtMP4VideoBitrate;
  spin->SetValue(0);
  EXPECT_EQ(1.0, spin->Value());
  TRecordedActions actions({IDYES});
  Editor()->btnSaveClick(nullptr);
  EXPECT_EQ((std::vector<std::string>{std::string("Profile:Alpha\n") + kModified + "|68"}), Boxes(actions));
  TMP4Profile reread("", (folder_ + "Alpha.pf").c_str());
  ASSERT_TRUE(reread.LoadFromFile());
  EXPECT_EQ(1000, reread.VideoBitrate);
  EXPECT_EQ("", reread.SettingsProblem());
}

}  // namespace
