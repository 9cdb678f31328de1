// The notification-area icon and minimising a skinned form into it. The shell's tray is
// not shown here, so the icon's shell calls go through the recording seam and clicks on
// the icon arrive as the callback message the shell would send; the timers are driven.
#include <gtest/gtest.h>

#include <cstring>

#include "FormObjectFixtures.h"
#include "classlib/graphics/ImageList.h"
#include "classlib/windowing/Application.h"
#include "skin/controls/Skinmenus_Controller.h"
#include "skin/controls/Skinmenus_Popup.h"
#include "skin/controls/Skinmenus_Window.h"
#include "skin/form/Formskinner_AnimateObject.h"
#include "skin/form/Sptrayicon.h"
#include "tests/support/code_page_scope.h"

using namespace formskin;
using namespace formobjects;

namespace {

struct TShellCall {
  DWORD message;
  NOTIFYICONDATAA data;
};

std::vector<TShellCall>& ShellCalls() {
  static std::vector<TShellCall> calls;
  return calls;
}

BOOL WINAPI RecordShellCall(DWORD message, PNOTIFYICONDATAA data) {
  ShellCalls().push_back({message, *data});
  return TRUE;
}

// The icon's notifications in order: "down 0 x,y", "up 0", "click", "dblclick", "cycle 1".
class TIconEvents : public TObject {
 public:
  explicit TIconEvents(TspTrayIcon* icon) {
    icon->OnMouseDown = TMouseEvent(this, &TIconEvents::Down);
    icon->OnMouseUp = TMouseEvent(this, &TIconEvents::Up);
    icon->OnClick = TNotifyEvent(this, &TIconEvents::Click);
    icon->OnDblClick = TNotifyEvent(this, &TIconEvents::DblClick);
    icon->OnCycle = TCycleEvent(this, &TIconEvents::Cycle);
  }
  std::vector<std::string> lines;

 private:
  void Down(TObject*, TMouseButton button, TShiftState, int x, int y) {
    lines.push_back("down " + std::to_string(button) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void Up(TObject*, TMouseButton button, TShiftState, int, int) { lines.push_back("up " + std::to_string(button)); }
  void Click(TObject*) { lines.push_back("click"); }
  void DblClick(TObject*) { lines.push_back("dblclick"); }
  void Cycle(TObject*, int next) { lines.push_back("cycle " + std::to_string(next)); }
};

class TMainWindow : public TForm {
 public:
  explicit TMainWindow(TComponent* owner) : TForm(owner, CreateNew) {}
};

// Sixteen-pixel images of one colour each.
std::unique_ptr<TImageList> ColourList(std::initializer_list<TColor> colours) {
  auto list = std::make_unique<TImageList>(nullptr);
  list->SetSize(16, 16);
  for (TColor colour : colours) {
    TBitmap image;
    image.SetSize(16, 16);
    image.Canvas()->Brush()->SetColor(colour);
    image.Canvas()->FillRect(TRect{0, 0, 16, 16});
    list->Add(&image, nullptr);
  }
  return list;
}

COLORREF IconColour(TIcon* icon) {
  TBitmap canvas;
  canvas.SetSize(16, 16);
  DrawIconEx(canvas.Canvas()->Handle(), 0, 0, icon->Handle(), 16, 16, 0, nullptr, DI_NORMAL);
  return ColorToRGB(canvas.Canvas()->Pixels(8, 8));
}

class TrayIcon : public ::testing::Test {
 protected:
  void SetUp() override {
    ShellCalls().clear();
    NotifyIconCall() = &RecordShellCall;
    SetCursorPos(300, 200);
  }
  void TearDown() override {
    forms_.clear();
    delete main_;
    main_ = nullptr;
    Application->Restore();
    Application->ShowMainForm = true;
    NotifyIconCall() = &Shell_NotifyIconA;
  }

  void Notify(TspTrayIcon* icon, UINT event) { SendMessageA(icon->Handle(), WM_TRAYICONNOTIFY, 1, event); }

  // The last shell call of that kind.
  static const TShellCall* LastCall(DWORD message) {
    for (auto it = ShellCalls().rbegin(); it != ShellCalls().rend(); ++it) {
      if (it->message == message) return &*it;
    }
    return nullptr;
  }

  TForm* PlainForm() {
    forms_.push_back(MakeForm(100, 100, 200, 150));
    return forms_.back().get();
  }

  // The application's main form, skinned in client mode and shown.
  TspFormSkinner* ShowMainForm() {
    Application->CreateForm(main_);
    main_->SetBounds(300, 200, kWidth, kHeight);
    auto* skinner = new TspFormSkinner(main_);
    skinner->SetSupportNCArea(false);
    const TObjectEntry animation{"MinAnim",
                                 "animate",
                                 {{"skinrect", "40,0,50,10"},
                                  {"activepictureindex", "1"},
                                  {"activeskinrect", "0,0,40,10"},
                                  {"countframes", "4"},
                                  {"buttonstyle", "1"},
                                  {"command", "cmminimize"}}};
    skinner->SetSkinData(SharedSkinData("trayicon", {CaptionButton("MinBtn", "cmminimize", kMinFace), animation}));
    main_->Show();
    SetForegroundWindow(main_->Handle());
    testsupport::PumpMessages(100);
    return skinner;
  }

  static bool ShownAsMain(TCustomForm* form) {
    return IsWindowVisible(form->Handle()) && !IsIconic(Application->Handle());
  }

  static void TearDownTestSuite() { SharedSkins().clear(); }

  std::vector<std::unique_ptr<TForm>> forms_;
  TMainWindow* main_ = nullptr;
};

TEST_F(TrayIcon, ShowingAddsTheRecordWithTheCallbackAndACutTip) {
  auto* icon = new TspTrayIcon(PlainForm());
  icon->SetHint(AnsiString(std::string(200, 'h').c_str()));
  icon->SetIconVisible(true);
  const TShellCall* add = LastCall(NIM_ADD);
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->data.cbSize, sizeof(void*) == 8 ? 504u : 488u);
  EXPECT_EQ(add->data.hWnd, icon->Handle());
  EXPECT_EQ(add->data.uID, 1u);
  EXPECT_EQ(add->data.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
  EXPECT_EQ(add->data.uCallbackMessage, 2048u);
  EXPECT_EQ(add->data.hIcon, icon->Icon()->Handle());
  EXPECT_EQ(std::string(add->data.szTip), std::string(127, 'h'));
  icon->SetShowHint(false);
  EXPECT_STREQ(LastCall(NIM_MODIFY)->data.szTip, "");
  EXPECT_EQ(icon->Hint().Length(), 200);
  icon->SetIconVisible(false);
  EXPECT_EQ(ShellCalls().back().message, static_cast<DWORD>(NIM_DELETE));
}

// Code page 932: a tip whose 127th byte leads "表" (95 5C) keeps 126 bytes, not the lead
// byte alone.
TEST_F(TrayIcon, UnderADoubleByteCodePageTheTipIsCutBetweenCharacters) {
  const testsupport::TAnsiCodePageScope page(932);
  auto* icon = new TspTrayIcon(PlainForm());
  icon->SetHint(AnsiString((std::string(126, 'h') + "\x95\x5C").c_str()));
  icon->SetIconVisible(true);
  const TShellCall* add = LastCall(NIM_ADD);
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(std::string(add->data.szTip), std::string(126, 'h'));
  icon->SetIconVisible(false);
}

TEST_F(TrayIcon, ALeftClickFiresDownAndUpAndTheClickOnlyAtTheClickTimersTick) {
  auto* icon = new TspTrayIcon(PlainForm());
  TIconEvents events(icon);
  Notify(icon, WM_LBUTTONDOWN);
  Notify(icon, WM_LBUTTONUP);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"down 0 300,200", "up 0"}));
  EXPECT_TRUE(icon->ClickTimer()->Enabled());
  icon->TimerClick(nullptr);
  EXPECT_EQ(events.lines.back(), "click");
  EXPECT_FALSE(icon->ClickTimer()->Enabled());
}

TEST_F(TrayIcon, ADoubleClickFiresDblClickAndNoClick) {
  auto* icon = new TspTrayIcon(PlainForm());
  TIconEvents events(icon);
  for (UINT event : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}) Notify(icon, event);
  icon->TimerClick(nullptr);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"down 0 300,200", "up 0", "dblclick", "up 0"}));
}

TEST_F(TrayIcon, APressHeldPastTheDoubleClickTimeClicksOnRelease) {
  auto* icon = new TspTrayIcon(PlainForm());
  TIconEvents events(icon);
  Notify(icon, WM_LBUTTONDOWN);
  icon->TimerClick(nullptr);
  EXPECT_EQ(events.lines.size(), 1u);
  Notify(icon, WM_LBUTTONUP);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"down 0 300,200", "click", "up 0"}));
}

TEST_F(TrayIcon, TheRightButtonOpensThePopupMenuAtTheCursorUnlessDisabled) {
  for (const bool enabled : {true, false}) {
    TspFormSkinner* skinner = new TspFormSkinner(PlainForm());
    skinner->OwnerForm->Show();
    auto* icon = new TspTrayIcon(skinner->OwnerForm);
    skinner->SetTrayIcon(icon);
    icon->Enabled = enabled;
    TIconEvents events(icon);
    Notify(icon, WM_RBUTTONDOWN);
    EXPECT_EQ(skinner->SkinMenu()->Visible(), enabled) << enabled;
    EXPECT_EQ(events.lines.empty(), !enabled) << enabled;
    if (enabled) {
      EXPECT_EQ(skinner->TrayMenu->PopupComponent(), icon);
      ASSERT_EQ(skinner->SkinMenu()->WindowCount(), 1);
      EXPECT_EQ(skinner->SkinMenu()->Windows(0)->Left(), 300);
      EXPECT_EQ(skinner->SkinMenu()->Windows(0)->Top(), 200);
      skinner->SkinMenu()->Hide();
    }
    forms_.clear();
  }
}

TEST_F(TrayIcon, ABalloonCutsTextAndTitleAndPutsTheFlagsBack) {
  auto* icon = new TspTrayIcon(PlainForm());
  ShellCalls().clear();
  icon->ShowBalloonHint(AnsiString(std::string(100, 't').c_str()), AnsiString(std::string(300, 'x').c_str()),
                        spbitWarning);
  ASSERT_EQ(ShellCalls().size(), 2u);
  EXPECT_STREQ(ShellCalls()[0].data.szInfo, "");  // the previous balloon goes first
  const NOTIFYICONDATAA& shown = ShellCalls()[1].data;
  EXPECT_EQ(ShellCalls()[1].message, static_cast<DWORD>(NIM_MODIFY));
  EXPECT_EQ(shown.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_INFO));
  EXPECT_EQ(std::string(shown.szInfo), std::string(255, 'x'));
  EXPECT_EQ(std::string(shown.szInfoTitle), std::string(63, 't'));
  EXPECT_EQ(shown.dwInfoFlags, static_cast<DWORD>(NIIF_WARNING));
  EXPECT_EQ(icon->IconData().uFlags, 7u);
}

TEST_F(TrayIcon, TheTaskbarsRestartAddsAVisibleIconAgainButNotAHiddenOne) {
  for (const bool visible : {true, false}) {
    auto* icon = new TspTrayIcon(PlainForm());
    icon->SetIconVisible(visible);
    ShellCalls().clear();
    SendMessageA(Application->Handle(), TaskbarCreatedMessage(), 0, 0);
    EXPECT_EQ(LastCall(NIM_ADD) != nullptr, visible) << visible;
    forms_.clear();
  }
}

TEST_F(TrayIcon, CyclingThreeImagesReportsAndShowsOneTwoZero) {
  auto* icon = new TspTrayIcon(PlainForm());
  TIconEvents events(icon);
  const std::unique_ptr<TImageList> list = ColourList({clRed, clLime, clBlue});
  icon->SetIconList(list.get());
  icon->SetCycleIcons(true);
  EXPECT_EQ(IconColour(icon->Icon()), RGB(255, 0, 0));
  const COLORREF expected[] = {RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 0, 0)};
  for (COLORREF colour : expected) {
    icon->TimerCycle(nullptr);
    EXPECT_EQ(IconColour(icon->Icon()), colour);
  }
  EXPECT_EQ(events.lines, (std::vector<std::string>{"cycle 1", "cycle 2", "cycle 0"}));
  EXPECT_EQ(icon->IconIndex(), 0);
  icon->SetIconList(nullptr);
}

TEST_F(TrayIcon, AnIndexPastTheListTakesTheLastImageAndAnEmptyListLeavesNoIcon) {
  auto* icon = new TspTrayIcon(PlainForm());
  const std::unique_ptr<TImageList> four = ColourList({clRed, clLime, clBlue, clYellow});
  icon->SetIconList(four.get());
  icon->SetIconIndex(10);
  EXPECT_EQ(icon->IconIndex(), 3);
  EXPECT_EQ(IconColour(icon->Icon()), RGB(255, 255, 0));
  const std::unique_ptr<TImageList> none = ColourList({});
  icon->SetIconList(none.get());
  EXPECT_EQ(icon->IconIndex(), -1);
  EXPECT_TRUE(icon->Icon()->Empty());
  icon->TimerCycle(nullptr);
  EXPECT_TRUE(icon->Icon()->Empty());
  icon->SetIconList(nullptr);
}

TEST_F(TrayIcon, MinimisingToTheTrayHidesTheApplicationAndTheTrayMenuRestoresIt) {
  TspFormSkinner* skinner = ShowMainForm();
  auto* icon = new TspTrayIcon(main_);
  skinner->SetTrayIcon(icon);
  EXPECT_FALSE(icon->IconVisible());  // hidden until the first minimise
  EXPECT_EQ(icon->PopupMenu(), skinner->TrayMenu);
  skinner->MinimizeToTray();
  EXPECT_FALSE(IsWindowVisible(main_->Handle()));
  EXPECT_FALSE(IsWindowVisible(Application->Handle()));
  EXPECT_TRUE(icon->IconVisible());
  EXPECT_EQ(ShellCalls().back().message, static_cast<DWORD>(NIM_ADD));
  skinner->TrayMenu->Items()->Items(0)->Click();  // "&Restore"
  EXPECT_TRUE(ShownAsMain(main_));
  EXPECT_FALSE(icon->IconVisible());
  EXPECT_EQ(ShellCalls().back().message, static_cast<DWORD>(NIM_DELETE));
  // The double click the component gave the icon restores as well, and AlwaysShowInTray
  // keeps the icon.
  skinner->AlwaysShowInTray = true;
  skinner->MinimizeToTray();
  Notify(icon, WM_LBUTTONDBLCLK);
  EXPECT_TRUE(ShownAsMain(main_));
  EXPECT_TRUE(icon->IconVisible());
}

TEST_F(TrayIcon, WithoutAnIconNeitherMinimisingNorRestoringToTheTrayDoesAnything) {
  TspFormSkinner* skinner = ShowMainForm();
  skinner->MinimizeToTray();
  EXPECT_TRUE(ShownAsMain(main_));
  skinner->RestoreFromTray();
  EXPECT_TRUE(ShownAsMain(main_));
  EXPECT_TRUE(ShellCalls().empty());
}

TEST_F(TrayIcon, WithAlwaysMinimizeToTrayTheMinimiseButtonAnimationAndMenuItemGoToTheTray) {
  TspFormSkinner* skinner = ShowMainForm();
  auto* icon = new TspTrayIcon(main_);
  skinner->SetTrayIcon(icon);
  skinner->AlwaysMinimizeToTray = true;
  // In client mode the button sits at its skin rectangle (20, 0, 30, 10).
  ClickWindowPoint(main_, 25, 5);
  EXPECT_FALSE(IsWindowVisible(main_->Handle()));
  EXPECT_TRUE(icon->IconVisible());
  skinner->RestoreFromTray();
  ASSERT_TRUE(ShownAsMain(main_));
  skinner->SM_Min(nullptr);
  EXPECT_FALSE(IsWindowVisible(main_->Handle()));
  EXPECT_TRUE(icon->IconVisible());
  skinner->RestoreFromTray();
  ASSERT_TRUE(ShownAsMain(main_));
  const size_t index = static_cast<size_t>(skinner->GetIndex("MinAnim"));
  auto* animation = dynamic_cast<TspSkinAnimateObject*>(skinner->ObjectList[index].get());
  ASSERT_NE(animation, nullptr);
  animation->DoCommand();
  EXPECT_FALSE(IsWindowVisible(main_->Handle()));
  EXPECT_TRUE(icon->IconVisible());
}

TEST_F(TrayIcon, MinimisedOnStartTheApplicationStartsHiddenWithTheIconShown) {
  Application->CreateForm(main_);
  auto* icon = new TspTrayIcon(main_);
  icon->MinimizedOnStart = true;
  icon->SetIconVisible(false);
  icon->Loaded();
  EXPECT_FALSE(Application->ShowMainForm);
  EXPECT_FALSE(IsWindowVisible(Application->Handle()));
  EXPECT_TRUE(icon->MinimizeToTray);
  EXPECT_TRUE(icon->IconVisible());
  EXPECT_EQ(ShellCalls().back().message, static_cast<DWORD>(NIM_ADD));
}

TEST_F(TrayIcon, FreeingTheIconAndTheComponentInEitherOrderLeavesTheFormItsOwnProcedure) {
  for (const bool iconFirst : {true, false}) {
    TForm* form = PlainForm();
    const TWndMethod own = form->WindowProc;
    auto* skinner = new TspFormSkinner(form);
    auto* icon = new TspTrayIcon(form);
    skinner->SetTrayIcon(icon);
    if (iconFirst) {
      delete icon;
      EXPECT_EQ(form->WindowProc, TWndMethod(skinner, &TspFormSkinner::NewWndProc));
      delete skinner;
    } else {
      delete skinner;
      EXPECT_FALSE(icon->OnDblClick);
      EXPECT_EQ(icon->PopupMenu(), nullptr);
      form->Show();  // the icon passes the messages on to the form's own procedure
      EXPECT_TRUE(IsWindowVisible(form->Handle()));
      delete icon;
    }
    EXPECT_EQ(form->WindowProc, own) << iconFirst;
    forms_.clear();
  }
}

TEST_F(TrayIcon, TheShellTakesARealIconAndRefusesASecondRemoval) {
  NotifyIconCall() = &Shell_NotifyIconA;
  auto* icon = new TspTrayIcon(PlainForm());
  icon->SetHint("Converter");
  EXPECT_TRUE(icon->ShowIcon());
  icon->ShowBalloonHint("Done", "All files converted", spbitInfo);
  EXPECT_TRUE(icon->ModifyIcon());
  EXPECT_TRUE(icon->HideIcon());
  EXPECT_FALSE(icon->HideIcon());
}

}  // namespace
