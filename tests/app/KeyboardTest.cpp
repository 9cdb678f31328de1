// The windows by keyboard, through real input: Tab and Shift+Tab walk the tab order of the
// main window and of every dialog and never type into an edit, and the job list's
// context-menu keys F2 and F3 run their items wherever the focus is in the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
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

namespace {

using testsupport::PressKey;
using testsupport::ServeApplication;

// The nearest named control holding `control` (a combo box's edit counts as the combo box).
std::string NamedHolder(TWinControl* control) {
  while (control != nullptr && control->Name().IsEmpty()) control = control->Parent();
  return control != nullptr ? control->Name().c_str() : std::string("(none)");
}

// The names of the windowed controls a user reaches by Tab (focusable tab stops), each
// once, named as NamedHolder names them.
void CollectTabStops(TWinControl* parent, std::vector<std::string>& names) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    auto* control = dynamic_cast<TWinControl*>(parent->Controls(i));
    if (control == nullptr) continue;
    const std::string name = NamedHolder(control);
    const bool stop = control->CanFocus() && control->TabStop();
    if (stop && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    CollectTabStops(control, names);
  }
}

std::vector<std::string> TabStops(TWinControl* form) {
  std::vector<std::string> names;
  CollectTabStops(form, names);
  return names;
}

std::string FocusedName(TCustomForm* form) { return NamedHolder(form->ActiveControl()); }

// Every text a control of the form shows, by control name.
std::map<std::string, std::string> Texts(TWinControl* parent) {
  std::map<std::string, std::string> texts;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    auto* control = dynamic_cast<TWinControl*>(parent->Controls(i));
    if (control == nullptr) continue;
    texts[control->Name().c_str()] = control->Text().c_str();
    texts.merge(Texts(control));
  }
  return texts;
}

// Presses Tab (Shift+Tab when `back`) until the focus comes back to where it started, at
// most `limit` times; the controls focused on the way, the first one last.
std::vector<std::string> Walk(TCustomForm* form, bool back, size_t limit) {
  const std::string first = FocusedName(form);
  std::vector<std::string> visited;
  while (visited.size() < limit) {
    PressKey(VK_TAB, back ? TShiftState{ssShift} : TShiftState{});
    visited.push_back(FocusedName(form));
    if (visited.back() == first) break;
  }
  return visited;
}

// The walk forward from the first tab stop visits every tab stop once and returns; the
// walk back is the same circle the other way round; no text of the form changed.
void CheckTabCircle(TCustomForm* form, const std::vector<std::string>& expected) {
  const std::vector<std::string> stops = TabStops(form);
  ASSERT_FALSE(stops.empty());
  const std::string first = expected.empty() ? stops.front() : expected.front();
  static_cast<TWinControl*>(form->FindComponent(first.c_str()))->SetFocus();
  ServeApplication(30);
  const auto texts = Texts(form);
  std::vector<std::string> forward = Walk(form, false, stops.size() + 2);
  if (!expected.empty()) {
    std::vector<std::string> expectedCircle(expected.begin() + 1, expected.end());
    expectedCircle.push_back(expected.front());
    EXPECT_EQ(expectedCircle, forward);
  }
  std::vector<std::string> sortedForward = forward;
  std::sort(sortedForward.begin(), sortedForward.end());
  std::vector<std::string> sortedStops = stops;
  std::sort(sortedStops.begin(), sortedStops.end());
  EXPECT_EQ(sortedStops, sortedForward) << "every tab stop once";
  std::vector<std::string> backward = Walk(form, true, stops.size() + 2);
  std::vector<std::string> reversed(forward.rbegin() + 1, forward.rend());
  reversed.push_back(forward.back());
  EXPECT_EQ(reversed, backward);
  EXPECT_EQ(texts, Texts(form)) << "a Tab reached an edit";
}

using Keyboard = MainWindow;

TEST_F(Keyboard, TabAndShiftTabWalkTheMainWindowAndTypeNothing) {
  Form()->edtOutputFolder->SetFocus();
  ServeApplication(30);
  // The output profile box waits for a selected job.
  CheckTabCircle(Form(), {"edtOutputFolder", "lvFileList"});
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
        TDialogCase{"OutputSettings", [] { return NewForm<TOutputSettingsForm>(Application); }, {}},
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
// output settings' OK and the stream choice's OK.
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
                           "cbAudioStream"}),
    [](const testing::TestParamInfo<TDefaultButtonCase>& info) { return std::string(info.param.name); });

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

}  // namespace
