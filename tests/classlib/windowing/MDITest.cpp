// MDI forms: the frame's client window in the area its aligned controls leave, the
// children in the order they were made, activation, closing and the window keys.
#include <gtest/gtest.h>

#include <vector>

#include "WindowingFixtures.h"
#include "classlib/runtime/Exceptions.h"
#include "classlib/windowing/Menus.h"

namespace {

// Counts the children freed.
class TDestroyCounter : public TObject {
 public:
  void Destroyed(TObject*) { ++count; }
  int count = 0;
};

// The application's main form as an MDI frame with a 24-pixel bar at the top, client
// 800 x 624, and three children.
class MDIFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Application->MainForm(), nullptr);
    Application->CreateForm(frame_);
    frame_->SetFormStyle(fsMDIForm);
    frame_->SetBounds(0, 0, 300, 300);
    frame_->SetClientSize(800, 624);
    bar_ = new TColorPanel(frame_);
    bar_->SetHeight(24);
    bar_->SetAlign(alTop);
    bar_->SetParent(frame_);
    frame_->Show();
    for (int i = 0; i < 3; ++i) {
      auto* child = new TForm(frame_, CreateNew);
      child->SetFormStyle(fsMDIChild);
      child->SetBounds(10 * i, 20 * i, 200, 150);
      child->SetCaption(AnsiString("Child ") + AnsiString(std::to_string(i).c_str()));
      child->OnDestroy = TNotifyEvent(&freed_, &TDestroyCounter::Destroyed);
      child->Show();
      children_.push_back(child);
    }
    ServeApplication(30);
  }
  void TearDown() override { delete frame_; }

  TRect ClientWindowRect() const {
    RECT r{};
    GetWindowRect(frame_->ClientHandle(), &r);
    MapWindowPoints(nullptr, frame_->Handle(), reinterpret_cast<POINT*>(&r), 2);
    return Rect(r.left, r.top, r.right, r.bottom);
  }

  TForm* frame_ = nullptr;
  TColorPanel* bar_ = nullptr;
  std::vector<TForm*> children_;
  TDestroyCounter freed_;
};

TEST_F(MDIFrameTest, TheClientWindowTakesTheAreaTheAlignedBarLeaves) {
  ASSERT_NE(frame_->ClientHandle(), nullptr);
  EXPECT_EQ(WindowClassName(frame_->ClientHandle()), "MDIClient");
  EXPECT_EQ(ClientWindowRect(), Rect(0, 24, 800, 624));
  frame_->SetClientSize(700, 500);
  ServeApplication(20);
  EXPECT_EQ(ClientWindowRect(), Rect(0, 24, 700, 500));
  bar_->SetAlign(alLeft);
  bar_->SetWidth(30);
  EXPECT_EQ(ClientWindowRect(), Rect(30, 0, 700, 500));
}

TEST_F(MDIFrameTest, ChildrenLiveInTheClientInTheOrderMadeAndActivationFollowsTheClient) {
  ASSERT_EQ(frame_->MDIChildCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(frame_->MDIChildren(i), children_[static_cast<size_t>(i)]);
    EXPECT_EQ(GetParent(children_[static_cast<size_t>(i)]->Handle()), frame_->ClientHandle());
  }
  // Bounds are in the client window's coordinates.
  EXPECT_EQ(children_[2]->BoundsRect(), Rect(20, 40, 220, 190));
  EXPECT_EQ(frame_->ActiveMDIChild(), children_[2]);
  SendMessageA(frame_->ClientHandle(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(children_[0]->Handle()), 0);
  EXPECT_EQ(frame_->ActiveMDIChild(), children_[0]);
  children_[1]->Show();
  EXPECT_EQ(frame_->ActiveMDIChild(), children_[1]);
  // A form that is not a frame has no children.
  TForm plain(nullptr, CreateNew);
  EXPECT_EQ(plain.MDIChildCount(), 0);
  EXPECT_EQ(plain.ActiveMDIChild(), nullptr);
}

TEST_F(MDIFrameTest, ClosingAChildFreesItAndTheOthersKeepTheirOrder) {
  children_[1]->Close();
  ASSERT_TRUE(testsupport::ServeUntil([&] { return freed_.count == 1; }, 2000));
  ASSERT_EQ(frame_->MDIChildCount(), 2);
  EXPECT_EQ(frame_->MDIChildren(0), children_[0]);
  EXPECT_EQ(frame_->MDIChildren(1), children_[2]);
  // The client picked another child to be active.
  EXPECT_NE(frame_->ActiveMDIChild(), nullptr);
}

TEST_F(MDIFrameTest, AChildsOnCloseCanKeepItHidden) {
  struct TKeeper : public TObject {
    void Close(TObject*, TCloseAction& action) { action = caHide; }
  } keeper;
  children_[0]->OnClose = TCloseEvent(&keeper, &TKeeper::Close);
  children_[0]->Close();
  ServeApplication(20);
  EXPECT_EQ(freed_.count, 0);
  EXPECT_FALSE(IsWindowVisible(children_[0]->Handle()));
  EXPECT_EQ(frame_->MDIChildCount(), 3);
}

TEST_F(MDIFrameTest, CtrlF4ClosesTheActiveChild) {
  SetForegroundWindow(frame_->Handle());
  ServeApplication(20);
  ASSERT_EQ(frame_->ActiveMDIChild(), children_[2]);
  testsupport::PressKey(VK_F4, {ssCtrl});
  ASSERT_TRUE(testsupport::ServeUntil([&] { return freed_.count == 1; }, 2000));
  EXPECT_EQ(frame_->MDIChildCount(), 2);
  EXPECT_EQ(frame_->MDIChildren(1), children_[1]);
}

TEST_F(MDIFrameTest, TheWindowMenuIsForgottenWhenItIsFreed) {
  auto* menu = new TMainMenu(frame_);
  auto* window = new TMenuItem(menu);
  frame_->SetWindowMenu(window);
  EXPECT_EQ(frame_->WindowMenu(), window);
  delete window;
  EXPECT_EQ(frame_->WindowMenu(), nullptr);
}

TEST_F(MDIFrameTest, TheMDIKindCannotChangeOnceTheWindowExists) {
  EXPECT_THROW(frame_->SetFormStyle(fsNormal), EInvalidOperation);
  EXPECT_THROW(children_[0]->SetFormStyle(fsStayOnTop), EInvalidOperation);
  EXPECT_EQ(frame_->FormStyle(), fsMDIForm);
  EXPECT_EQ(children_[0]->FormStyle(), fsMDIChild);
}

TEST(MDIChildTest, AChildNeedsAnMDIMainForm) {
  ASSERT_EQ(Application->MainForm(), nullptr);
  TForm child(nullptr, CreateNew);
  child.SetFormStyle(fsMDIChild);
  EXPECT_THROW(child.HandleNeeded(), EInvalidOperation);
  EXPECT_FALSE(child.HandleAllocated());
}

TEST(MDIChildTest, StayOnTopMakesATopMostWindow) {
  TForm form(nullptr, CreateNew);
  form.SetFormStyle(fsStayOnTop);
  EXPECT_NE(GetWindowLongA(form.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  form.SetFormStyle(fsNormal);
  EXPECT_EQ(GetWindowLongA(form.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

}  // namespace
