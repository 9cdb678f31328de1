// The message chain: handlers by number, WindowProc hooks, reflection, exceptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "WindowingFixtures.h"
#include "classlib/runtime/Exceptions.h"
#include "classlib/windowing/Button.h"
#include "classlib/windowing/Screen.h"
#include "classlib/windowing/Timer.h"
#include "classlib/windowing/WindowBinding.h"

namespace {

constexpr UINT kThrow = WM_USER + 10;
constexpr UINT kAbort = WM_USER + 11;
constexpr UINT kNote = WM_USER + 12;
constexpr UINT kChain = WM_USER + 13;
constexpr int kChainLength = 5;

// Answers CM_CANCELMODE with 100 + its lParam, throws on kThrow, aborts on kAbort and
// counts kNote. kChain is counted and posted again, up to kChainLength times.
class TProbe : public TCustomControl {
  CLASSLIB_CLASS(TProbe, TCustomControl)
 public:
  explicit TProbe(TComponent* owner) : TCustomControl(owner) {}
  int notes = 0;
  int chained = 0;
  std::vector<UINT> handled;
  void Dispatch(TMessage& message) override {
    switch (message.Msg) {
      case CM_CANCELMODE:
        handled.push_back(message.Msg);
        message.Result = 100 + message.LParam;
        return;
      case kThrow:
        throw Exception("thrown in a handler");
      case kAbort:
        Abort();
      case kNote:
        ++notes;
        return;
      case kChain:
        if (++chained < kChainLength) PostMessageA(Handle(), kChain, 0, 0);
        return;
      default:
        TCustomControl::Dispatch(message);
    }
  }
};

class MessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm>(nullptr, CreateNew);
    form->SetBounds(0, 0, 200, 150);
    probe = new TProbe(form.get());
    probe->SetBounds(5, 5, 50, 50);
    probe->SetParent(form.get());
    form->HandleNeeded();
    Application->OnException = TExceptionEvent(this, &MessagesTest::Caught);
  }
  void TearDown() override { Application->OnException = nullptr; }
  void Caught(TObject*, const std::exception_ptr& error) { caught.push_back(ExceptionMessage(error).c_str()); }

  std::unique_ptr<TForm> form;
  TProbe* probe = nullptr;
  std::vector<std::string> caught;
};

TEST_F(MessagesTest, ControlMessageHandlerAnswersPerformAndSendMessageAlike) {
  EXPECT_EQ(probe->Perform(CM_CANCELMODE, 0, 7), 107);
  EXPECT_EQ(SendMessageA(probe->Handle(), CM_CANCELMODE, 0, 8), 108);
  EXPECT_EQ(probe->handled.size(), 2u);
  EXPECT_EQ(CM_CANCELMODE, 45060u);
}

TEST_F(MessagesTest, ReplacedWindowProcSeesEveryMessageFirstAndRestoringRestores) {
  std::vector<std::string> log;
  {
    TMessageSpy spy(probe, "spy", {CM_CANCELMODE, WM_SIZE, kNote}, &log);
    probe->Perform(CM_CANCELMODE);
    probe->SetBounds(5, 5, 60, 60);  // WM_SIZE from the system
    SendMessageA(probe->Handle(), kNote, 0, 0);
    EXPECT_EQ(probe->notes, 1);
  }
  const std::vector<std::string> expected{"spy:" + std::to_string(CM_CANCELMODE), "spy:" + std::to_string(WM_SIZE),
                                          "spy:" + std::to_string(kNote)};
  EXPECT_EQ(log, expected);
  probe->Perform(CM_CANCELMODE);
  SendMessageA(probe->Handle(), kNote, 0, 0);
  EXPECT_EQ(log.size(), 3u);
  EXPECT_EQ(probe->notes, 2);
  EXPECT_EQ(probe->handled.size(), 2u);
}

TEST_F(MessagesTest, ButtonWrapperGetsReflectedCommandOnClick) {
  auto* button = new TButton(form.get());
  button->SetParent(form.get());
  button->SetCaption("&Open");
  std::vector<std::string> log;
  TMessageSpy spy(button, "button", {CN_COMMAND}, &log);
  class TClickCounter : public TObject {
   public:
    int count = 0;
    void Clicked(TObject*) { ++count; }
  } clickCounter;
  button->OnClick = TNotifyEvent(&clickCounter, &TClickCounter::Clicked);
  SendMessageA(button->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(log, std::vector<std::string>{"button:48401"});
  EXPECT_EQ(clickCounter.count, 1);
  EXPECT_EQ(WindowClassName(button->Handle()), "TButton");
  EXPECT_EQ(WindowText(button->Handle()), "&Open");
}

TEST_F(MessagesTest, ExceptionInAHandlerReachesHandleExceptionAndTheLoopGoesOn) {
  PostMessageA(probe->Handle(), kThrow, 0, 0);
  PostMessageA(probe->Handle(), kAbort, 0, 0);
  PostMessageA(probe->Handle(), kNote, 0, 0);
  Application->ProcessMessages();
  EXPECT_EQ(caught, std::vector<std::string>{"thrown in a handler"});  // EAbort stays silent
  EXPECT_EQ(probe->notes, 1);
}

// A pass serves what waits and what its handlers post in turn (a step that posts the next),
// but one timer's tick: a handler that lets the waiting messages through (a timer's, on a
// busy machine) must get back while its timers keep falling due.
TEST_F(MessagesTest, APassServesThePostedMessagesInTurnAndOneTimerTick) {
  PostMessageA(probe->Handle(), kChain, 0, 0);
  for (int i = 0; i < 3; ++i) PostMessageA(probe->Handle(), kNote, 0, 0);
  Application->ProcessMessages();
  EXPECT_EQ(3, probe->notes);
  EXPECT_EQ(kChainLength, probe->chained);

  // A tick's handler outlasts the timer's interval (the system's least, 10 ms): the timer is
  // due again whenever the queue is looked at.
  struct TSlowTicks : public TObject {
    TTimer timer{nullptr};
    int ticks = 0;
    void Tick(TObject*) {
      if (++ticks == 20) timer.SetEnabled(false);
      Sleep(30);
    }
  } slow;
  slow.timer.SetInterval(1);
  slow.timer.OnTimer = TNotifyEvent(&slow, &TSlowTicks::Tick);
  // The first tick waits in the queue before the pass begins (a loaded machine posts it late).
  MSG due{};
  for (int waited = 0; !PeekMessageA(&due, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE) && waited < 10000; waited += 5)
    Sleep(5);
  ASSERT_EQ(static_cast<UINT>(WM_TIMER), due.message) << "the timer never fell due";
  Application->ProcessMessages();
  EXPECT_EQ(1, slow.ticks) << "a timer that falls due faster than its handler ends";
}

// The message-only utility windows of the calling thread.
int UtilityWindowsOfThisThread() {
  int count = 0;
  for (HWND window = nullptr; (window = FindWindowExA(HWND_MESSAGE, window, "ClasslibUtilityWindow", nullptr));) {
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) ++count;
  }
  return count;
}

// A skinned form has several timers: the timers of a thread share one window, each still
// ticks its own handler, and a handler may free its timer, the window going with the last.
TEST_F(MessagesTest, TheTimersOfAThreadShareOneWindowAndEachTicksItsOwnHandler) {
  const int before = UtilityWindowsOfThisThread();
  struct TTicks : public TObject {
    std::unique_ptr<TTimer> timers[3];
    int ticks[3] = {};
    void Tick(TObject* sender) {
      for (int i = 0; i < 3; ++i) {
        if (timers[i].get() != sender) continue;
        ++ticks[i];
        if (i == 2) timers[i].reset();  // frees the timer from its own handler
        else timers[i]->SetEnabled(false);
      }
    }
  } owner;
  for (auto& timer : owner.timers) {
    timer = std::make_unique<TTimer>(nullptr);
    timer->SetInterval(1);
    timer->OnTimer = TNotifyEvent(&owner, &TTicks::Tick);
  }
  EXPECT_LE(UtilityWindowsOfThisThread(), before + 1);
  const DWORD start = GetTickCount();
  auto allTicked = [&] { return owner.ticks[0] > 0 && owner.ticks[1] > 0 && owner.ticks[2] > 0; };
  while (!allTicked() && GetTickCount() - start < 20000) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    Application->ProcessMessages();
  }
  ASSERT_TRUE(allTicked());
  EXPECT_EQ(nullptr, owner.timers[2]);
  Sleep(20);
  Application->ProcessMessages();
  EXPECT_EQ((std::vector<int>{1, 1, 1}), (std::vector<int>{owner.ticks[0], owner.ticks[1], owner.ticks[2]}))
      << "a stopped or freed timer ticks no more";
  owner.timers[0].reset();
  owner.timers[1].reset();
  EXPECT_EQ(before, UtilityWindowsOfThisThread());

  // The thread's only timer frees itself in its handler: the window goes from under the
  // tick that is being served.
  struct TLone : public TObject {
    std::unique_ptr<TTimer> timer = std::make_unique<TTimer>(nullptr);
    void Tick(TObject*) { timer.reset(); }
  } lone;
  lone.timer->SetInterval(1);
  lone.timer->OnTimer = TNotifyEvent(&lone, &TLone::Tick);
  const DWORD loneStart = GetTickCount();
  while (lone.timer != nullptr && GetTickCount() - loneStart < 20000) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    Application->ProcessMessages();
  }
  EXPECT_EQ(nullptr, lone.timer);
  EXPECT_EQ(before, UtilityWindowsOfThisThread());
}

// A timer's handler that serves the waiting messages while its timer falls due again (a
// preview's, on a busy machine) runs to its end before the next tick enters it.
TEST_F(MessagesTest, ATimerHandlerServingMessagesIsNotEnteredAgain) {
  struct TServingTicks : public TObject {
    TTimer timer{nullptr};
    int ticks = 0;
    int depth = 0;
    int deepest = 0;
    void Tick(TObject*) {
      deepest = std::max(deepest, ++depth);
      if (++ticks == 5) timer.SetEnabled(false);
      Sleep(30);  // the timer is due again
      Application->ProcessMessages();
      --depth;
    }
  } serving;
  serving.timer.SetInterval(1);
  serving.timer.OnTimer = TNotifyEvent(&serving, &TServingTicks::Tick);
  const DWORD start = GetTickCount();
  while (serving.timer.Enabled() && GetTickCount() - start < 20000) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    Application->ProcessMessages();
  }
  EXPECT_FALSE(serving.timer.Enabled()) << "five ticks came";
  EXPECT_EQ(1, serving.deepest);
  EXPECT_EQ(0, serving.depth);
}

TEST_F(MessagesTest, ForeignWindowCanBeTiedToAMethod) {
  HWND edit = CreateWindowExA(0, "EDIT", "foreign", WS_CHILD, 0, 0, 50, 20, form->Handle(), nullptr, nullptr, nullptr);
  struct THook : public TObject {
    WNDPROC previous = nullptr;
    HWND window = nullptr;
    int seen = 0;
    void Proc(TMessage& m) {
      if (m.Msg == kNote) ++seen;
      m.Result = CallWindowProcA(previous, window, m.Msg, m.WParam, m.LParam);
    }
  } hook;
  TWndMethod method(&hook, &THook::Proc);
  hook.window = edit;
  hook.previous = BindWindow(edit, &method);
  SendMessageA(edit, kNote, 0, 0);
  EXPECT_EQ(WindowText(edit), "foreign");  // the old procedure still answers
  UnbindWindow(edit, hook.previous);
  SendMessageA(edit, kNote, 0, 0);
  EXPECT_EQ(hook.seen, 1);
  DestroyWindow(edit);
}

// A window of the library's classes carries its method in the property every module of
// the process can read, and its own messages find the method without it: reading a
// property is a round trip to the window server under Wine, which each message paid.
TEST_F(MessagesTest, AClassLibraryWindowCarriesItsMethodForEveryModuleAndReadsItWithoutTheProperty) {
  const HWND window = probe->Handle();
  const auto* method = static_cast<const TWndMethod*>(GetPropA(window, "ClasslibWndMethod"));
  ASSERT_NE(method, nullptr);
  EXPECT_EQ(method->Object(), probe);
  EXPECT_EQ(FindControl(window), probe);
  ASSERT_NE(RemovePropA(window, "ClasslibWndMethod"), nullptr);
  SendMessageA(window, kNote, 0, 0);
  EXPECT_EQ(probe->notes, 1);
  EXPECT_EQ(FindControl(window), probe);
}

// A window of another class bound here (as a combo box binds its edit) also carries its
// method for every module; this module finds it without the property until it is unbound.
TEST_F(MessagesTest, AForeignWindowBoundHereCarriesItsMethodAndIsFoundWithoutThePropertyUntilUnbound) {
  struct TForeignProbe {
    WNDPROC previous = nullptr;
    HWND window = nullptr;
    int notes = 0;
    void Proc(TMessage& message) {
      if (message.Msg == kNote) {
        ++notes;
        return;
      }
      message.Result = CallWindowProcA(previous, window, message.Msg, message.WParam, message.LParam);
    }
  } foreign;
  foreign.window = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, form->Handle(), nullptr, nullptr, nullptr);
  ASSERT_NE(foreign.window, nullptr);
  const TWndMethod method(&foreign, &TForeignProbe::Proc);
  foreign.previous = BindWindow(foreign.window, &method);
  EXPECT_EQ(GetPropA(foreign.window, "ClasslibWndMethod"), &method);
  ASSERT_NE(RemovePropA(foreign.window, "ClasslibWndMethod"), nullptr);
  EXPECT_EQ(BoundMethod(foreign.window), &method);
  SendMessageA(foreign.window, kNote, 0, 0);
  EXPECT_EQ(foreign.notes, 1);
  UnbindWindow(foreign.window, foreign.previous);
  EXPECT_EQ(BoundMethod(foreign.window), nullptr);
  SendMessageA(foreign.window, kNote, 0, 0);
  EXPECT_EQ(foreign.notes, 1);
  DestroyWindow(foreign.window);
}

// Another program built with this library marks its windows the same way, with addresses
// of its own: such a window under the mouse is no control of ours.
TEST_F(MessagesTest, AWindowOfAnotherProcessIsNoControlWhateverItCarries) {
  HWND desktop = GetDesktopWindow();
  DWORD process = 0;
  GetWindowThreadProcessId(desktop, &process);
  ASSERT_NE(GetCurrentProcessId(), process);
  ASSERT_TRUE(SetPropA(desktop, "ClasslibWndMethod", reinterpret_cast<HANDLE>(0x10)));
  EXPECT_EQ(nullptr, FindControl(desktop));
  RemovePropA(desktop, "ClasslibWndMethod");
}

TEST_F(MessagesTest, ControlReleasedInItsOwnHandlerIsFreedAfterwards) {
  class TSelfReleasing : public TColorPanel {
   public:
    using TColorPanel::TColorPanel;
    bool* freed = nullptr;
    ~TSelfReleasing() override { *freed = true; }
    void Click() override {
      Release();
      TColorPanel::Click();
    }
  };
  bool freed = false;
  auto* doomed = new TSelfReleasing(form.get());
  doomed->freed = &freed;
  doomed->SetParent(form.get());
  doomed->Click();
  EXPECT_FALSE(freed);
  Application->ProcessMessages();
  EXPECT_TRUE(freed);
  EXPECT_EQ(form->ControlCount(), 1);
}

// A handler that releases a control (its own, or the form holding it) and then runs a
// message loop, as a menu item does that opens a modal dialog: the loop must not free the
// control under the handler; it goes once the handler has returned.
TEST_F(MessagesTest, AControlReleasedByAHandlerRunningAMessageLoopIsFreedWhenTheHandlerReturns) {
  class TLooping : public TCustomControl {
   public:
    using TCustomControl::TCustomControl;
    bool* freed = nullptr;
    TControl* released = nullptr;
    ~TLooping() override { *freed = true; }
    void Dispatch(TMessage& message) override {
      if (message.Msg != kNote) {
        TCustomControl::Dispatch(message);
        return;
      }
      bool* flag = freed;
      released->Release();
      Application->ProcessMessages();  // the nested loop, still inside this handler
      if (*flag) return;               // freed under the handler: nothing of it may be touched
      message.Result = 1;
    }
  };
  for (const bool releasesItsForm : {false, true}) {
    SCOPED_TRACE(releasesItsForm ? "the handler releases the form holding it" : "the handler releases itself");
    auto* holder = new TForm(nullptr, CreateNew);
    auto* looping = new TLooping(holder);
    looping->SetParent(holder);
    bool freed = false;
    looping->freed = &freed;
    looping->released = releasesItsForm ? static_cast<TControl*>(holder) : looping;
    holder->HandleNeeded();
    const HWND window = looping->Handle();
    EXPECT_EQ(1, SendMessageA(window, kNote, 0, 0)) << "the handler ran to its end on a whole control";
    EXPECT_FALSE(freed);
    Application->ProcessMessages();
    EXPECT_TRUE(freed) << "freed once the handler returned";
    if (!freed) delete holder;
  }
}

TEST_F(MessagesTest, MainWindowHooksSeeTheApplicationWindowsMessagesFirst) {
  struct THook : public TObject {
    int seen = 0;
    void Hook(TMessage& m, bool& handled) {
      if (m.Msg != kNote) return;
      ++seen;
      m.Result = 55;
      handled = true;
    }
  } hook;
  const TWindowHook closure(&hook, &THook::Hook);
  Application->HookMainWindow(closure);
  EXPECT_EQ(SendMessageA(Application->Handle(), kNote, 0, 0), 55);
  Application->UnhookMainWindow(closure);
  EXPECT_EQ(SendMessageA(Application->Handle(), kNote, 0, 0), 0);
  EXPECT_EQ(hook.seen, 1);
  EXPECT_EQ(WindowClassName(Application->Handle()), "TApplication");
}

TEST_F(MessagesTest, ScreenKnowsTheFormsAndShowsItsCursor) {
  const int before = Screen->FormCount();
  {
    TForm other(nullptr, CreateNew);
    EXPECT_EQ(Screen->FormCount(), before + 1);
    EXPECT_EQ(Screen->Forms(before), &other);
  }
  EXPECT_EQ(Screen->FormCount(), before);
  Screen->SetCursor(crHourGlass);
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_WAIT));
  EXPECT_EQ(Screen->Cursor(), crHourGlass);
  Screen->SetCursor(crDefault);
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST(HintTexts, SplitAtTheFirstBar) {
  struct Case {
    const char* hint;
    const char* shortPart;
    const char* longPart;
  };
  for (const Case& c : {Case{"Short|Long", "Short", "Long"}, Case{"Only", "Only", "Only"},
                        Case{"|Long", "", "Long"}, Case{"a|b|c", "a", "b|c"}}) {
    SCOPED_TRACE(c.hint);
    EXPECT_EQ(GetShortHint(c.hint), AnsiString(c.shortPart));
    EXPECT_EQ(GetLongHint(c.hint), AnsiString(c.longPart));
  }
}

}  // namespace
