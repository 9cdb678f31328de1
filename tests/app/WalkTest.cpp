// The whole program walked as a person walks it: converter.exe staged and started as
// scripts/run starts it, two jobs added by dropping a clip on the job list and answering
// the output settings dialog, then every dialog that the main window opens is opened from
// each of its entry points (skin buttons, the help, player and job-list menus, shortcuts,
// double clicks) and closed each way it allows (its buttons, Esc, Enter, the caption's x,
// Alt+F4), all with real input. After each row the program still runs, its main window
// answers within 5 s, no window of the dialog or of a menu is left, and the job list still
// holds both jobs. A fault of the program is reported with its place and stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WalkedProgram.h"
#include "test_support.h"
#include "window_support.h"

namespace {

using testsupport::PumpMessages;

using namespace walk;

constexpr unsigned kNextStepMs = 300;
// A point of the main window's caption, away from its buttons.
constexpr POINT kMainCaption{600, 20};

TWalkedProgram* g_program = nullptr;
bool g_restart = false;

// ---- the table

using TEntry = std::function<bool(TWalkedProgram&)>;
using TWayOut = std::function<void(TWalkedProgram&, HWND dialog)>;

TEntry SkinButton(const char* idName) {
  return [idName](TWalkedProgram& p) {
    p.ClickSkinObject(idName);
    return true;
  };
}
TEntry FromSkinMenu(const char* idName, const char* item) {
  return [idName, item](TWalkedProgram& p) { return p.ChooseFromMenu([&] { p.ClickSkinObject(idName); }, item); };
}
// The job list's context menu on the first job, that job alone selected first (or the
// selection kept).
TEntry FromListMenu(const char* item, bool firstJobAlone = true) {
  return [item, firstJobAlone](TWalkedProgram& p) {
    if (firstJobAlone) p.ClickJob(0);
    return p.ChooseFromMenu([&] { p.ClickJob(0, mbRight); }, item);
  };
}
TEntry Shortcut(std::vector<WORD> keys) {
  return [keys](TWalkedProgram& p) {
    p.ClickJob(0);
    p.Keys(keys);
    return true;
  };
}
TEntry KeysToMain(std::vector<WORD> keys) {
  return [keys](TWalkedProgram& p) {
    p.Keys(keys);
    return true;
  };
}
TEntry DoubleClickOnJob() {
  return [](TWalkedProgram& p) {
    p.ClickJob(0, mbLeft, 2);
    return true;
  };
}
// Both jobs selected (Ctrl+A), then the entry: the several-jobs form of "Setting".
TEntry WithAllJobs(TEntry entry) {
  return [entry](TWalkedProgram& p) {
    p.Keys({VK_CONTROL, 'A'});
    return entry(p);
  };
}

// A click on the part of the dialog's button that the dialog shows, as a person clicks it.
TWayOut Button(const char* name) {
  return [name](TWalkedProgram& p, HWND dialog) {
    const testsupport::TControlState button = p.Run().Control(dialog, name);
    RECT window{}, shown{};
    GetWindowRect(dialog, &window);
    if (!button.Found || !IntersectRect(&shown, &button.Bounds, &window)) {
      ADD_FAILURE() << name << (button.Found ? " lies outside its dialog" : " could not be read from the dialog");
      return;
    }
    POINT at{(shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2};
    ScreenToClient(dialog, &at);
    SetForegroundWindow(dialog);
    testsupport::Click(dialog, at.x, at.y);
  };
}
TWayOut Key(std::vector<WORD> keys) {
  return [keys](TWalkedProgram& p, HWND dialog) {
    p.Run().Front(dialog);
    Chord(p.Run(), keys);
  };
}
TWayOut CaptionClose() {
  return [](TWalkedProgram&, HWND dialog) { ClickCaptionClose(dialog); };
}

struct TWalkRow {
  std::string name;  // dialog_entry_way
  std::string dialogClass;
  TEntry open;
  TWayOut close;
};

std::ostream& operator<<(std::ostream& out, const TWalkRow& row) { return out << row.name; }

// The ways out of each dialog, by name.
struct TWay {
  const char* name;
  TWayOut close;
};
struct TWayIn {
  const char* name;
  TEntry open;
};

void AddRows(std::vector<TWalkRow>& rows, const char* dialog, const char* dialogClass, const std::vector<TWayIn>& entries,
             const std::vector<TWay>& ways) {
  for (const TWayIn& entry : entries) {
    for (const TWay& way : ways) {
      rows.push_back(TWalkRow{std::string(dialog) + "_" + entry.name + "_" + way.name, dialogClass, entry.open, way.close});
    }
  }
}

std::vector<TWalkRow> WalkRows() {
  std::vector<TWalkRow> rows;
  const TWay esc{"Esc", Key({VK_ESCAPE})};
  const TWay altF4{"AltF4", Key({VK_MENU, VK_F4})};
  const TWay captionX{"CaptionX", CaptionClose()};
  AddRows(rows, "About", "TAboutForm", {{"HelpMenu", FromSkinMenu("Menu", "About Quorin Video Converter")}},
          {{"Close", Button("btnClose")}, esc, {"Enter", Key({VK_RETURN})}, captionX, altF4});
  AddRows(rows, "TagEdit", "TTagEditForm",
          {{"ListMenu", FromListMenu("Edit Metadata")},
           {"PlayerMenu", FromSkinMenu("iPodMenu", "Edit Title Info")},
           {"CtrlT", Shortcut({VK_CONTROL, 'T'})}},
          {{"OK", Button("btnOK")}, {"Cancel", Button("btnCancel")}, esc, {"Enter", Key({VK_RETURN})}, captionX, altF4});
  AddRows(rows, "Advance", "TAdvanceForm",
          {{"ListMenu", FromListMenu("Setting")},
           {"PlayerMenu", FromSkinMenu("iPodMenu", "Accurate Settings")},
           {"SettingButton", SkinButton("Setting")},
           {"JumpButton", SkinButton("Jump")},
           {"CtrlS", Shortcut({VK_CONTROL, 'S'})},
           {"DoubleClick", DoubleClickOnJob()}},
          {{"OK", Button("btnOk")}, {"Cancel", Button("btnCancel")}, esc, altF4});
  AddRows(rows, "OutputSettings", "TOutputSettingsForm",
          {{"ListMenuTwoJobs", WithAllJobs(FromListMenu("Setting", false))}, {"CtrlSTwoJobs", WithAllJobs(KeysToMain({VK_CONTROL, 'S'}))}},
          {{"OK", Button("btnOk")}, {"Cancel", Button("btnCancel")}, esc, {"Enter", Key({VK_RETURN})}, altF4});
  AddRows(rows, "Option", "TOptionForm", {{"OptionButton", SkinButton("Option")}},
          {{"OK", Button("btnOK")}, {"Cancel", Button("btnCancel")}, esc, {"Enter", Key({VK_RETURN})}, captionX, altF4});
  AddRows(rows, "ProfileEditor", "TEditProfileForm", {{"EditProfileButton", SkinButton("EditProfile")}},
          {{"Close", Button("btnClose")}, esc, altF4});
  AddRows(rows, "AddFolder", "TAddFolderForm",
          {{"AddFolderButton", SkinButton("Add Folder")},
           {"ListMenu", FromListMenu("Add Folder")},
           {"CtrlF", Shortcut({VK_CONTROL, 'F'})}},
          {esc, captionX, altF4});
  AddRows(rows, "Transfer", "TPSPVideoTransferForm", {{"TransferButton", SkinButton("Transfer")}},
          {esc, captionX, altF4});
  return rows;
}

class Walk : public ::testing::TestWithParam<TWalkRow> {
 protected:
  static void SetUpTestSuite() { g_program = new TWalkedProgram; }
  static void TearDownTestSuite() {
    delete g_program;
    g_program = nullptr;
  }

  // A row that failed may leave the run in any state: the next starts anew.
  void TearDown() override { g_restart = HasFailure(); }

  // The shared run, started anew when a row before ended it or failed.
  TWalkedProgram& Program() {
    if (g_restart || !g_program->Alive()) {
      delete g_program;
      g_program = new TWalkedProgram;
      EXPECT_TRUE(g_program->Start()) << "the program started with its jobs: " << g_program->Ending();
    }
    return *g_program;
  }
};

TEST_P(Walk, OpensAndClosesAndTheProgramGoesOn) {
  const TWalkRow& row = GetParam();
  TWalkedProgram& program = Program();
  ASSERT_TRUE(program.Alive()) << program.Ending();
  ASSERT_TRUE(row.open(program)) << "the way into the dialog was taken; " << program.Ending();
  const HWND dialog = program.WaitShown(row.dialogClass, kWindowTimeoutMs);
  ASSERT_NE(nullptr, dialog) << row.dialogClass << " did not show; " << program.Ending();
  EXPECT_EQ(nullptr, program.ShownWindow(kPopupClass)) << "the menu closed when its item ran";
  PumpMessages(kNextStepMs);  // a person takes a moment before closing it
  row.close(program, dialog);
  const bool gone = program.WaitGone(row.dialogClass, kWindowTimeoutMs);
  ASSERT_TRUE(program.Alive()) << "the program ended or stopped answering; " << program.Ending();
  if (!gone) program.Run().Screenshot(GetDesktopWindow(), "walk-" + row.name);
  EXPECT_TRUE(gone) << "a window of " << row.dialogClass << " is left ("
                    << ProcessWindows(GetProcessId(program.Run().Process()), row.dialogClass, true).size() << " shown)";
  EXPECT_EQ(nullptr, program.ShownWindow(kPopupClass)) << "a menu window is left";
  // A click on the main window after the dialog: the next mouse message of the window
  // that opened the dialog (the menu's, where it came from a menu) must find it whole.
  program.ClickMain(kMainCaption);
  ASSERT_TRUE(program.Alive()) << "the program ended after the dialog; " << program.Ending();
  EXPECT_EQ(kJobs, program.Jobs()) << "the job list still holds its jobs";
}

INSTANTIATE_TEST_SUITE_P(Table, Walk, ::testing::ValuesIn(WalkRows()),
                         [](const ::testing::TestParamInfo<TWalkRow>& info) { return info.param.name; });

// The main window's commands tried while the advanced settings are open over it: the main
// window brought to the front, as the system lets a person bring a window forward, then
// its shortcut pressed or its skin button clicked. A window under a modal dialog takes
// none of them, and the dialog, which plays the main window's preview decoder, goes on.
struct TUnderModalRow {
  std::string name;
  std::function<void(TWalkedProgram&)> act;
};

std::ostream& operator<<(std::ostream& out, const TUnderModalRow& row) { return out << row.name; }

std::vector<TUnderModalRow> UnderModalRows() {
  const auto keys = [](std::vector<WORD> chord) { return [chord](TWalkedProgram& p) { p.Keys(chord); }; };
  return {{"DelRemovesNoJob", keys({VK_DELETE})},
          {"AltAOpensNoFileDialog", keys({VK_MENU, 'A'})},
          {"CtrlSOpensNoSecondDialog", keys({VK_CONTROL, 'S'})},
          {"CtrlFOpensNoAddFolder", keys({VK_CONTROL, 'F'})},
          {"AddFilesButtonOpensNoFileDialog", [](TWalkedProgram& p) { p.ClickSkinObject("Add Files"); }},
          {"DropAddsNoJob", [](TWalkedProgram& p) {
             p.Run().Drop(p.Run().Control(p.Main(), "lvFileList").Window, {testsupport::ProgramFolder() + "test-media\\bars_mpeg4_mp3.avi"});
           }}};
}

class UnderModal : public ::testing::TestWithParam<TUnderModalRow> {};

TEST_P(UnderModal, TheMainWindowTakesNoCommandWhileTheAdvancedSettingsAreOpen) {
  TWalkedProgram program;
  ASSERT_TRUE(program.Start()) << program.Ending();
  const HWND dialog = program.OpenAdvancedSettings();
  ASSERT_NE(nullptr, dialog);
  GetParam().act(program);
  PumpMessages(1000);  // the dialog's preview timer ticks meanwhile
  ASSERT_TRUE(program.Alive()) << program.Ending();
  EXPECT_EQ(std::vector<HWND>{dialog}, ProcessWindows(GetProcessId(program.Run().Process()), "TAdvanceForm", true));
  for (const char* opened : {"#32770", "TAddFolderForm", "TOutputSettingsForm"}) {
    EXPECT_EQ(nullptr, program.ShownWindow(opened)) << opened << " opened";
  }
  EXPECT_EQ(kJobs, program.Jobs());
  program.Run().Front(dialog);
  Chord(program.Run(), {VK_ESCAPE});
  EXPECT_TRUE(program.WaitGone("TAdvanceForm", kWindowTimeoutMs));
  ASSERT_TRUE(program.Alive()) << program.Ending();
}

INSTANTIATE_TEST_SUITE_P(Commands, UnderModal, ::testing::ValuesIn(UnderModalRows()),
                         [](const ::testing::TestParamInfo<TUnderModalRow>& info) { return info.param.name; });

// The advanced settings opened and closed with OK, then the main window closed with its
// caption's x: the program asks before it drops the waiting jobs, and after "Yes" ends
// cleanly, the window first.
TEST(WalkShutDown, AfterTheAdvancedSettingsTheProgramEndsCleanlyFromTheCaptionX) {
  TWalkedProgram program;
  ASSERT_TRUE(program.Start()) << program.Ending();
  const HWND dialog = program.OpenAdvancedSettings();
  ASSERT_NE(nullptr, dialog);
  ASSERT_TRUE(program.Run().ClickControl(dialog, "btnOk"));
  ASSERT_TRUE(program.WaitGone("TAdvanceForm", kWindowTimeoutMs));
  program.ClickSkinObject("closebutton");
  const HWND question = program.WaitShown("TspMessageForm", kWindowTimeoutMs);
  ASSERT_NE(nullptr, question) << "no question for the waiting jobs; " << program.Ending();
  ASSERT_TRUE(program.Run().ClickControl(question, "Yes"));
  EXPECT_EQ(0u, program.Run().ExitCode(20000)) << program.Ending();
  EXPECT_EQ("", program.Run().CrashReport());
}

}  // namespace
