// The windows by keyboard, through real input: Tab and Shift+Tab walk the tab order of the
// main window (its skin command buttons included, each drawn with a focus mark and run by
// Space or Enter) and of every dialog and never type into an edit (the output settings' in
// the order it is seen, each format choice scrolled into view, Custom toggled by its keys,
// each Custom page's "M" button beside its control, the format row's arrows choosing), the
// job list's context-menu keys F2 and F3 run their items wherever the focus is in the
// window, and the editing keys stay with the output folder box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "TabWalk.h"
#include "app/Aboutfrm.h"
#include "app/Addfolderfrm.h"
#include "app/Editprofilefrm.h"
#include "app/Optionfrm.h"
#include "app/Outputsettingsfrm.h"
#include "app/Profileadvancedsettingsfrm.h"
#include "app/Selectstreamfrm.h"
#include "app/Pspvideotransferfrm.h"
#include "app/Stoppromptfrm.h"
#include "app/Tageditfrm.h"
#include "classlib/windowing/Screen.h"
#include "skin/form/Skinmessage.h"

namespace {

using tabwalk::CheckTabCircle;
using tabwalk::FocusedName;
using testsupport::DifferingPixels;
using testsupport::PressKey;
using testsupport::ServeApplication;

using Keyboard = MainWindow;

// The main window's stops in the order its areas are read: the commands over the job list,
// the list's own buttons and the list; the output folder; the profile; the preview's;
// Start and Stop; last the help menu of the caption. The skin's command buttons are held
// by their tab stops (ts...). A stop whose button or control is off is passed over.
struct TMainWalkCase {
  const char* name;
  bool selectedJob;
  std::vector<std::string> order;
};

class MainWindowWalk : public MainWindow, public testing::WithParamInterface<TMainWalkCase> {};

TEST_P(MainWindowWalk, TabAndShiftTabReachEveryCommandInTheOrderSeenAndTypeNothing) {
  if (GetParam().selectedJob) {
    AddJob("clip");
    Select({0});
  }
  CheckTabCircle(Form(), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, MainWindowWalk,
    testing::Values(
        // Without jobs the list's buttons, the profile box, Jump, Preview and Start are off.
        TMainWalkCase{"Empty",
                      false,
                      {"tsAddFiles", "tsAddFolder", "tsClearJobs", "tsSetting", "tsOption", "tsTransfer", "lvFileList",
                       "edtOutputFolder", "tsBrowse", "tsEditProfile", "tsIPodMenu", "tsStartPoint", "tsEndPoint",
                       "tsMenu"}},
        TMainWalkCase{"SelectedJob",
                      true,
                      {"tsAddFiles", "tsAddFolder", "tsClearJobs", "tsSetting", "tsOption", "tsTransfer", "tsUp",
                       "tsDown", "tsDeleteFiles", "lvFileList", "edtOutputFolder", "tsBrowse", "cbOutputProfile",
                       "tsEditProfile", "tsIPodMenu", "tsJump", "tsPreview", "tsStartPoint", "tsEndPoint", "tsGo",
                       "tsMenu"}}),
    [](const testing::TestParamInfo<TMainWalkCase>& info) { return std::string(info.param.name); });

// Space (at its release) and Enter on a focused command button run its command once each,
// as a click does; reached by Tab from the stop before it.
struct TCommandKeyCase {
  const char* stop;
  const char* action;
  bool converting = false;
};

class CommandButtonKeys : public MainWindow, public testing::WithParamInterface<TCommandKeyCase> {};

TEST_P(CommandButtonKeys, SpaceAndEnterRunTheFocusedButtonsCommand) {
  CountExecutions();
  AddJob("clip");
  Select({0});
  Form()->SetConverting(GetParam().converting);
  Form()->UpdateControls();
  auto* stop = dynamic_cast<TWinControl*>(Form()->FindComponent(GetParam().stop));
  ASSERT_NE(stop, nullptr);
  ASSERT_TRUE(stop->CanFocus());
  Form()->SelectNext(stop, false, true);
  ServeApplication(30);
  PressKey(VK_TAB);
  ASSERT_EQ(GetParam().stop, FocusedName(Form()));
  const std::string action = GetParam().action;
  PressKey(VK_SPACE);
  EXPECT_TRUE(testsupport::ServeUntil([&] { return counts_[action] >= 1; })) << "Space";
  PressKey(VK_RETURN);
  EXPECT_TRUE(testsupport::ServeUntil([&] { return counts_[action] >= 2; })) << "Enter";
  ServeApplication(30);
  EXPECT_EQ(2, counts_[action]);
  counts_.erase(action);
  for (const auto& [other, count] : counts_) EXPECT_EQ(0, count) << other;
  Form()->SetConverting(false);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, CommandButtonKeys,
    testing::Values(TCommandKeyCase{"tsAddFiles", "actAddFiles"}, TCommandKeyCase{"tsAddFolder", "actAddFolder"},
                    TCommandKeyCase{"tsClearJobs", "actClearTasks"}, TCommandKeyCase{"tsSetting", "actSetting"},
                    TCommandKeyCase{"tsOption", "actOption"}, TCommandKeyCase{"tsTransfer", "actTransfer"},
                    TCommandKeyCase{"tsUp", "actUp"}, TCommandKeyCase{"tsDeleteFiles", "actDelete"},
                    TCommandKeyCase{"tsBrowse", "actBrowse"}, TCommandKeyCase{"tsEditProfile", "actEditProfile"},
                    TCommandKeyCase{"tsJump", "actAdvance"}, TCommandKeyCase{"tsGo", "actGo"},
                    TCommandKeyCase{"tsStop", "actStop", true}),
    [](const testing::TestParamInfo<TCommandKeyCase>& info) { return std::string(info.param.stop); });

// The main window's tab stop of that name, focused.
void FocusStop(TMainForm* form, const char* name) {
  auto* stop = dynamic_cast<TWinControl*>(form->FindComponent(name));
  ASSERT_NE(stop, nullptr) << name;
  stop->SetFocus();
  ServeApplication(30);
}

// Space on the help menu's button drops its menu at the button's lower left corner.
TEST_F(Keyboard, SpaceOnTheMenuButtonDropsItsMenuBelowIt) {
  FocusStop(Form(), "tsMenu");
  PressKey(VK_SPACE);
  ASSERT_TRUE(testsupport::ServeUntil([&] { return !popups_.empty(); }));
  ServeApplication(30);
  ASSERT_EQ(1u, popups_.size());
  EXPECT_EQ(Form()->HelpPopupMenu, popups_[0].first);
  const TRect button = ObjectRect("Menu");
  RECT window{};
  GetWindowRect(Form()->Handle(), &window);
  EXPECT_EQ(window.left + button.Left, popups_[0].second.X);
  EXPECT_EQ(window.top + button.Bottom - 1, popups_[0].second.Y);
}

// The button that holds the focus shows a focus mark; it goes when Tab moves on.
TEST_F(Keyboard, TheFocusedCommandButtonShowsAMarkThatGoesWithTheFocus) {
  const TRect button = ObjectRect("Add Files");
  auto shown = [&] {
    ServeApplication(30);
    return testsupport::CaptureWindow(Form()->Handle(), button);
  };
  Form()->lvFileList->SetFocus();
  const auto unfocused = shown();
  FocusStop(Form(), "tsMenu");
  PressKey(VK_TAB);
  ASSERT_EQ("tsAddFiles", FocusedName(Form()));
  const auto focused = shown();
  // A dotted frame inside the face: every other pixel along its sides.
  EXPECT_GT(DifferingPixels(*unfocused, *focused), (button.Width() + button.Height()) / 2);
  PressKey(VK_TAB);
  const auto left = shown();
  EXPECT_EQ(0, DifferingPixels(*unfocused, *left));
}

TEST_F(Keyboard, F2AndF3OpenTheFileAndTheFolderDialogsWhereverTheFocusIsInTheWindow) {
  CountExecutions();
  AddJob("clip");
  Select({0});  // the output profile box takes the focus with a selected job
  int runs = 0;
  for (TWinControl* focus : std::initializer_list<TWinControl*>{Form()->lvFileList, Form()->edtOutputFolder,
                                                                  Form()->cbOutputProfile}) {
    SCOPED_TRACE(focus->Name().c_str());
    focus->SetFocus();
    ServeApplication(30);
    ASSERT_EQ(focus->Name().c_str(), FocusedName(Form()));
    PressKey(VK_F2);
    PressKey(VK_F3);
    ++runs;
    EXPECT_EQ(runs, counts_["actAddFiles"]);
    EXPECT_EQ(runs, counts_["actAddFolder"]);
  }
}

// In the output folder box, Delete, Ctrl+Delete and Ctrl+A edit the folder's name: the
// window's commands on those keys (remove the chosen jobs, clear the jobs, choose every
// job) are not run from it.
TEST_F(Keyboard, DeleteCtrlDeleteAndCtrlAInTheOutputFolderBoxEditItsTextAndLeaveTheJobs) {
  CountExecutions();
  AddJob("first");
  AddJob("second");
  Select({0});
  TspSkinEdit* box = Form()->edtOutputFolder;
  const AnsiString folder = box->Text();
  ASSERT_GT(folder.Length(), 1);
  box->SetFocus();
  ServeApplication(30);
  ASSERT_EQ("edtOutputFolder", FocusedName(Form()));
  box->SetSelStart(0);
  box->SetSelLength(0);
  PressKey(VK_DELETE);
  EXPECT_EQ(folder.SubString(2, folder.Length() - 1), box->Text());
  PressKey('A', TShiftState() << ssCtrl);
  EXPECT_EQ(folder.Length() - 1, box->SelLength());
  // At the end of the text Ctrl+Delete (delete to the end) leaves the name as it is.
  PressKey(VK_END);
  PressKey(VK_DELETE, TShiftState() << ssCtrl);
  EXPECT_EQ(folder.SubString(2, folder.Length() - 1), box->Text());
  EXPECT_EQ(2, Form()->JobCount());
  EXPECT_TRUE(Form()->lvFileList->IsSelected(0));
  EXPECT_FALSE(Form()->lvFileList->IsSelected(1));
  EXPECT_EQ(0, counts_["actDelete"]);
  EXPECT_EQ(0, counts_["actClearTasks"]);
  EXPECT_EQ(0, counts_["actSelectAll"]);
}

// Escape never closes the main window: after a batch whose jobs all completed, keys in the
// output folder box and Escape there leave the window and its finished list as they are.
TEST_F(Keyboard, EscapeInTheOutputFolderBoxAfterABatchLeavesTheWindowOpen) {
  AddJob("first")->State = jsCompleted;
  AddJob("second")->State = jsCompleted;
  HWND window = Form()->Handle();
  TspSkinEdit* box = Form()->edtOutputFolder;
  // The box's text is remembered as it changes: the next cases find it as it was.
  const AnsiString folder = box->Text();
  box->SetFocus();
  ServeApplication(30);
  ASSERT_EQ("edtOutputFolder", FocusedName(Form()));
  testsupport::TRecordedActions actions;
  PressKey(VK_RETURN);
  PressKey(VK_DELETE, TShiftState() << ssCtrl);
  PressKey(VK_RETURN);
  PressKey(VK_ESCAPE);
  ServeApplication(200);
  MSG pending;
  EXPECT_FALSE(PeekMessageA(&pending, window, WM_CLOSE, WM_CLOSE, PM_NOREMOVE)) << "a close waits for the window";
  ASSERT_TRUE(IsWindow(window));
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(2, Form()->JobCount());
  box->SetText(folder);
}

// Clear Jobs (Ctrl+Delete on the list) asks in the program's skinned box, with Yes and No;
// Enter answers Yes, and F2 pressed at once after it opens the file dialog.
TEST_F(Keyboard, ClearJobsAsksInTheSkinnedBoxAndTheNextKeyIsAnsweredAtOnce) {
  TExecutionCounter addFiles{&counts_, "actAddFiles"};
  Form()->actAddFiles->SetOnExecute(TNotifyEvent(&addFiles, &TExecutionCounter::Executed));
  AddJob("first");
  AddJob("second");
  Select({0});
  Form()->lvFileList->SetFocus();
  ServeApplication(30);
  std::string caption, text;
  std::vector<std::string> buttons;
  {
    TModalSequence answers({TModalSequence::Step<TspMessageForm>([&](TspMessageForm* box) {
      caption = box->Caption().c_str();
      text = box->MessageLabel->Caption().c_str();
      for (const char* name : {"Yes", "No", "OK", "Cancel"}) {
        if (box->FindComponent(name) != nullptr) buttons.push_back(name);
      }
      // Pressed as a person does; the box's own loop takes it.
      const auto scan = static_cast<BYTE>(MapVirtualKeyA(VK_RETURN, MAPVK_VK_TO_VSC));
      keybd_event(VK_RETURN, scan, 0, 0);
      keybd_event(VK_RETURN, scan, KEYEVENTF_KEYUP, 0);
      return true;
    })});
    PressKey(VK_DELETE, TShiftState() << ssCtrl);
    ASSERT_TRUE(testsupport::ServeUntil([&] { return Form()->JobCount() == 0; })) << "Enter did not answer Yes";
  }
  EXPECT_EQ("Clear Tasks", caption);
  EXPECT_EQ("All tasks will clear, Are you sure?", text);
  EXPECT_EQ((std::vector<std::string>{"Yes", "No"}), buttons);
  PressKey(VK_F2);
  EXPECT_EQ(1, counts_["actAddFiles"]);
}

// Every dialog made on its own and shown (not modally), walked by Tab and Shift+Tab.
struct TDialogCase {
  const char* name;
  std::function<TForm*()> make;
  std::vector<std::string> order;  // the tab order when it is pinned down; else every stop once
};

class DialogKeyboard : public MainWindow, public testing::WithParamInterface<TDialogCase> {};

TEST_P(DialogKeyboard, TabAndShiftTabWalkEveryStopAndTypeNothing) {
  std::unique_ptr<TForm> dialog(GetParam().make());
  dialog->Show();
  dialog->Update();
  ServeApplication(80);
  CheckTabCircle(dialog.get(), GetParam().order);
}

// The output settings dialog with a category chosen (by its radio box's name) and its
// Custom page shown or not.
TOutputSettingsForm* OutputSettingsOn(const char* category, bool custom) {
  auto* dialog = NewForm<TOutputSettingsForm>(Application);
  auto* radio = dynamic_cast<TspSkinCheckRadioBox*>(dialog->FindComponent(category));
  EXPECT_NE(radio, nullptr) << category;
  if (radio != nullptr) {
    radio->SetChecked(true);
    dialog->rb3GPClick(radio);
  }
  dialog->btnCustom->SetDown(custom);
  dialog->btnCustomClick(dialog->btnCustom);
  return dialog;
}

TOutputSettingsForm* OutputSettingsOnAvi(bool custom) { return OutputSettingsOn("rbAVI", custom); }

// The format choices in the order the shipped environment lays them along the strip.
const std::vector<std::string> kFormatChoices = {"rbAVI", "rbWMV", "rbReal", "rbMP4", "rbMPEG", "rbMOV",
                                                 "rb3GP", "rbFLV", "rbMP3", "rbWMA", "rbWAV", "rbOGG",
                                                 "rbRA",  "rbAAC", "rbAPE", "rbMPC", "rbFLAC"};

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

TConvertJob* TagJob() {
  static TConvertJob job("C:\\media\\tagged.mpg");
  job.Title = "A title";
  return &job;
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogKeyboard,
    testing::Values(
        TDialogCase{"TagEdit",
                    [] { return NewForm<TTagEditForm>(Application, TagJob()); },
                    {"edtTitle", "edtAuthor", "edtYear", "edtCopyright", "edtComment", "btnOK", "btnCancel"}},
        TDialogCase{"Option", [] { return NewForm<TOptionForm>(Application); }, {}},
        TDialogCase{"OutputSettings", [] { return OutputSettingsOnAvi(false); },
                    Joined(kFormatChoices, {"cbProfiles", "btnCustom", "chkFixAspectRatio", "chkDisableAudio",
                                            "btnOk", "btnCancel"})},
        TDialogCase{"OutputSettingsCustom", [] { return OutputSettingsOnAvi(true); }, {}},
        TDialogCase{"AddFolder", [] { return NewForm<TAddFolderForm>(Application); }, {}},
        TDialogCase{"About", [] { return NewForm<TAboutForm>(Application); }, {}},
        TDialogCase{"StopPrompt", [] { return NewForm<TStopPromptForm>(Application); }, {}},
        TDialogCase{"ProfileAdvancedSettings", [] { return NewForm<TProfileAdvancedSettingsForm>(Application); }, {}},
        TDialogCase{"EditProfile", [] { return NewForm<TEditProfileForm>(Application); }, {}},
        TDialogCase{"DeviceTransfer", [] { return NewForm<TPSPVideoTransferForm>(Application); }, {}}),
    [](const testing::TestParamInfo<TDialogCase>& info) { return std::string(info.param.name); });

// Escape closes each dialog with Cancel (2); Enter on the focused OK button confirms the
// tag dialog (1), after Tab brought the focus there from the title.
struct TCloseKeyCase {
  const char* name;
  std::function<TForm*()> make;
};

class DialogCloseKeys : public MainWindow, public testing::WithParamInterface<TCloseKeyCase> {};

TEST_P(DialogCloseKeys, EscapeAnswersCancel) {
  std::unique_ptr<TForm> dialog(GetParam().make());
  auto watch = testsupport::OnNextModal<TForm>([&](TForm* shown) {
    if (shown == dialog.get()) PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(mrCancel, dialog->ShowModal());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogCloseKeys,
    testing::Values(TCloseKeyCase{"TagEdit", [] { return NewForm<TTagEditForm>(Application, TagJob()); }},
                    TCloseKeyCase{"Option", [] { return NewForm<TOptionForm>(Application); }},
                    TCloseKeyCase{"OutputSettings", [] { return NewForm<TOutputSettingsForm>(Application); }},
                    TCloseKeyCase{"ProfileAdvancedSettings",
                                  [] { return NewForm<TProfileAdvancedSettingsForm>(Application); }}),
    [](const testing::TestParamInfo<TCloseKeyCase>& info) { return std::string(info.param.name); });

// Enter presses a dialog's default button also from a control that is no button: the
// output settings' OK, the stream choice's OK and the tag dialog's OK (from an edit and
// from the year's editable box).
struct TDefaultButtonCase {
  const char* name;
  std::function<TForm*()> make;
  const char* focused;
};

class DialogDefaultButton : public MainWindow, public testing::WithParamInterface<TDefaultButtonCase> {};

TEST_P(DialogDefaultButton, EnterPressesItFromAnotherControl) {
  std::unique_ptr<TForm> dialog(GetParam().make());
  std::string focused;
  auto watch = testsupport::OnNextModal<TForm>([&](TForm* shown) {
    if (shown != dialog.get()) return;
    static_cast<TWinControl*>(dialog->FindComponent(GetParam().focused))->SetFocus();
    ServeApplication(30);
    focused = FocusedName(dialog.get());
    PressKey(VK_RETURN);
    ServeApplication(30);
    // A dialog the key left open is closed, so that the case ends.
    if (dialog->ModalResult() == mrNone) dialog->SetModalResult(mrCancel);
  });
  EXPECT_EQ(mrOk, dialog->ShowModal());
  EXPECT_EQ(GetParam().focused, focused);
}

const TVideoInfoReader* ProbedReader() {
  static TConvertJob job(ExecutableFolder() + "test-media\\bars_mpeg4_mp3.avi");
  static const bool probed = job.Probe();
  EXPECT_TRUE(probed);
  return &job.Reader;
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogDefaultButton,
    testing::Values(
        TDefaultButtonCase{"OutputSettings", [] { return NewForm<TOutputSettingsForm>(Application); }, "cbProfiles"},
        TDefaultButtonCase{"SelectStream", [] { return NewForm<TSelectStreamForm>(Application, ProbedReader()); },
                           "cbAudioStream"},
        TDefaultButtonCase{"TagEditTitle", [] { return NewForm<TTagEditForm>(Application, TagJob()); }, "edtTitle"},
        TDefaultButtonCase{"TagEditYear", [] { return NewForm<TTagEditForm>(Application, TagJob()); }, "edtYear"},
        TDefaultButtonCase{"TagEditComment", [] { return NewForm<TTagEditForm>(Application, TagJob()); },
                           "edtComment"}),
    [](const testing::TestParamInfo<TDefaultButtonCase>& info) { return std::string(info.param.name); });

// What keys typed into the main window would change: its jobs in their order, each one's
// profile and output, the selection, the profile box and the output folder box.
std::vector<std::string> MainWindowState(TMainForm* form) {
  std::vector<std::string> state;
  for (int i = 0; i < form->JobCount(); ++i) {
    const TConvertJob* job = form->Job(i);
    const void* profile = job->GetProfile();
    state.push_back(std::to_string(reinterpret_cast<uintptr_t>(job)) + " profile " +
                    std::to_string(reinterpret_cast<uintptr_t>(profile)) + " to " + job->GivenPath.c_str() +
                    (form->lvFileList->IsSelected(i) ? " selected" : ""));
  }
  state.push_back("profile box " + std::to_string(form->cbOutputProfile->ItemIndex()));
  state.push_back(std::string("output folder ") + form->edtOutputFolder->Text().c_str());
  return state;
}

// A dialog the main window opens modally by one of its commands, with the jobs it needs
// selected.
struct TModalKeysCase {
  const char* name;
  void (TMainForm::*command)(TObject*);
  std::vector<int> selected;
};

class ModalDialogKeys : public MainWindow, public testing::WithParamInterface<TModalKeysCase> {};

// While the dialog is up no key reaches the main window behind it: not the keys typed
// into the dialog, nor those typed after the main window was brought to the front (the
// system lets a window come forward; it takes the focus back to its control that had it:
// the job list, the profile box or the output folder box). There Down, Delete, Ctrl+A and
// letters would move, delete and select jobs, pick another profile and type into the
// folder; the main window stays as it was.
TEST_P(ModalDialogKeys, NoKeyReachesTheMainWindowBehindIt) {
  testsupport::TRecordedActions actions;
  AddJob("first", 0);
  AddJob("second", 0);
  AddJob("third", 0);
  for (TWinControl* target :
       std::vector<TWinControl*>{Form()->lvFileList, Form()->cbOutputProfile, Form()->edtOutputFolder}) {
    SCOPED_TRACE(target->Name().c_str());
    for (int i = 0; i < Form()->JobCount(); ++i) Form()->lvFileList->SetSelected(i, false);
    for (int row : GetParam().selected) Form()->lvFileList->SetSelected(row, true);
    Form()->UpdateControls();
    target->SetFocus();
    ServeApplication(30);
    const std::vector<std::string> before = MainWindowState(Form());
    bool focusInMain = false;
    std::string keyTarget;
    auto watch = testsupport::OnNextModal<TForm>([&](TForm* dialog) {
      PressKey(VK_DOWN);
      PressKey('A', TShiftState() << ssCtrl);
      testsupport::TypeText("zq");
      SetForegroundWindow(Form()->Handle());
      ServeApplication(30);
      focusInMain = GetAncestor(GetFocus(), GA_ROOT) == Form()->Handle();
      keyTarget = testsupport::KeyTarget();
      PressKey(VK_DOWN);
      PressKey(VK_DELETE);
      PressKey('A', TShiftState() << ssCtrl);
      testsupport::TypeText("zq");
      dialog->SetModalResult(mrCancel);
    });
    (Form()->*GetParam().command)(nullptr);
    watch.reset();
    ServeApplication(30);
    // The keys went to the main window (else the case shows nothing).
    EXPECT_TRUE(focusInMain) << "keys went to: " << keyTarget;
    EXPECT_EQ(before, MainWindowState(Form())) << "keys went to: " << keyTarget;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ModalDialogKeys,
    testing::Values(TModalKeysCase{"EditMetadata", &TMainForm::actEditTitleInfoExecute, {0}},
                    TModalKeysCase{"Options", &TMainForm::actOptionExecute, {0}},
                    TModalKeysCase{"AddFolder", &TMainForm::actAddFolderExecute, {0}},
                    TModalKeysCase{"OutputSettings", &TMainForm::actSettingExecute, {0, 1}},
                    TModalKeysCase{"EditProfile", &TMainForm::actEditProfileExecute, {0}},
                    TModalKeysCase{"About", &TMainForm::actAboutExecute, {0}},
                    TModalKeysCase{"DeviceTransfer", &TMainForm::actTransferExecute, {0}}),
    [](const testing::TestParamInfo<TModalKeysCase>& info) { return std::string(info.param.name); });

// The arrow keys move the focus within a radio group, and Space picks the focused button.
TEST_F(Keyboard, ArrowsMoveWithinTheOptionsRadioGroupAndSpacePicks) {
  std::unique_ptr<TOptionForm> dialog(testsupport::ShowForm<TOptionForm>(Application));
  dialog->cbSelectByUser->SetFocus();
  ServeApplication(30);
  PressKey(VK_LEFT);
  EXPECT_EQ("cbFirstStream", FocusedName(dialog.get()));
  PressKey(VK_SPACE);
  EXPECT_TRUE(dialog->cbFirstStream->Checked());
  EXPECT_FALSE(dialog->cbSelectByUser->Checked());
  PressKey(VK_RIGHT);
  EXPECT_EQ("cbSelectByUser", FocusedName(dialog.get()));
}

TEST_F(Keyboard, TabToOkAndEnterConfirmTheTagDialogWithTheTypedTitle) {
  std::unique_ptr<TTagEditForm> dialog(NewForm<TTagEditForm>(Application, TagJob()));
  auto watch = testsupport::OnNextModal<TForm>([&](TForm* shown) {
    if (shown != dialog.get()) return;
    dialog->edtTitle->SetFocus();
    PressKey('A', {ssCtrl});
    testsupport::TypeText("New title");
    for (const char* stop : {"edtAuthor", "edtYear", "edtCopyright", "edtComment", "btnOK"}) {
      PressKey(VK_TAB);
      EXPECT_EQ(stop, FocusedName(dialog.get()));
    }
    PressKey(VK_RETURN);
  });
  EXPECT_EQ(mrOk, dialog->ShowModal());
  EXPECT_EQ("New title", std::string(dialog->edtTitle->Text().c_str()));
}

// Tab and Shift+Tab along the category strip: each format choice reached shows whole in
// the strip, the last ones (beyond its first view) included, and so does each on the walk
// back to the first.
TEST_F(Keyboard, EachFormatChoiceTheTabReachesIsScrolledWholeIntoView) {
  std::unique_ptr<TOutputSettingsForm> dialog(OutputSettingsOnAvi(false));
  dialog->Show();
  ServeApplication(80);
  TspSkinScrollPanel* strip = dialog->IconsPanel;
  auto expectWholeInView = [&](const std::string& name) {
    auto* focused = dialog->ActiveControl();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(name, FocusedName(dialog.get()));
    RECT bounds;
    GetWindowRect(focused->Handle(), &bounds);
    MapWindowPoints(nullptr, strip->Handle(), reinterpret_cast<POINT*>(&bounds), 2);
    EXPECT_TRUE(bounds.left >= 0 && bounds.right <= strip->ClientWidth())
        << name << " at " << bounds.left << ".." << bounds.right << " in a strip " << strip->ClientWidth() << " wide";
  };
  dialog->rbAVI->SetFocus();
  ServeApplication(30);
  for (size_t i = 1; i < kFormatChoices.size(); ++i) {
    PressKey(VK_TAB);
    expectWholeInView(kFormatChoices[i]);
  }
  EXPECT_GT(strip->Position(), 0) << "the last choice lies beyond the strip's first view";
  for (size_t i = kFormatChoices.size() - 1; i > 0; --i) {
    PressKey(VK_TAB, {ssShift});
    expectWholeInView(kFormatChoices[i - 1]);
  }
}

// The format row is a radio group: Left and Right move to the next format and choose it.
TEST_F(Keyboard, ArrowsInTheFormatRowChooseTheFormatTheyMoveTo) {
  std::unique_ptr<TOutputSettingsForm> dialog(OutputSettingsOnAvi(false));
  dialog->Show();
  ServeApplication(80);
  dialog->rbAVI->SetFocus();
  ServeApplication(30);
  PressKey(VK_RIGHT);
  EXPECT_EQ("rbWMV", FocusedName(dialog.get()));
  EXPECT_TRUE(dialog->rbWMV->Checked());
  EXPECT_FALSE(dialog->rbAVI->Checked());
  PressKey(VK_LEFT);
  EXPECT_EQ("rbAVI", FocusedName(dialog.get()));
  EXPECT_TRUE(dialog->rbAVI->Checked());
  EXPECT_FALSE(dialog->rbWMV->Checked());
}

// The Custom button is reached by Tab from the profile box; Space and Enter toggle it and
// its page as a click does, and Enter on it does not press the dialog's default OK.
TEST_F(Keyboard, TabReachesCustomAndSpaceOrEnterTogglesItsPage) {
  std::unique_ptr<TOutputSettingsForm> dialog(OutputSettingsOnAvi(false));
  dialog->Show();
  ServeApplication(80);
  dialog->cbProfiles->SetFocus();
  ServeApplication(30);
  PressKey(VK_TAB);
  ASSERT_EQ("btnCustom", FocusedName(dialog.get()));
  for (WORD key : {VK_SPACE, VK_RETURN, VK_RETURN, VK_SPACE}) {
    const bool wasDown = dialog->btnCustom->Down();
    PressKey(key);
    EXPECT_NE(wasDown, dialog->btnCustom->Down()) << "key " << key;
    EXPECT_EQ(dialog->btnCustom->Down(), dialog->VideoPanel->Visible()) << "key " << key;
    EXPECT_EQ(dialog->btnCustom->Down(), dialog->ShowCustom) << "key " << key;
  }
  EXPECT_EQ(mrNone, dialog->ModalResult());
}

// The control of that name anywhere inside `parent`, or null.
TWinControl* FindControlNamed(TWinControl* parent, const char* name) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    auto* control = dynamic_cast<TWinControl*>(parent->Controls(i));
    if (control == nullptr) continue;
    if (control->Name() == name) return control;
    if (TWinControl* inside = FindControlNamed(control, name)) return inside;
  }
  return nullptr;
}

// On each video format's Custom page the codec's "M" (more settings) button is reached
// right after the control beside it, not first of the page.
struct TMoreSettingsCase {
  const char* category;
  const char* beside;
  const char* button;
};

class CustomPageKeyboard : public MainWindow, public testing::WithParamInterface<TMoreSettingsCase> {};

TEST_P(CustomPageKeyboard, TheMoreSettingsButtonFollowsTheControlBesideIt) {
  std::unique_ptr<TOutputSettingsForm> dialog(OutputSettingsOn(GetParam().category, true));
  dialog->Show();
  dialog->Update();
  ServeApplication(80);
  TWinControl* beside = FindControlNamed(dialog.get(), GetParam().beside);
  ASSERT_NE(beside, nullptr) << GetParam().beside;
  ASSERT_TRUE(beside->CanFocus()) << GetParam().beside;
  beside->SetFocus();
  ServeApplication(30);
  PressKey(VK_TAB);
  EXPECT_EQ(GetParam().button, FocusedName(dialog.get()));
  PressKey(VK_TAB, {ssShift});
  EXPECT_EQ(GetParam().beside, FocusedName(dialog.get()));
}

INSTANTIATE_TEST_SUITE_P(
    OutputSettings, CustomPageKeyboard,
    testing::Values(TMoreSettingsCase{"rbAVI", "cbAVIVideoCodec", "btnAVIConfig"},
                    TMoreSettingsCase{"rbWMV", "cbWMVVersion", "btnWMVConfig"},
                    TMoreSettingsCase{"rbReal", "cbRealVideoCodec", "btnRealConfig"},
                    TMoreSettingsCase{"rbMP4", "cbMP4VideoCodec", "btnMP4Config"},
                    TMoreSettingsCase{"rbMPEG", "rbMPEG2", "btnMPEGConfig"},
                    TMoreSettingsCase{"rbMOV", "cbMOVVideoCodec", "btnMOVConfig"},
                    TMoreSettingsCase{"rb3GP", "cb3GPVideoCodec", "btn3GPConfig"},
                    TMoreSettingsCase{"rbFLV", "cbFLVVideoCodec", "btnFLVConfig"}),
    [](const testing::TestParamInfo<TMoreSettingsCase>& info) { return std::string(info.param.category); });

}  // namespace
