// The skinned cool bar on a shown form: the "controlbar" look's background, a grip in
// front of every band (from the look's grip pictures or as two 3D lines), band captions
// between grip and control, the border SkinBevel gives, and the system bar without a look.
#include "ButtonFixture.h"
#include "classlib/stdctrls/Edit.h"
#include "skin/controls/Skinctrls_CoolBar.h"
#include "skin/controls/Skinctrls_ScrollPanel.h"
#include "skin/controls/Skinctrls_ToolBar.h"

#include <commctrl.h>
#include <functional>
#include "window_support.h"

using namespace skinbuttons;

namespace {

// A look on active picture 0: skin rectangle (0,0,40,30) with client margins of 3 and,
// unless `grips` is off, grips of 4 pixels from (40,0)-(44,30) and (40,0)-(70,4).
TspSkinData* CoolBarSkin(bool grips) {
  TLookKeys keys = {{"pictureindex", "0"},       {"skinrect", "0,0,40,30"},  {"clientrect", "3,3,37,27"},
                    {"lefttoppoint", "3,3"},     {"righttoppoint", "37,3"},  {"leftbottompoint", "3,27"},
                    {"rightbottompoint", "37,27"}, {"stretcheffect", "0"},   {"bgpictureindex", "-1"},
                    {"hgriprect", "40,0,70,4"},  {"vgriprect", "40,0,44,30"}, {"gripoffset1", "2"},
                    {"gripoffset2", "2"},        {"itemstretcheffect", "0"}, {"griptransparent", "0"}};
  if (!grips) keys["hgriprect"] = keys["vgriprect"] = "0,0,0,0";
  return SkinWithLook("controlbar", keys);
}

class CoolBarTest : public ButtonTest {
 protected:
  // A 300 x 90 bar at (0, 100) with two bands holding 100 x 22 edits.
  TspSkinCoolBar* PlaceBar(TspSkinData* skin, bool showText = false) {
    bar = new TspSkinCoolBar(form);
    bar->SetAlign(alNone);
    bar->SetParent(form);
    bar->SetBounds(0, 100, 300, 90);
    bar->SetShowText(showText);
    for (TEdit*& edit : edits) {
      edit = new TEdit(form);
      edit->SetParent(bar);
      edit->SetBounds(0, 0, 100, 22);
      bar->Bands()->Add()->SetControl(edit);
    }
    bar->SetSkinData(skin);
    testsupport::ServeApplication(30);
    return bar;
  }

  TspSkinCoolBar* bar = nullptr;
  TEdit* edits[2] = {};
};

int Red(TColor colour) { return GetRValue(ColorToRGB(colour)); }

TEST_F(CoolBarTest, WithoutCaptionsEachGripRunsFromEightToFourPixelsLeftOfItsControl) {
  struct Case {
    bool gripLook;
  };
  for (const Case& c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.gripLook ? "grip pictures" : "3D lines");
    TspSkinData* skin = CoolBarSkin(c.gripLook);
    PlaceBar(skin);
    ASSERT_NE(nullptr, bar->Look());
    EXPECT_EQ(9, bar->GetCaptionSize(bar->Bands()->Items(0)));
    const TColor light = skin->SkinColors->BtnHighlight;
    const TColor shadow = skin->SkinColors->BtnShadow;
    for (TEdit* edit : edits) {
      const int l = edit->Left();
      const int y = edit->Top() + edit->Height() / 2;
      if (c.gripLook) {
        // The grip picture's columns 40..43 (red 80..86), background on either side.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(80 + 2 * i, Red(FacePixel(bar, l - 8 + i, y))) << i;
        for (int x : {l - 9, l - 4}) EXPECT_TRUE(Red(FacePixel(bar, x, y)) < 80 || Red(FacePixel(bar, x, y)) > 86);
      } else {
        EXPECT_EQ(light, FacePixel(bar, l - 7, y));
        EXPECT_EQ(shadow, FacePixel(bar, l - 6, y));
        EXPECT_EQ(light, FacePixel(bar, l - 5, y));
        EXPECT_EQ(shadow, FacePixel(bar, l - 4, y));
        EXPECT_NE(light, FacePixel(bar, l - 9, y));
      }
    }
    delete bar;
  }
}

TEST_F(CoolBarTest, ABandsCaptionIsDrawnBetweenItsGripAndItsControl) {
  TspSkinData* skin = CoolBarSkin(true);
  PlaceBar(skin, true);
  TCoolBand* band = bar->Bands()->Items(0);
  const int plain = bar->GetCaptionSize(band);
  band->SetText("Tools");
  testsupport::ServeApplication(30);
  const int c = bar->GetCaptionSize(band);
  EXPECT_GT(c, plain + 10);  // the text's width and 4 more
  const TEdit* edit = edits[0];
  const TColor text = skin->SkinColors->BtnText;
  const std::vector<TColor> face = FaceOf(bar);
  const auto shown = [this, &face](int x, int y) { return face[static_cast<size_t>(y * bar->Width() + x)]; };
  const int gripRight = edit->Left() - c + 5;
  // Caption pixels lie between the grip and the control, in the control's rows.
  int inside = 0;
  for (int y = edit->Top(); y < edit->Top() + edit->Height(); ++y) {
    for (int x = gripRight; x < edit->Left(); ++x) inside += shown(x, y) == text ? 1 : 0;
  }
  EXPECT_GT(inside, 5);
  // The second band has no text: nothing in the caption colour in front of its control.
  const TEdit* other = edits[1];
  int before = 0;
  for (int y = other->Top(); y < other->Top() + other->Height(); ++y) {
    for (int x = 0; x < other->Left(); ++x) before += shown(x, y) == text ? 1 : 0;
  }
  EXPECT_EQ(0, before);
}

TEST_F(CoolBarTest, ABandWithoutAControlShowsItsGripOnly) {
  TspSkinData* skin = CoolBarSkin(true);
  PlaceBar(skin);
  bar->Bands()->Add();
  testsupport::ServeApplication(30);
  const TRect band = bar->BandRect(2);
  ASSERT_FALSE(IsRectEmpty(band.AsRECT()));
  // No caption room is taken beyond the grip's: the grip starts one pixel into the band.
  EXPECT_EQ(80, Red(FacePixel(bar, band.Left + 1, band.Top + band.Height() / 2)));
}

TEST_F(CoolBarTest, SkinBevelGivesABorderOfTheLooksMargins) {
  struct Case {
    bool skinned;
    bool bevel;
    int border;
  };
  for (const Case& c : {Case{true, true, 3}, Case{true, false, 0}, Case{false, true, 0}}) {
    SCOPED_TRACE(std::to_string(c.bevel) + (c.skinned ? " skinned" : " plain"));
    PlaceBar(c.skinned ? CoolBarSkin(true) : nullptr);
    bar->SetSkinBevel(c.bevel);
    testsupport::ServeApplication(20);
    EXPECT_EQ(300 - 2 * c.border, bar->ClientWidth());
    EXPECT_EQ(90 - 2 * c.border, bar->ClientHeight());
    delete bar;
  }
}

// The window the rebar holds as band `index`'s child.
HWND BandChild(TCoolBar* bar, int index) {
  REBARBANDINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = RBBIM_CHILD;
  SendMessageA(bar->Handle(), RB_GETBANDINFOA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&info));
  return info.hwndChild;
}

// A tool bar or a scroll panel in a band shows its scroll buttons by changing its frame,
// not by a new window: the band keeps holding it.
TEST_F(CoolBarTest, AScrollingChildInABandKeepsItsWindowWhenItsButtonsAppear) {
  struct Case {
    const char* name;
    std::function<TWinControl*(TWinControl*)> make;
    std::function<bool(TWinControl*)> buttonsShown;
  };
  const Case cases[] = {
      {"tool bar",
       [](TWinControl* parent) -> TWinControl* {
         auto* toolBar = new TspSkinToolBar(parent);
         toolBar->SetParent(parent);
         toolBar->SetBounds(0, 0, 250, 30);
         for (int i = 0; i < 8; ++i) {
           auto* button = new TspSkinSpeedButton(toolBar);
           button->SetParent(toolBar);
           button->SetBounds(i * 25, 0, 25, 25);
         }
         toolBar->SetCanScroll(true);
         return toolBar;
       },
       [](TWinControl* c) { return static_cast<TspSkinToolBar*>(c)->ScrollButtonsVisible(); }},
      {"scroll panel",
       [](TWinControl* parent) -> TWinControl* {
         auto* panel = new TspSkinScrollPanel(parent);
         panel->SetParent(parent);
         panel->SetBounds(0, 0, 250, 30);
         auto* wide = new TspSkinSpeedButton(panel);
         wide->SetParent(panel);
         wide->SetBounds(0, 0, 200, 30);
         panel->UpDateSize();
         return panel;
       },
       [](TWinControl* c) { return static_cast<TspSkinScrollPanel*>(c)->ButtonsVisible(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bar = new TspSkinCoolBar(form);
    bar->SetAlign(alNone);
    bar->SetParent(form);
    bar->SetBounds(0, 100, 300, 60);
    bar->SetSkinData(CoolBarSkin(true));
    TWinControl* child = c.make(bar);
    const HWND before = child->Handle();
    bar->Bands()->Add()->SetControl(child);
    testsupport::ServeApplication(30);
    ASSERT_FALSE(c.buttonsShown(child));
    child->SetBounds(child->Left(), child->Top(), 90, 30);
    if (auto* panel = dynamic_cast<TspSkinScrollPanel*>(child)) panel->UpDateSize();
    EXPECT_TRUE(c.buttonsShown(child));
    EXPECT_EQ(before, child->Handle());
    EXPECT_EQ(before, BandChild(bar, 0));
    delete bar;
  }
}

TEST_F(CoolBarTest, ARemovedSkinIsForgotten) {
  auto* skin = new TspSkinData(form);
  PlaceBar(skin);
  delete skin;
  EXPECT_EQ(nullptr, bar->SkinData());
  EXPECT_EQ(nullptr, bar->Look());
}

}  // namespace
