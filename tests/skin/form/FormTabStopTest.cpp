// The tab stops of skin button objects on a client-mode form, through real keys: Tab and
// Shift+Tab walk them beside the form's own controls in the order they were made, passing
// over an object that is disabled, hidden or missing; the object of the focused stop draws
// a focus mark; Enter and Space click it as a left press and release do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormObjectFixtures.h"
#include "classlib/stdctrls/Edit.h"
#include "skin/form/Formskinner_TabStop.h"

using namespace formskin;
using namespace formobjects;
using testsupport::DifferingPixels;
using testsupport::PressKey;
using testsupport::ServeApplication;

namespace {

const TRect kPlay{20, 5, 36, 17};
const TRect kStop{40, 5, 56, 17};
const TRect kGroupA{60, 5, 76, 17};
const TRect kGroupB{80, 5, 96, 17};

class SkinObjectTabStops : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCursorPos(1200, 1000);
    form_ = MakeForm(100, 100, kWidth, kHeight);
    TspSkinData* skin = SharedSkinData(
        "tabstops", {Button("PlayBtn", kPlay), Button("StopBtn", kStop), Button("GrpA", kGroupA, 1),
                     Button("GrpB", kGroupB, 1)});
    skin->SetEnableSkinEffects(false);
    skinner_ = new TspFormSkinner(form_.get());
    skinner_->SetSupportNCArea(false);
    skinner_->Sizeable = false;
    skinner_->SetSkinData(skin);
    events_ = std::make_unique<TObjectEvents>(skinner_);
    // The form is made by code: its tab order is the order its controls are made in.
    AddStop("stPlay", "PlayBtn");
    edit_ = new TEdit(form_.get());
    edit_->SetName("edit");
    edit_->SetParent(form_.get());
    edit_->SetBounds(20, 60, 100, 22);
    AddStop("stStop", "StopBtn");
    AddStop("stMissing", "NoSuchButton");
    AddStop("stGroupB", "GrpB");
    form_->Show();
    SetForegroundWindow(form_->Handle());
    testsupport::PumpMessages(150);
  }
  void TearDown() override { form_.reset(); }
  static void TearDownTestSuite() { SharedSkins().clear(); }

  void AddStop(const char* name, const char* object) {
    auto* stop = new TspObjectTabStop(form_.get());
    stop->SetName(name);
    stop->SetObjectName(object);
    stop->SetParent(form_.get());
  }
  void Focus(const char* name) {
    static_cast<TWinControl*>(form_->FindComponent(name))->SetFocus();
    ServeApplication(30);
  }
  std::string Focused() const {
    TWinControl* active = form_->ActiveControl();
    return active != nullptr ? active->Name().c_str() : "(none)";
  }
  // The names focused by `count` presses of Tab (Shift+Tab when `back`).
  std::vector<std::string> Walk(int count, bool back = false) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
      PressKey(VK_TAB, back ? TShiftState{ssShift} : TShiftState{});
      names.push_back(Focused());
    }
    return names;
  }
  std::unique_ptr<TBitmap> Shown(const TRect& r) {
    ServeApplication(30);
    return testsupport::CaptureWindow(form_->Handle(), r);
  }

  std::unique_ptr<TForm> form_;
  TspFormSkinner* skinner_ = nullptr;
  TEdit* edit_ = nullptr;
  std::unique_ptr<TObjectEvents> events_;
};

TEST_F(SkinObjectTabStops, TabWalksTheStopsBesideTheControlsAndPassesOverAMissingObject) {
  Focus("stPlay");
  EXPECT_EQ((std::vector<std::string>{"edit", "stStop", "stGroupB", "stPlay"}), Walk(4));
  EXPECT_EQ((std::vector<std::string>{"stGroupB", "stStop", "edit", "stPlay"}), Walk(4, true));
}

TEST_F(SkinObjectTabStops, ADisabledOrHiddenObjectIsPassedOverUntilItIsBack) {
  skinner_->SetEnabled("StopBtn", false);
  Focus("edit");
  EXPECT_EQ((std::vector<std::string>{"stGroupB", "stPlay", "edit"}), Walk(3));
  skinner_->SetEnabled("StopBtn", true);
  skinner_->ObjectList[static_cast<size_t>(skinner_->GetIndex("GrpB"))]->Visible = false;
  EXPECT_EQ((std::vector<std::string>{"stStop", "stPlay", "edit"}), Walk(3));
}

// A stop has nothing to show: its window is made when it first takes the focus, so a
// form with many stops keeps the window server busy with none of them until then.
TEST_F(SkinObjectTabStops, AStopMakesItsWindowWhenItFirstTakesTheFocus) {
  Focus("edit");
  auto stop = [this](const char* name) { return static_cast<TWinControl*>(form_->FindComponent(name)); };
  for (const char* name : {"stStop", "stMissing", "stGroupB"}) EXPECT_FALSE(stop(name)->HandleAllocated()) << name;
  PressKey(VK_TAB);
  ASSERT_EQ("stStop", Focused());
  ASSERT_TRUE(stop("stStop")->HandleAllocated());
  EXPECT_EQ(GetFocus(), stop("stStop")->Handle());
  EXPECT_EQ(GetParent(stop("stStop")->Handle()), form_->Handle());
  EXPECT_EQ("StopBtn", std::string(skinner_->KeyFocusObject().c_str()));
  EXPECT_FALSE(stop("stMissing")->HandleAllocated());
}

TEST_F(SkinObjectTabStops, EnterAndSpaceClickTheFocusedObjectAtItsLowerLeftCorner) {
  Focus("stPlay");
  PressKey(VK_RETURN);
  PressKey(VK_SPACE);
  const std::string at = " 20,16 " + RectText(kPlay) + " 0";
  EXPECT_EQ((std::vector<std::string>{"down PlayBtn" + at, "up PlayBtn" + at, "down PlayBtn" + at, "up PlayBtn" + at}),
            events_->lines);
}

TEST_F(SkinObjectTabStops, SpaceOnAGroupedButtonPutsItDownAndItsPartnerUp) {
  skinner_->ButtonSetDown("GrpA", true);
  Focus("stGroupB");
  PressKey(VK_SPACE);
  EXPECT_TRUE(skinner_->ButtonGetDown("GrpB"));
  EXPECT_FALSE(skinner_->ButtonGetDown("GrpA"));
}

TEST_F(SkinObjectTabStops, TheFocusedObjectShowsAMarkThatGoesWithTheFocus) {
  Focus("edit");
  const auto unfocused = Shown(kStop);
  PressKey(VK_TAB);
  ASSERT_EQ("stStop", Focused());
  const auto focused = Shown(kStop);
  EXPECT_GT(DifferingPixels(*unfocused, *focused), 0);
  EXPECT_EQ("StopBtn", std::string(skinner_->KeyFocusObject().c_str()));
  PressKey(VK_TAB);
  const auto left = Shown(kStop);
  EXPECT_EQ(0, DifferingPixels(*unfocused, *left));
  EXPECT_EQ("GrpB", std::string(skinner_->KeyFocusObject().c_str()));
}

}  // namespace
