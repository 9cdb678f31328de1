// The roll-up of skinned forms: client-mode forms roll up to the skin's roll-up strip
// (stretched to the form's width, shaped by the roll-up mask, showing only the objects of
// the rolled-up look), non-client dialogs to their frame; the caption button, the system
// menu, the caption double click and the window states ask for it.
#include <gtest/gtest.h>

#include "FormObjectFixtures.h"
#include "classlib/windowing/Application.h"
#include "classlib/windowing/CustomControl.h"

using namespace formskin;
using namespace formobjects;

namespace {

constexpr int kStripWidth = 200;
constexpr int kStripTag = 55;
constexpr int kWideForm = 400;
const TRect kRightObject{160, 5, 180, 25};
const TRect kSpanningObject{40, 0, 160, 30};
const TRect kMiddleObject{60, 5, 80, 25};
const TRect kPlainObject{20, 40, 36, 52};  // of the unrolled look, inside the client area
const TspBorderIcons kDefaultIcons{TspBorderIcon::biSystemMenu, TspBorderIcon::biMinimize, TspBorderIcon::biMaximize,
                                   TspBorderIcon::biRollUp};

// The roll-up mask leaves out pixels (x, y) with y < 10 and x % 7 == 3, so a column shows
// which mask column it came from.
bool MaskHole(int x, int y) { return y < 10 && x % 7 == 3; }

void WriteStrip(const std::string& folder, int height) {
  TBitmap picture;
  picture.SetPixelFormat(pf24bit);
  picture.SetSize(kStripWidth, height);
  TBitmap mask;
  mask.SetPixelFormat(pf24bit);
  mask.SetSize(kStripWidth, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < kStripWidth; ++x) {
      picture.Canvas()->SetPixels(x, y, static_cast<TColor>(RGB(x, y, kStripTag)));
      mask.Canvas()->SetPixels(x, y, MaskHole(x, y) ? clWhite : clBlack);
    }
  }
  picture.SaveToFile((folder + "rollup.bmp").c_str());
  mask.SaveToFile((folder + "rollupmask.bmp").c_str());
}

TObjectEntry RollUpButton(const std::string& name, const TRect& rect) {
  TObjectEntry entry = formobjects::Button(name, rect);
  entry.keys["rollup"] = "1";
  return entry;
}

std::vector<TObjectEntry> StripObjects() {
  return {RollUpButton("Right", kRightObject), RollUpButton("Span", kSpanningObject),
          RollUpButton("Middle", kMiddleObject), formobjects::Button("Plain", kPlainObject)};
}

// The form skin with a 200-wide roll-up strip of `height` (none for 0) between
// `left` and `right`, loaded once per name.
TspSkinData* StripSkin(const std::string& name, int height, int left = 50, int right = 150,
                       const std::vector<TObjectEntry>& objects = StripObjects()) {
  std::unique_ptr<TspSkinData>& skin = SharedSkins()[name];
  if (skin != nullptr) return skin.get();
  std::map<std::string, std::string> info;
  info["FORMINFO/rollupleftpoint"] = std::to_string(left) + ",0";
  info["FORMINFO/rolluprightpoint"] = std::to_string(right) + ",0";
  if (height == 0) info["PICTURES/rolluppicture"] = "";
  const std::string path = WriteObjectSkin(name, objects, info);
  if (height != 0) WriteStrip(ExtractFilePath(path.c_str()).c_str(), height);
  skin = std::make_unique<TspSkinData>(nullptr);
  skin->LoadFromFile(path.c_str());
  return skin.get();
}

class TPlainChild : public TCustomControl {
 public:
  TPlainChild(TWinControl* parent, bool visible) : TCustomControl(parent) {
    SetParent(parent);
    SetBounds(30, 60, 20, 20);
    SetVisible(visible);
  }
};

// Counts OnChangeRollUpState.
class TRollUpEvents : public TObject {
 public:
  explicit TRollUpEvents(TspFormSkinner* skinner) {
    skinner->OnChangeRollUpState = TNotifyEvent(this, &TRollUpEvents::Changed);
  }
  int changes = 0;

 private:
  void Changed(TObject*) { ++changes; }
};

class SkinRollUp : public ::testing::Test {
 protected:
  void SetUp() override { SetCursorPos(1200, 1000); }
  void TearDown() override {
    forms_.clear();
    Application->Restore();
  }
  static void TearDownTestSuite() { SharedSkins().clear(); }

  TspFormSkinner* ShowClientForm(int width, TspSkinData* skin) {
    forms_.push_back(MakeForm(100, 100, width, kHeight));
    TForm* form = forms_.back().get();
    form->SetBorderStyle(bsNone);
    auto* skinner = new TspFormSkinner(form);
    skinner->SetSupportNCArea(false);
    skinner->SetSkinData(skin);
    form->Show();
    testsupport::PumpMessages(100);
    return skinner;
  }

  // A non-client dialog 400 x 300 with caption buttons close, maximise, minimise and
  // roll-up (whose restore face is kRestoreFace).
  TspFormSkinner* ShowDialog(const TspBorderIcons& icons = kDefaultIcons) {
    forms_.push_back(MakeForm(100, 120, kWideForm, 300));
    TForm* form = forms_.back().get();
    auto* skinner = new TspFormSkinner(form);
    skinner->BorderIcons = icons;
    skinner->SetSkinData(DialogSkin());
    form->Show();
    SetForegroundWindow(form->Handle());
    testsupport::PumpMessages(150);
    return skinner;
  }

  static TspSkinData* DialogSkin() {
    TObjectEntry rollUp = CaptionButton("RollBtn", "cmrollup", kMinFace);
    rollUp.keys["restorerect"] = RectText(kRestoreFace);
    return SharedSkinData("formrollupdialog",
                          {CaptionButton("CloseBtn", "cmclose", kCloseFace), CaptionButton("MaxBtn", "cmmaximize", kMaxFace),
                           rollUp},
                          {{"FORMINFO/buttonsrect", "150,5,190,15"},
                           {"FORMINFO/buttonsoffset", "2"},
                           {"FORMINFO/captionrect", "10,5,148,15"}});
  }

  static TRect ObjectRect(TspFormSkinner* skinner, const char* name) {
    return skinner->ObjectList[static_cast<size_t>(skinner->GetIndex(name))]->ObjectRect;
  }

  static bool InWindowRegion(TCustomForm* form, int x, int y) {
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const bool inside = GetWindowRgn(form->Handle(), region) != ERROR && PtInRegion(region, x, y) != FALSE;
    DeleteObject(region);
    return inside;
  }

  std::vector<std::unique_ptr<TForm>> forms_;
};

// Client mode.

TEST_F(SkinRollUp, AStretchableStripKeepsTheFormsWidthMovesItsObjectsAndRepeatsItsMiddle) {
  TspFormSkinner* skinner = ShowClientForm(kWideForm, StripSkin("rollupwide", 30));
  TCustomForm* form = skinner->OwnerForm;
  TRollUpEvents events(skinner);
  skinner->SetRollUpState(true);
  EXPECT_EQ(form->BoundsRect(), (TRect{100, 100, 100 + kWideForm, 130}));
  EXPECT_EQ(events.changes, 1);
  EXPECT_EQ(ObjectRect(skinner, "Right"), (TRect{360, 5, 380, 25}));
  EXPECT_EQ(ObjectRect(skinner, "Span"), (TRect{40, 0, 360, 30}));
  EXPECT_EQ(ObjectRect(skinner, "Middle"), kMiddleObject);
  // The mask's first and last 50 columns at the ends, its middle 100 three times between.
  for (int x = 0; x < kWideForm; ++x) {
    const int source = x < 50 ? x : x >= 350 ? x - 200 : 50 + (x - 50) % 100;
    ASSERT_EQ(InWindowRegion(form, x, 5), !MaskHole(source, 5)) << x;
    ASSERT_TRUE(InWindowRegion(form, x, 20)) << x;
  }
  EXPECT_FALSE(InWindowRegion(form, 10, 31));
  // The face is the widened strip: column 250 shows strip column 50 + 200 % 100.
  testsupport::PumpMessages(100);
  EXPECT_EQ(WindowPixel(form, 250, 12), RGB(50, 12, kStripTag));
  EXPECT_EQ(WindowPixel(form, 390, 12), RGB(190, 12, kStripTag));
}

TEST_F(SkinRollUp, OnlyTheObjectsOfThePresentLookAreHit) {
  TspFormSkinner* skinner = ShowClientForm(kWideForm, StripSkin("rollupwide", 30));
  skinner->TestActive(kPlainObject.Left + 2, kPlainObject.Top + 2, true);
  EXPECT_EQ(skinner->ActiveObject, skinner->GetIndex("Plain"));
  skinner->TestActive(65, 10, true);
  EXPECT_EQ(skinner->ActiveObject, -1);
  skinner->SetRollUpState(true);
  // The widened object comes first in the list and covers the middle one.
  skinner->TestActive(65, 10, true);
  EXPECT_EQ(skinner->ActiveObject, skinner->GetIndex("Span"));
  skinner->TestActive(370, 10, true);
  EXPECT_EQ(skinner->ActiveObject, skinner->GetIndex("Right"));
  skinner->TestActive(kPlainObject.Left + 2, kPlainObject.Top + 2, true);
  EXPECT_EQ(skinner->ActiveObject, -1);
}

TEST_F(SkinRollUp, RollingDownRestoresHeightRegionAndExactlyTheControlsItHid) {
  TspFormSkinner* skinner = ShowClientForm(kWideForm, StripSkin("rollupwide", 30));
  TCustomForm* form = skinner->OwnerForm;
  auto* shown = new TPlainChild(form, true);
  auto* hidden = new TPlainChild(form, false);
  skinner->SetRollUpState(true);
  EXPECT_FALSE(shown->Visible());
  EXPECT_EQ(skinner->GetRealHeight(), kHeight);
  skinner->SetRollUpState(false);
  EXPECT_FALSE(skinner->RollUpState);
  EXPECT_EQ(form->BoundsRect(), (TRect{100, 100, 100 + kWideForm, 100 + kHeight}));
  EXPECT_TRUE(shown->Visible());
  EXPECT_FALSE(hidden->Visible());
  // The form's own mask again: its top corners cut, the rest inside.
  EXPECT_FALSE(InWindowRegion(form, 2, 2));
  EXPECT_TRUE(InWindowRegion(form, 200, 100));
  EXPECT_TRUE(skinner->RollUpHiddenControls.empty());
}

TEST_F(SkinRollUp, AHiddenControlFreedWhileRolledUpIsForgotten) {
  TspFormSkinner* skinner = ShowClientForm(kWideForm, StripSkin("rollupwide", 30));
  auto* kept = new TPlainChild(skinner->OwnerForm, true);
  auto* freed = new TPlainChild(skinner->OwnerForm, true);
  skinner->SetRollUpState(true);
  delete freed;
  EXPECT_EQ(skinner->RollUpHiddenControls, (std::vector<TControl*>{kept}));
  skinner->SetRollUpState(false);
  EXPECT_TRUE(kept->Visible());
}

TEST_F(SkinRollUp, AStripThatDoesNotStretchGivesThePicturesSizeAndKeepsObjectRectangles) {
  TspFormSkinner* skinner = ShowClientForm(kWideForm, StripSkin("rollupfixed", 30, 150, 150));
  skinner->SetRollUpState(true);
  EXPECT_EQ(skinner->OwnerForm->BoundsRect(), (TRect{100, 100, 100 + kStripWidth, 130}));
  EXPECT_EQ(ObjectRect(skinner, "Right"), kRightObject);
  EXPECT_EQ(ObjectRect(skinner, "Span"), kSpanningObject);
  EXPECT_TRUE(InWindowRegion(skinner->OwnerForm, 10, 20));
  EXPECT_FALSE(InWindowRegion(skinner->OwnerForm, 3, 5));
}

TEST_F(SkinRollUp, WithoutARollUpPictureTheFormStaysButTheEventFires) {
  TspFormSkinner* skinner = ShowClientForm(kWideForm, StripSkin("rollupnone", 0));
  TRollUpEvents events(skinner);
  skinner->SetRollUpState(true);
  EXPECT_FALSE(skinner->RollUpState);
  EXPECT_EQ(skinner->OwnerForm->Height(), kHeight);
  EXPECT_EQ(events.changes, 1);
}

TEST_F(SkinRollUp, ASkinChangeWhileRolledUpRebuildsTheStripOrRollsDown) {
  TspFormSkinner* skinner = ShowClientForm(kWideForm, StripSkin("rollupwide", 30));
  auto* shown = new TPlainChild(skinner->OwnerForm, true);
  skinner->SetRollUpState(true);
  skinner->SetSkinData(StripSkin("rolluptall", 40));
  EXPECT_TRUE(skinner->RollUpState);
  EXPECT_EQ(skinner->OwnerForm->Height(), 40);
  EXPECT_EQ(ObjectRect(skinner, "Right"), (TRect{360, 5, 380, 25}));
  EXPECT_FALSE(shown->Visible());
  skinner->SetSkinData(StripSkin("rollupnone", 0));
  EXPECT_FALSE(skinner->RollUpState);
  EXPECT_EQ(skinner->OwnerForm->Height(), kHeight);
  EXPECT_TRUE(shown->Visible());
}

// Captions of both looks: double clicks on them roll a form that cannot size up and down.
std::vector<TObjectEntry> CaptionObjects() {
  const auto caption = [](const std::string& name, const TRect& rect, bool rollUp) {
    TObjectEntry entry{name, "caption", {{"skinrect", RectText(rect)}, {"textrect", "0,0,10,10"}}};
    if (rollUp) entry.keys["rollup"] = "1";
    return entry;
  };
  return {caption("Caption", TRect{20, 4, 150, 26}, false), caption("StripCaption", TRect{0, 0, 30, 30}, true)};
}

TEST_F(SkinRollUp, ACaptionDoubleClickRollsAFixedClientModeFormUpAndDown) {
  TspFormSkinner* skinner = ShowClientForm(kWideForm, StripSkin("rollupcaption", 30, 50, 150, CaptionObjects()));
  skinner->Sizeable = false;
  const auto doubleClick = [skinner](int x, int y) {
    skinner->TestActive(x, y, true);
    SendMessageA(skinner->OwnerForm->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(skinner->OwnerForm->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  };
  doubleClick(60, 10);
  EXPECT_TRUE(skinner->RollUpState);
  EXPECT_EQ(skinner->OwnerForm->Height(), 30);
  doubleClick(10, 10);
  EXPECT_FALSE(skinner->RollUpState);
  EXPECT_EQ(skinner->OwnerForm->Height(), kHeight);
  EXPECT_EQ(skinner->WindowState, spwsNormal);
}

// Non-client mode.

TEST_F(SkinRollUp, TheRollUpButtonShrinksADialogToItsFrameAndTheSystemMenuRestoresIt) {
  TspFormSkinner* skinner = ShowDialog();
  TCustomForm* form = skinner->OwnerForm;
  const TRect button = ObjectRect(skinner, "RollBtn");
  ClickWindowPoint(form, (button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2);
  const int frame = kHeight - kClientRect.Height();
  EXPECT_TRUE(skinner->RollUpState);
  EXPECT_EQ(form->BoundsRect(), (TRect{100, 120, 100 + kWideForm, 120 + frame}));
  SetCursorPos(1200, 1000);
  testsupport::PumpMessages(100);
  const TRect r = ObjectRect(skinner, "RollBtn");
  EXPECT_EQ(WindowPixel(form, r.Left + 3, r.Top + 2), FacePixel(1, kRestoreFace, 3, 2));
  TMenuItem* menu = skinner->GetSystemMenu();
  std::string items;
  TMenuItem* restore = nullptr;
  for (int i = 0; i < menu->Count(); ++i) {
    items += std::string(i == 0 ? "" : "|") + menu->Items(i)->Caption().c_str();
    if (menu->Items(i)->Caption() == "&Restore") restore = menu->Items(i);
  }
  EXPECT_EQ(items, "Mi&nimize|Ma&ximize|&Restore|-|&Close");
  ASSERT_NE(restore, nullptr);
  restore->Click();
  EXPECT_FALSE(skinner->RollUpState);
  EXPECT_EQ(skinner->WindowState, spwsNormal);
  EXPECT_EQ(form->BoundsRect(), (TRect{100, 120, 100 + kWideForm, 420}));
}

TEST_F(SkinRollUp, ACaptionDoubleClickTogglesTheRollUpOfADialogThatCannotMaximise) {
  TspFormSkinner* skinner = ShowDialog({TspBorderIcon::biSystemMenu, TspBorderIcon::biRollUp});
  TCustomForm* form = skinner->OwnerForm;
  const POINT p = WindowPoint(form, 60, 10);
  SendMessageA(form->Handle(), WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(p.x, p.y));
  EXPECT_TRUE(skinner->RollUpState);
  EXPECT_EQ(form->Height(), kHeight - kClientRect.Height());
  SendMessageA(form->Handle(), WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(p.x, p.y));
  EXPECT_FALSE(skinner->RollUpState);
  EXPECT_EQ(form->Height(), 300);
}

TEST_F(SkinRollUp, RollingDownADialogWithAClientHeightRestoresThatClientHeight) {
  TspFormSkinner* skinner = ShowDialog();
  skinner->ClientHeight = 90;
  skinner->SetRollUpState(true);
  skinner->SetRollUpState(false);
  EXPECT_EQ(skinner->OwnerForm->ClientHeight(), 90);
  EXPECT_FALSE(skinner->RollUpState);
}

TEST_F(SkinRollUp, RestoringAMaximisedDialogUnrollsItOnlyWhenItWasRolledUpWhileMaximised) {
  struct TCase {
    const char* name;
    bool rollUpFirst;
    bool rolledAfterRestore;
  };
  for (const TCase& c : {TCase{"rolled up while maximised", false, false}, TCase{"rolled up before", true, true}}) {
    TspFormSkinner* skinner = ShowDialog();
    if (c.rollUpFirst) skinner->SetRollUpState(true);
    skinner->SetWindowState(spwsMaximized);
    if (!c.rollUpFirst) skinner->SetRollUpState(true);
    EXPECT_TRUE(skinner->RollUpState) << c.name;
    // Rolled up before maximising: no unrolling while maximised.
    skinner->SetRollUpState(false);
    EXPECT_EQ(skinner->RollUpState, c.rollUpFirst) << c.name;
    skinner->SetRollUpState(true);
    skinner->SetWindowState(spwsNormal);
    EXPECT_EQ(skinner->RollUpState, c.rolledAfterRestore) << c.name;
    EXPECT_FALSE(skinner->RolledUpWhileMaximized) << c.name;
    EXPECT_EQ(skinner->OwnerForm->Height(), c.rolledAfterRestore ? kHeight - kClientRect.Height() : 300) << c.name;
    forms_.clear();
  }
}

TEST_F(SkinRollUp, WithoutTheRollUpIconOrWhileMinimisedNothingChangesAndNothingFires) {
  for (const bool minimised : {false, true}) {
    TspFormSkinner* skinner =
        minimised ? ShowDialog() : ShowDialog({TspBorderIcon::biSystemMenu, TspBorderIcon::biMaximize});
    if (minimised) skinner->SetWindowState(spwsMinimized);
    const TRect bounds = skinner->OwnerForm->BoundsRect();
    TRollUpEvents events(skinner);
    skinner->SetRollUpState(true);
    EXPECT_FALSE(skinner->RollUpState) << minimised;
    EXPECT_EQ(skinner->OwnerForm->BoundsRect(), bounds) << minimised;
    EXPECT_EQ(events.changes, 0) << minimised;
    forms_.clear();
  }
}

TEST_F(SkinRollUp, ARequestForThePresentStateChangesNothing) {
  TspFormSkinner* skinner = ShowDialog();
  TRollUpEvents events(skinner);
  skinner->SetRollUpState(true);
  const int savedHeight = skinner->RollUpSavedHeight;
  skinner->SetRollUpState(true);
  EXPECT_EQ(events.changes, 1);
  EXPECT_EQ(skinner->RollUpSavedHeight, savedHeight);
  EXPECT_EQ(skinner->GetRealHeight(), 300);
}

}  // namespace
