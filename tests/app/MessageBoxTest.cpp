// The program's skinned message box in place of the system's: every button set and
// default button of the system's box answered by real keys and clicks as the system's
// box answers them; the system's plain box only while the skin problems are reported,
// however that report ends; and Help Topics (F1) without the help file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "app/Skinpieces.h"
#include "classlib/runtime/Exceptions.h"
#include "classlib/runtime/FileUtils.h"
#include "classlib/runtime/SystemActions.h"
#include "import_hook.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/form/Formskinner.h"
#include "skin/form/Formskinner_Objects.h"
#include "skin/form/Skinmessage.h"

namespace {

using testsupport::PressKey;
using Boxes = MainWindow;

// The answer of a box that took the way to no answer and stayed open.
constexpr int kStaysOpen = -1;

// The box's own close control in its caption, clicked as a user does.
void ClickCloseControl(TspMessageForm* box) {
  for (const auto& object : box->FormSkinner()->ObjectList) {
    auto* button = dynamic_cast<TspSkinStdButtonObject*>(object.get());
    if (button == nullptr || button->Command != cmClose) continue;
    RECT frame{};
    GetWindowRect(box->Handle(), &frame);
    const TRect& r = button->ObjectRect;
    POINT at{frame.left + (r.Left + r.Right) / 2, frame.top + (r.Top + r.Bottom) / 2};
    ScreenToClient(box->Handle(), &at);
    testsupport::Click(box->Handle(), at.x, at.y);
    return;
  }
  ADD_FAILURE() << "the box has no close control";
}

void ClickButton(TspMessageForm* box, const char* name) {
  auto* button = dynamic_cast<TspSkinButton*>(box->FindComponent(name));
  if (button == nullptr) {
    ADD_FAILURE() << "the box has no button " << name;
    return;
  }
  testsupport::Click(button, button->Width() / 2, button->Height() / 2);
}

struct TWay {
  const char* name;
  std::function<void(TspMessageForm*)> take;
};

TWay Key(const char* name, WORD key, TShiftState shift = {}) {
  return {name, [key, shift](TspMessageForm*) { PressKey(key, shift); }};
}
TWay Clicking(const char* button) {
  return {button, [button](TspMessageForm* box) { ClickButton(box, button); }};
}

// The system's message box standing in for itself: counted, answered at once.
int g_platformBoxes = 0;
int WINAPI CountingMessageBoxA(HWND, LPCSTR, LPCSTR, UINT) {
  ++g_platformBoxes;
  return IDOK;
}

const TWay kEnter = Key("Enter", VK_RETURN);
const TWay kEsc = Key("Esc", VK_ESCAPE);
const TWay kClose = {"close control", ClickCloseControl};

}  // namespace

// The expected answers are the system's documented ones: Esc and the close answer Cancel
// where the box has a Cancel button, OK on a box of OK alone, and nothing on Yes/No and
// Abort/Retry/Ignore (whose close the system disables); Enter presses the default button
// (MB_DEFBUTTONn, the first one past the buttons there are); a button's access letter
// presses it, with Alt or without.
TEST_F(Boxes, EveryButtonSetAnswersEachKeyAndButtonAsTheSystemsBoxDoes) {
  const struct {
    unsigned flags;
    TWay way;
    int answer;
  } cases[] = {
      {MB_OK, kEnter, IDOK},
      {MB_OK, kEsc, IDOK},
      {MB_OK, kClose, IDOK},
      {MB_OKCANCEL, kEnter, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, kEnter, IDCANCEL},
      {MB_OKCANCEL, kEsc, IDCANCEL},
      {MB_OKCANCEL, kClose, IDCANCEL},
      {MB_OKCANCEL | MB_DEFBUTTON2, Clicking("OK"), IDOK},
      {MB_YESNO | MB_ICONQUESTION, kEnter, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, kEnter, IDNO},
      {MB_YESNO | MB_DEFBUTTON3, kEnter, IDYES},
      {MB_YESNO, kEsc, kStaysOpen},
      {MB_YESNO, kClose, kStaysOpen},
      {MB_YESNO, Key("Y", 'Y'), IDYES},
      {MB_YESNO, Key("N", 'N'), IDNO},
      {MB_YESNO, Key("Alt+N", 'N', TShiftState() << ssAlt), IDNO},
      {MB_YESNO, Clicking("No"), IDNO},
      {MB_YESNOCANCEL, kEnter, IDYES},
      {MB_YESNOCANCEL | MB_DEFBUTTON2, kEnter, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, kEnter, IDCANCEL},
      {MB_YESNOCANCEL, kEsc, IDCANCEL},
      {MB_YESNOCANCEL, kClose, IDCANCEL},
      {MB_YESNOCANCEL, Key("N", 'N'), IDNO},
      {MB_RETRYCANCEL, kEnter, IDRETRY},
      {MB_RETRYCANCEL | MB_DEFBUTTON2, kEnter, IDCANCEL},
      {MB_RETRYCANCEL, kEsc, IDCANCEL},
      {MB_RETRYCANCEL, kClose, IDCANCEL},
      {MB_RETRYCANCEL | MB_DEFBUTTON2, Key("R", 'R'), IDRETRY},
      {MB_ABORTRETRYIGNORE, kEnter, IDABORT},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, kEnter, IDRETRY},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, kEnter, IDIGNORE},
      {MB_ABORTRETRYIGNORE, kEsc, kStaysOpen},
      {MB_ABORTRETRYIGNORE, kClose, kStaysOpen},
      {MB_ABORTRETRYIGNORE, Key("I", 'I'), IDIGNORE},
      {MB_ABORTRETRYIGNORE, Key("A", 'A'), IDABORT},
      {MB_CANCELTRYCONTINUE, kEnter, IDCANCEL},
      {MB_CANCELTRYCONTINUE | MB_DEFBUTTON2, kEnter, IDTRYAGAIN},
      {MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, kEnter, IDCONTINUE},
      {MB_CANCELTRYCONTINUE, kEsc, IDCANCEL},
      {MB_CANCELTRYCONTINUE, kClose, IDCANCEL},
      {MB_CANCELTRYCONTINUE, Key("T", 'T'), IDTRYAGAIN},
      {MB_CANCELTRYCONTINUE, Key("C", 'C'), IDCONTINUE},
      {MB_CANCELTRYCONTINUE, Clicking("Continue"), IDCONTINUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.flags << ", " << c.way.name);
    bool skinned = false;
    int answer = 0;
    {
      TModalSequence answers({
          // Real keys go to the box once it is in front with the focus on its first control.
          TModalSequence::Step<TspMessageForm>([&](TspMessageForm* box) {
            SetForegroundWindow(box->Handle());
            TWinControl* first = box->ActiveControl();
            if (GetForegroundWindow() != box->Handle() || first == nullptr || GetFocus() != first->Handle())
              return false;
            skinned = true;
            c.way.take(box);
            return true;
          }),
          // Still shown after the way was taken (a refused close ends the modal loop's
          // turn first): the box gave no answer.
          TModalSequence::Step<TspMessageForm>(
              [](TspMessageForm* box) {
                box->SetModalResult(kStaysOpen);
                return true;
              },
              true),
      });
      answer = ShowMessageBox("Go on?", "Converter", c.flags);
    }
    EXPECT_TRUE(skinned);
    EXPECT_EQ(c.answer, answer);
  }
}

// The skin problems' report shows in the system's box; when the report fails (here its box
// throws), the boxes after it are the program's own again.
TEST_F(Boxes, AFailedSkinReportLeavesTheProgramsOwnBoxInPlace) {
  NoteSkinProblem("The skin file X is damaged.");
  TSystemActionHandlers failing;
  failing.MessageBox = [](const TMessageBoxRequest&) -> int { throw Exception("The box cannot be shown."); };
  const TSystemActionHandlers before = SetSystemActionHandlers(failing);
  EXPECT_THROW(ResourceForm->ReportSkinProblems(), Exception);
  SetSystemActionHandlers(before);

  // The system's box, were it asked for, answers at once.
  g_platformBoxes = 0;
  const testsupport::TImportHook platform("user32.dll", "MessageBoxA", reinterpret_cast<void*>(&CountingMessageBoxA));
  ASSERT_TRUE(platform.Hooked());
  std::string shown;
  int answer = 0;
  {
    TModalSequence answers({TModalSequence::Step<TspMessageForm>([&](TspMessageForm* box) {
      shown = box->MessageLabel->Caption().c_str();
      box->SetModalResult(mrNo);
      return true;
    })});
    answer = ShowMessageBox("Go on?", "Converter", MB_YESNO);
  }
  EXPECT_EQ(0, g_platformBoxes);
  EXPECT_EQ("Go on?", shown);
  EXPECT_EQ(IDNO, answer);
}

// No help file is shipped: F1 names the file the environment gives, in full, in the
// program's box, and asks the system to open nothing.
TEST_F(Boxes, F1WithoutTheHelpFileNamesItInTheProgramsBoxAndOpensNothing) {
  const AnsiString help = ExpandFileName(ExecutableFolder() + EnvLoader.HelpFile);
  ASSERT_FALSE(FileExists(help));
  ASSERT_NE(0, ExtractFileDrive(help).Length());
  testsupport::TRecordedActions recorded;
  Form()->lvFileList->SetFocus();
  testsupport::ServeApplication(30);
  std::string caption, text;
  {
    TModalSequence answers({TModalSequence::Step<TspMessageForm>([&](TspMessageForm* box) {
      caption = box->Caption().c_str();
      text = box->MessageLabel->Caption().c_str();
      box->SetModalResult(mrOk);
      return true;
    })});
    PressKey(VK_F1);
  }
  EXPECT_EQ(EnvLoader.ApplicationName.c_str(), caption);
  EXPECT_EQ(("The help file " + help + " does not exist.").c_str(), text);
  EXPECT_TRUE(recorded.Lines().empty());
}
