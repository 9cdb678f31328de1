// Skinned MDI frames: the work area and the client window's background, arranging the
// children, the window menu, maximised and minimised children with the frame's caption,
// the main-menu bar following the children, the children's menus and the MDI tab bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormSkinFixtures.h"
#include "classlib/stdctrls/Panel.h"
#include "classlib/windowing/Application.h"
#include "skin/controls/Skinctrls_MenuSpeedButton.h"
#include "skin/controls/Skinctrls_SkinEdit.h"
#include "skin/controls/Skinmenus.h"
#include "skin/controls/Skinmenus_Popup.h"
#include "skin/data/Sputils_Geometry.h"
#include "skin/form/Skinmainmenubar.h"
#include "skin/form/Skinmditabsbar.h"

using namespace formskin;

namespace {

const char kItemSuffix[] = "_DSFCHILDITEM";

class TFreedLog : public TObject {
 public:
  void Freed(TObject*) { ++count; }
  int count = 0;
};

// The application's main form as a skinned MDI frame without a skin: client 800 x 624
// with a 24-pixel panel at the top, so the work area is 800 x 600.
class SkinMDIFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Application->MainForm(), nullptr);
    Application->CreateForm(frame_);
    frame_->SetFormStyle(fsMDIForm);
    frame_->SetCaption("Main");
    frame_->SetBounds(0, 0, 300, 300);
    frameSkinner_ = new TspFormSkinner(frame_);
    top_ = new TPanel(frame_);
    top_->SetHeight(24);
    top_->SetAlign(alTop);
    top_->SetParent(frame_);
  }
  void TearDown() override { delete frame_; }

  // The client size is set once the component's frame is in place.
  void ShowFrame() {
    frame_->Show();
    frame_->SetClientSize(800, 624);
    testsupport::ServeApplication(20);
  }

  TForm* AddChild(const std::string& name, TFormBorderStyle border = bsSizeable) {
    auto* child = new TForm(frame_, CreateNew);
    child->SetName(name.c_str());
    child->SetFormStyle(fsMDIChild);
    child->SetBorderStyle(border);
    child->SetBounds(static_cast<int>(10 * children_.size()), 10, 300, 200);
    child->OnDestroy = TNotifyEvent(&freed_, &TFreedLog::Freed);
    new TspFormSkinner(child);
    child->SetCaption(("Caption " + name).c_str());
    child->Show();
    children_.push_back(child);
    return child;
  }

  void AddChildren(int n) {
    for (int i = 0; i < n; ++i) AddChild("Child" + std::to_string(children_.size()));
  }

  static TspFormSkinner* SkinnerOf(TCustomForm* form) { return GetFormSkinnerComponent(form); }

  void Activate(TCustomForm* child) {
    SendMessageA(frame_->ClientHandle(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child->Handle()), 0);
  }

  TForm* frame_ = nullptr;
  TspFormSkinner* frameSkinner_ = nullptr;
  TPanel* top_ = nullptr;
  std::vector<TForm*> children_;
  TFreedLog freed_;
};

TRect ClientWindowRect(TForm* frame) {
  RECT r{};
  GetWindowRect(frame->ClientHandle(), &r);
  MapWindowPoints(nullptr, frame->Handle(), reinterpret_cast<POINT*>(&r), 2);
  return Rect(r.left, r.top, r.right, r.bottom);
}

TEST_F(SkinMDIFrame, TheWorkAreaIsWhatTheAlignedControlsLeaveAndTheClientFillsIt) {
  ShowFrame();
  EXPECT_EQ(TspFormSkinner::GetMDIWorkArea(), Rect(0, 24, 800, 624));
  EXPECT_EQ(ClientWindowRect(frame_), Rect(0, 24, 800, 624));
  auto* side = new TPanel(frame_);
  side->SetWidth(50);
  side->SetAlign(alRight);
  side->SetParent(frame_);
  EXPECT_EQ(TspFormSkinner::GetMDIWorkArea(), Rect(0, 24, 750, 624));
  side->SetVisible(false);
  EXPECT_EQ(TspFormSkinner::GetMDIWorkArea(), Rect(0, 24, 800, 624));
  // Only the frame's own styles are accepted.
  frameSkinner_->SetFormStyle(fsMDIChild);
  EXPECT_EQ(frame_->FormStyle(), fsMDIForm);
}

TEST_F(SkinMDIFrame, TheClientPaintsTheWorkSpaceColourUntilTheComponentGoes) {
  frame_->HandleNeeded();
  HWND client = frame_->ClientHandle();
  const LONG_PTR before = GetWindowLongPtrA(client, GWLP_WNDPROC);
  ShowFrame();
  EXPECT_NE(GetWindowLongPtrA(client, GWLP_WNDPROC), before);
  // The client has no frame of its own: its client area is its whole window.
  RECT window{}, inner{};
  GetWindowRect(client, &window);
  GetClientRect(client, &inner);
  EXPECT_EQ(inner.right, window.right - window.left);
  EXPECT_EQ(inner.bottom, window.bottom - window.top);
  RedrawWindow(client, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
  testsupport::ServeApplication(20);
  const COLORREF workspace = ColorToRGB(clAppWorkSpace);
  EXPECT_EQ(ColorToRGB(testsupport::CaptureWindow(client, TRect{400, 300, 401, 301})->Canvas()->Pixels(0, 0)), workspace);
  delete frameSkinner_;
  EXPECT_EQ(GetWindowLongPtrA(client, GWLP_WNDPROC), before);
}

TEST_F(SkinMDIFrame, ASkinnedFrameTilesItsMDIPictureUnderClientAndTranslucentControls) {
  // The skin's client rectangle starts 20 pixels down: the cascade steps by 20.
  TspSkinData skin(nullptr);
  skin.LoadFromFile(WriteFormSkin("mdiframe", {{"FORMINFO/mdibgpictureindex", "0"},
                                               {"FORMINFO/mdibgstretcheffect", "0"},
                                               {"FORMINFO/clientrect", "10,20,190,140"},
                                               {"FORMINFO/lefttoppoint", "10,20"},
                                               {"FORMINFO/righttoppoint", "190,20"},
                                               {"FORMINFO/maskrectarea", "10,20,190,140"}})
                        .c_str());
  frameSkinner_->SetSkinData(&skin);
  auto* bar = new TspSkinMDITabsBar(frame_);
  bar->SetAlign(alBottom);
  bar->SetParent(frame_);
  bar->SetAlphaBlend(true);
  bar->SetAlphaBlendValue(0);
  ShowFrame();
  HWND client = frame_->ClientHandle();
  RedrawWindow(client, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
  bar->Repaint();
  testsupport::ServeApplication(20);
  auto shown = [](HWND window, int x, int y) {
    return ColorToRGB(testsupport::CaptureWindow(window, TRect{x, y, x + 1, y + 1})->Canvas()->Pixels(0, 0));
  };
  // The 64 x 48 picture repeats from the client's corner.
  const COLORREF corner = ColorToRGB(skintest::PictureColour(skintest::piActive0, 5, 5));
  EXPECT_EQ(shown(client, 5, 5), corner);
  EXPECT_EQ(shown(client, 69, 5), corner);
  EXPECT_EQ(shown(client, 5, 53), corner);
  // The bar below the client shows the picture as the client would go on painting it.
  const int clientY = bar->Top() + 2 - ClientWindowRect(frame_).Top;
  EXPECT_EQ(shown(bar->Handle(), 5, 2), ColorToRGB(skintest::PictureColour(skintest::piActive0, 5, clientY % 48)));
  AddChildren(3);
  frameSkinner_->Cascade();
  const int height = ClientWindowRect(frame_).Height();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(children_[static_cast<size_t>(i)]->BoundsRect(), Bounds((2 - i) * 20, (2 - i) * 20, 760, height - 40));
  frameSkinner_->SetSkinData(nullptr);
}

struct TTileCase {
  int count;
  std::vector<TRect> bounds;  // child 0 first
};

TEST_F(SkinMDIFrame, TileFillsColumnsFromTheRightAndTheBottom) {
  ShowFrame();
  const TTileCase cases[] = {
      {1, {Rect(0, 0, 800, 600)}},
      {2, {Rect(0, 0, 800, 300), Rect(0, 300, 800, 600)}},
      {4, {Rect(0, 0, 400, 300), Rect(0, 300, 400, 600), Rect(400, 0, 800, 300), Rect(400, 300, 800, 600)}},
      {5,
       {Rect(0, 0, 400, 300), Rect(0, 300, 400, 600), Rect(400, 0, 800, 200), Rect(400, 200, 800, 400),
        Rect(400, 400, 800, 600)}},
  };
  for (const TTileCase& c : cases) {
    while (static_cast<int>(children_.size()) < c.count) AddChild("Child" + std::to_string(children_.size()));
    frameSkinner_->Tile();
    for (int i = 0; i < c.count; ++i)
      EXPECT_EQ(children_[static_cast<size_t>(i)]->BoundsRect(), c.bounds[static_cast<size_t>(i)]) << c.count << " " << i;
  }
}

TEST_F(SkinMDIFrame, CascadeStepsByTheCaptionHeightAndStartsAgainAtTheEdge) {
  ShowFrame();
  // Without a skin the step is the built-in caption (19) and border (3).
  const int s = 22;
  AddChildren(3);
  frameSkinner_->Cascade();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(children_[static_cast<size_t>(i)]->BoundsRect(), Bounds((2 - i) * s, (2 - i) * s, 800 - 2 * s, 600 - 2 * s));
  AddChildren(9);
  ASSERT_EQ(frame_->MDIChildCount(), 12);
  frameSkinner_->Cascade();
  // (800 - 640) div 22 = 7 steps: 646 x 446; 11 down to 4 at 0 to 154, then 3 to 0 again from 0.
  const int expected[] = {66, 44, 22, 0, 154, 132, 110, 88, 66, 44, 22, 0};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(children_[static_cast<size_t>(i)]->BoundsRect(),
              Bounds(expected[i], expected[i], 800 - 7 * s, 600 - 7 * s)) << i;
  }
}

TEST_F(SkinMDIFrame, ASingleBorderChildKeepsItsSizeInACascadeAndOtherFormsArrangeNothing) {
  ShowFrame();
  AddChild("Sizeable");
  TForm* fixed = AddChild("Fixed", bsSingle);
  const int w = fixed->Width(), h = fixed->Height();
  frameSkinner_->Cascade();
  EXPECT_EQ(fixed->BoundsRect(), Bounds(0, 0, w, h));
  EXPECT_EQ(children_[0]->BoundsRect(), Bounds(22, 22, 778, 578));
  // A component of a form that is no frame leaves the children alone.
  const TRect before = children_[0]->BoundsRect();
  SkinnerOf(fixed)->Tile();
  SkinnerOf(fixed)->Cascade();
  SkinnerOf(fixed)->MinimizeAll();
  EXPECT_EQ(children_[0]->BoundsRect(), before);
  EXPECT_EQ(SkinnerOf(children_[0])->WindowState, spwsNormal);
}

// The window menu's child items: "name/caption/checked" each.
std::vector<std::string> ChildItems(TMenuItem* menu) {
  std::vector<std::string> items;
  for (int i = 0; i < menu->Count(); ++i) {
    TMenuItem* item = menu->Items(i);
    if (item->Name().Pos(kItemSuffix) == 0) continue;
    items.push_back(std::string(item->Name().c_str()) + "/" + item->Caption().c_str() + (item->Checked() ? "/x" : "/"));
  }
  return items;
}

TEST_F(SkinMDIFrame, TheWindowMenuListsTheChildrenChecksTheActiveOneAndActivatesOnAClick) {
  auto* menu = new TMainMenu(frame_);
  auto* window = new TMenuItem(menu);
  window->SetCaption("&Window");
  menu->Items()->Add(window);
  auto* tileItem = new TMenuItem(menu);
  tileItem->SetCaption("&Tile");
  window->Add(tileItem);
  frame_->SetWindowMenu(window);
  ShowFrame();
  AddChildren(2);
  Activate(children_[0]);
  using V = std::vector<std::string>;
  EXPECT_EQ(ChildItems(window), (V{"Child0_DSFCHILDITEM/Caption Child0/x", "Child1_DSFCHILDITEM/Caption Child1/"}));
  EXPECT_EQ(window->Items(0), tileItem);
  children_[1]->SetCaption("Renamed");
  EXPECT_EQ(ChildItems(window)[1], "Child1_DSFCHILDITEM/Renamed/");
  window->Items(2)->Click();
  EXPECT_EQ(frame_->ActiveMDIChild(), children_[1]);
  EXPECT_EQ(ChildItems(window), (V{"Child0_DSFCHILDITEM/Caption Child0/", "Child1_DSFCHILDITEM/Renamed/x"}));
  // Closing frees the children and takes their items along.
  children_[0]->Close();
  children_[1]->Close();
  ASSERT_TRUE(testsupport::ServeUntil([&] { return freed_.count == 2; }, 2000));
  EXPECT_TRUE(ChildItems(window).empty());
  EXPECT_EQ(window->Count(), 1);
}

TEST_F(SkinMDIFrame, WithoutAWindowMenuNoItemsAreMade) {
  ShowFrame();
  AddChildren(2);
  for (TForm* child : children_) {
    TspFormSkinner* skinner = SkinnerOf(child);
    for (int i = 0; i < skinner->ComponentCount(); ++i)
      EXPECT_EQ(skinner->Components(i)->Name().Pos(kItemSuffix), 0) << skinner->Components(i)->Name().c_str();
  }
}

TEST_F(SkinMDIFrame, AMaximisedChildFillsTheWorkAreaAndNamesItselfInTheFramesCaption) {
  ShowFrame();
  AddChildren(2);
  TspFormSkinner* child = SkinnerOf(children_[1]);
  const TRect normal = children_[1]->BoundsRect();
  child->SetWindowState(spwsMaximized);
  EXPECT_EQ(children_[1]->BoundsRect(), Rect(0, 0, 800, 600));
  // No frame of its own: the client area is the whole window.
  EXPECT_EQ(children_[1]->ClientRect(), Rect(0, 0, 800, 600));
  EXPECT_TRUE(frameSkinner_->IsMDIChildMaximized());
  EXPECT_EQ(frameSkinner_->GetMaximizeMDIChild(), children_[1]);
  EXPECT_EQ(TspFormSkinner::GetMDIChildFormSkinnerComponent(), child);
  EXPECT_EQ(frameSkinner_->FrameCaption(), "Main - [Caption Child1]");
  // The frame's resize refits it.
  frame_->SetClientSize(700, 524);
  testsupport::ServeApplication(20);
  EXPECT_EQ(children_[1]->BoundsRect(), Rect(0, 0, 700, 500));
  child->SetWindowState(spwsNormal);
  EXPECT_EQ(children_[1]->BoundsRect(), normal);
  EXPECT_FALSE(frameSkinner_->IsMDIChildMaximized());
  EXPECT_EQ(frameSkinner_->FrameCaption(), "Main");
}

TEST_F(SkinMDIFrame, MinimisedChildrenParkSideBySideAtTheWorkAreasBottomLeft) {
  ShowFrame();
  AddChildren(2);
  TspFormSkinner* first = SkinnerOf(children_[0]);
  const int w = first->GetMinWidth();
  const int h = first->GetMinHeight();
  frameSkinner_->MinimizeAll();
  EXPECT_EQ(children_[0]->BoundsRect(), Bounds(0, 600 - h, w, h));
  EXPECT_EQ(children_[1]->BoundsRect(), Bounds(w, 600 - h, w, h));
  frameSkinner_->RestoreAll();
  EXPECT_EQ(children_[0]->BoundsRect(), Bounds(0, 10, 300, 200));
  EXPECT_EQ(first->WindowState, spwsNormal);
}

TEST_F(SkinMDIFrame, AMaximisedChildsSystemMenuOpensThroughTheFramesController) {
  ShowFrame();
  AddChildren(1);
  TspFormSkinner* child = SkinnerOf(children_[0]);
  child->SetWindowState(spwsMaximized);
  TMenuItem* menu = child->GetSystemMenu();
  std::vector<std::string> captions;
  for (int i = 0; i < menu->Count(); ++i) captions.push_back(menu->Items(i)->Caption().c_str());
  EXPECT_EQ(captions, (std::vector<std::string>{"Mi&nimize", "&Restore", "-", "&Close"}));
  EXPECT_EQ(menu->Items(3)->ShortCut(), TextToShortCut("Ctrl+F4"));
  child->TrackSystemMenu(100, 100);
  EXPECT_TRUE(frameSkinner_->SkinMenu()->Visible());
  EXPECT_FALSE(child->SkinMenu()->Visible());
  // A click on the frame closes it.
  SendMessageA(frame_->Handle(), WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
  EXPECT_FALSE(frameSkinner_->SkinMenu()->Visible());
  // A skinned popup menu of the child opens there too.
  auto* popup = new TspSkinPopupMenu(children_[0]);
  auto* entry = new TMenuItem(popup);
  entry->SetCaption("Entry");
  popup->Items()->Add(entry);
  popup->Popup(100, 100);
  EXPECT_TRUE(frameSkinner_->SkinMenu()->Visible());
  EXPECT_FALSE(child->SkinMenu()->Visible());
  frameSkinner_->SkinMenu()->Hide();
}

TEST_F(SkinMDIFrame, AFrameMenuAtWorkClosesTheDropDownsOfItsEdits) {
  auto* edit = new TspSkinEdit(frame_);
  edit->SetParent(top_);
  auto* hidden = new TspSkinEdit(frame_);
  hidden->SetParent(top_);
  hidden->SetVisible(false);
  ShowFrame();
  std::vector<std::string> log;
  testsupport::TMessageSpy spy(edit, "edit", {CM_CANCELMODE}, &log);
  testsupport::TMessageSpy hiddenSpy(hidden, "hidden", {CM_CANCELMODE}, &log);
  frameSkinner_->TrackSystemMenu(100, 100);
  ASSERT_TRUE(frameSkinner_->SkinMenu()->Visible());
  SendMessageA(frame_->Handle(), WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
  EXPECT_FALSE(frameSkinner_->SkinMenu()->Visible());
  EXPECT_EQ(log, (std::vector<std::string>{"edit:" + std::to_string(CM_CANCELMODE)}));
}

// ---- The main-menu bar --------------------------------------------------------------

TMenuItem* AddTop(TMainMenu* menu, const char* caption, BYTE group) {
  auto* item = new TMenuItem(menu);
  item->SetCaption(caption);
  item->SetGroupIndex(group);
  menu->Items()->Add(item);
  return item;
}

class SkinMDIMenuBar : public SkinMDIFrame {
 protected:
  void SetUp() override {
    SkinMDIFrame::SetUp();
    auto* menu = new TMainMenu(frame_);
    AddTop(menu, "&File", 0);
    AddTop(menu, "&Window", 9);
    bar_ = new TspSkinMainMenuBar(frame_);
    bar_->SetAlign(alTop);
    bar_->SetParent(frame_);
    bar_->SetMainMenu(menu);
    bar_->SetFormSkinner(frameSkinner_);
    frameSkinner_->SetMainMenuBar(bar_);
  }

  std::vector<std::string> BarCaptions() const {
    std::vector<std::string> captions;
    for (const auto& object : bar_->Objects()) {
      if (auto* item = dynamic_cast<TspSkinMainMenuBarItem*>(object.get())) captions.push_back(item->MenuItem->Caption().c_str());
    }
    return captions;
  }

  TspSkinMainMenuBarButton* Button(TStdCommand command) const {
    for (const auto& object : bar_->Objects()) {
      auto* button = dynamic_cast<TspSkinMainMenuBarButton*>(object.get());
      if (button != nullptr && button->Command == command) return button;
    }
    return nullptr;
  }

  TspSkinMainMenuBar* bar_ = nullptr;
};

TEST_F(SkinMDIMenuBar, TheActiveChildsMenuMergesIntoTheBarAndItsHotKeyRunsOnce) {
  ShowFrame();
  TForm* plain = AddChild("Plain");
  TForm* editor = AddChild("Editor");
  auto* childMenu = new TMainMenu(editor);
  TMenuItem* edit = AddTop(childMenu, "&Edit", 1);
  int clicks = 0;
  struct TCounter : public TObject {
    int* count;
    void Click(TObject*) { ++*count; }
  } counter;
  counter.count = &clicks;
  edit->OnClick = TNotifyEvent(&counter, &TCounter::Click);
  Activate(plain);
  Activate(editor);
  EXPECT_EQ(BarCaptions(), (std::vector<std::string>{"&File", "&Edit", "&Window"}));
  SetForegroundWindow(frame_->Handle());
  testsupport::ServeApplication(20);
  testsupport::PressKey('E', {ssAlt});
  EXPECT_EQ(clicks, 1);
  Activate(plain);
  EXPECT_EQ(BarCaptions(), (std::vector<std::string>{"&File", "&Window"}));
}

TEST_F(SkinMDIMenuBar, AMaximisedChildsSystemButtonsActOnIt) {
  ShowFrame();
  TForm* child = AddChild("Child0");
  TspFormSkinner* skinner = SkinnerOf(child);
  skinner->BorderIcons = {TspBorderIcon::biSystemMenu, TspBorderIcon::biMaximize};
  skinner->SetWindowState(spwsMaximized);
  ASSERT_TRUE(bar_->SystemButtonsShown());
  ASSERT_NE(Button(cmSysMenu), nullptr);
  EXPECT_EQ(bar_->Objects()[0].get(), Button(cmSysMenu));
  EXPECT_FALSE(Button(cmMinimize)->Enabled);
  EXPECT_TRUE(Button(cmClose)->Enabled);
  Button(cmSysMenu)->DoCommand();
  EXPECT_TRUE(frameSkinner_->SkinMenu()->Visible());
  frameSkinner_->SkinMenu()->Hide();
  Button(cmMaximize)->DoCommand();
  EXPECT_EQ(skinner->WindowState, spwsNormal);
  EXPECT_FALSE(bar_->SystemButtonsShown());
  EXPECT_EQ(Button(cmClose), nullptr);
  skinner->SetWindowState(spwsMaximized);
  Button(cmClose)->DoCommand();
  ASSERT_TRUE(testsupport::ServeUntil([&] { return freed_.count == 1; }, 2000));
  EXPECT_FALSE(bar_->SystemButtonsShown());
}

TEST_F(SkinMDIMenuBar, ADoubleClickOnTheSystemMenuButtonClosesTheMaximisedChild) {
  ShowFrame();
  AddChildren(2);
  SkinnerOf(children_[1])->SetWindowState(spwsMaximized);
  ASSERT_NE(Button(cmSysMenu), nullptr);
  Button(cmSysMenu)->DblClick();
  ASSERT_TRUE(testsupport::ServeUntil([&] { return freed_.count == 1; }, 2000));
  EXPECT_EQ(frame_->MDIChildCount(), 1);
  EXPECT_EQ(frame_->MDIChildren(0), children_[0]);
  // The other child was never maximised: the buttons go.
  EXPECT_FALSE(bar_->SystemButtonsShown());
}

// ---- The tab bar ----------------------------------------------------------------------

class SkinMDITabs : public SkinMDIFrame {
 protected:
  void SetUp() override {
    SkinMDIFrame::SetUp();
    // In the top panel, beside the client window.
    tabs_ = new TspSkinMDITabsBar(frame_);
    tabs_->SetParent(top_);
    tabs_->SetFormSkinner(frameSkinner_);
    frameSkinner_->SetMDITabsBar(tabs_);
  }

  // The bar at a width with n children, laid out.
  void Prepare(int width, int n) {
    tabs_->SetBounds(0, 0, width, 21);
    AddChildren(n);
    tabs_->CalcObjectRects();
  }

  std::vector<std::string> TabOrder() const {
    std::vector<std::string> names;
    for (int i = 0; i < tabs_->TabCount(); ++i) names.push_back(tabs_->Tabs(i)->Child->Name().c_str());
    return names;
  }

  TspSkinMDITabsBar* tabs_ = nullptr;
};

struct TLayoutCase {
  int width, count, minWidth;
  std::vector<std::pair<int, int>> spans;  // left and right of the fitting tabs
  int hidden;
};

TEST_F(SkinMDITabs, TabsShareTheBarUpToTheirWidthAndTheRestOverflows) {
  ShowFrame();
  const TLayoutCase cases[] = {
      {415, 4, 0, {{15, 115}, {115, 215}, {215, 315}, {315, 415}}, 0},
      {420, 8, 0, {{15, 65}, {65, 115}, {115, 165}, {165, 215}, {215, 265}, {265, 315}, {315, 365}, {365, 420}}, 0},
      {400, 5, 120, {{15, 135}, {135, 255}, {255, 375}}, 2},
  };
  for (const TLayoutCase& c : cases) {
    for (TForm* child : children_) delete child;
    children_.clear();
    tabs_->MinTabWidth = c.minWidth;
    Prepare(c.width, c.count);
    ASSERT_EQ(tabs_->TabCount(), c.count);
    for (size_t i = 0; i < c.spans.size(); ++i) {
      const TRect r = tabs_->Tabs(static_cast<int>(i))->ObjectRect;
      EXPECT_EQ(std::make_pair(static_cast<int>(r.Left), static_cast<int>(r.Right)), c.spans[i]) << c.width << " " << i;
    }
    EXPECT_EQ(tabs_->HiddenCount(), c.hidden);
    tabs_->Repaint();
    EXPECT_EQ(tabs_->HideListButton() != nullptr, c.hidden > 0) << c.width;
    ASSERT_NE(tabs_->ListButton(), nullptr);
  }
  // A point on the edge between two tabs belongs to the left one.
  EXPECT_EQ(tabs_->GetTabIndex(135, 5), 0);
  // Without tabs nothing is laid out and the list button goes.
  for (TForm* child : children_) delete child;
  children_.clear();
  EXPECT_EQ(tabs_->TabCount(), 0);
  EXPECT_EQ(tabs_->ListButton(), nullptr);
  tabs_->Repaint();
  tabs_->MinTabWidth = 0;
  tabs_->CalcObjectRects();
}

TEST_F(SkinMDITabs, TheOverflowMenuOffersTheTabsThatDoNotFit) {
  ShowFrame();
  tabs_->MinTabWidth = 120;
  Prepare(400, 5);
  tabs_->UpdateHideListMenu();
  TMenuItem* items = tabs_->HideListMenu()->Items();
  ASSERT_EQ(items->Count(), 2);
  EXPECT_EQ(items->Items(0)->Name(), "Child3_DSFCHILDITEMBARHIDE");
  items->Items(1)->Click();
  EXPECT_EQ(frame_->ActiveMDIChild(), children_[4]);
  tabs_->UpdateListMenu();
  EXPECT_EQ(tabs_->ListMenu()->Items()->Count(), 5);
  EXPECT_TRUE(tabs_->ListMenu()->Items()->Items(4)->Checked());
}

TEST_F(SkinMDITabs, DraggingATabShowsTheMarkerAndMovesItOnRelease) {
  ShowFrame();
  Prepare(415, 4);
  tabs_->Update();
  auto pixel = [&] { return ColorToRGB(testsupport::CaptureWindow(tabs_->Handle(), TRect{315, 1, 316, 2})->Canvas()->Pixels(0, 0)); };
  testsupport::HoldMouse(tabs_, 50, 10);
  tabs_->Update();
  const COLORREF before = pixel();
  testsupport::MoveMouse(tabs_, 120, 10);
  testsupport::MoveMouse(tabs_, 210, 10);
  EXPECT_EQ(tabs_->GetMoveIndex(), 2);
  // The marker inverts the bar at the right edge of tab 2 (x 315).
  tabs_->Update();
  EXPECT_EQ(pixel(), before ^ 0xFFFFFF);
  testsupport::ReleaseMouse();
  EXPECT_EQ(TabOrder(), (std::vector<std::string>{"Child1", "Child2", "Child0", "Child3"}));
}

TEST_F(SkinMDITabs, AClickRestoresAMinimisedChildAndACloseButtonClosesIt) {
  ShowFrame();
  tabs_->SetShowCloseButtons(true);
  Prepare(415, 2);
  tabs_->Update();
  TspFormSkinner* first = SkinnerOf(children_[0]);
  first->SetWindowState(spwsMinimized);
  testsupport::Click(tabs_, 40, 10);
  EXPECT_EQ(first->WindowState, spwsNormal);
  EXPECT_EQ(frame_->ActiveMDIChild(), children_[0]);
  // The close button sits at the right end of the tab, vertically centred.
  const TRect tab = tabs_->Tabs(1)->ObjectRect;
  const TRect close = tabs_->Tabs(1)->CloseButtonRect;
  ASSERT_FALSE(IsNullRect(close));
  testsupport::Click(tabs_, tab.Left + close.Left + 5, tab.Top + close.Top + 5);
  ASSERT_TRUE(testsupport::ServeUntil([&] { return freed_.count == 1; }, 2000));
  EXPECT_EQ(tabs_->TabCount(), 1);
  EXPECT_EQ(tabs_->Tabs(0)->Child, children_[0]);
}

TEST_F(SkinMDITabs, WithoutASkinTheActiveTabAndAHoveredOneShowTheirColours) {
  ShowFrame();
  Prepare(415, 2);
  Activate(children_[1]);
  testsupport::MoveMouse(tabs_, 40, 3);
  tabs_->Update();
  auto pixel = [&](int x) {
    return ColorToRGB(testsupport::CaptureWindow(tabs_->Handle(), TRect{x, 2, x + 1, 3})->Canvas()->Pixels(0, 0));
  };
  EXPECT_EQ(pixel(20), static_cast<COLORREF>(ColorToRGB(0xD2BDB6)));
  EXPECT_EQ(pixel(120), static_cast<COLORREF>(ColorToRGB(0xB59385)));
}

// The tab look over the test skin's 64 x 48 active picture 0.
std::string WriteMDITabSkin(const std::string& folder, const std::string& background) {
  return skintest::WriteTestSkin(folder, {{"tab/pictureindex", "0"},
                                          {"tab/tabrect", "40,0,60,16"},
                                          {"tab/activetabrect", "40,16,60,34"},
                                          {"tab/mouseintabrect", "0,0,0,0"},
                                          {"tab/tabsbgrect", background},
                                          {"tab/tableftoffset", "3"},
                                          {"tab/tabrightoffset", "3"},
                                          {"tab/tabstretcheffect", "0"},
                                          {"tab/closebuttonrect", "0,0,0,0"},
                                          {"FORMINFO/mditabstransparent", "0"}});
}

TEST_F(SkinMDITabs, ASkinnedBarRepeatsItsBackgroundAndBuildsTabsFromTheStatesPictures) {
  ShowFrame();
  TspSkinData skin(nullptr);
  skin.LoadFromFile(WriteMDITabSkin("mditabs", "44,36,64,48").c_str());
  Prepare(415, 2);
  tabs_->SetSkinData(&skin);
  EXPECT_EQ(tabs_->Height(), 16);
  Activate(children_[1]);
  tabs_->Update();
  auto shown = [&](int x, int y) {
    return ColorToRGB(testsupport::CaptureWindow(tabs_->Handle(), TRect{x, y, x + 1, y + 1})->Canvas()->Pixels(0, 0));
  };
  auto picture = [](int x, int y) { return ColorToRGB(skintest::PictureColour(skintest::piActive0, x, y)); };
  // Past the tabs: 20-pixel copies of the background from the bar's left.
  EXPECT_EQ(shown(230, 0), picture(44 + 230 % 20, 36));
  // Each tab keeps its state picture's first columns.
  EXPECT_EQ(shown(16, 1), picture(41, 1));
  EXPECT_EQ(shown(116, 1), picture(41, 17));
  tabs_->SetSkinData(nullptr);
}

TEST_F(SkinMDITabs, ABackgroundWithoutWidthDrawsNoCopies) {
  ShowFrame();
  TspSkinData skin(nullptr);
  skin.LoadFromFile(WriteMDITabSkin("mditabsempty", "0,0,0,0").c_str());
  Prepare(415, 1);
  tabs_->SetSkinData(&skin);
  tabs_->Repaint();
  EXPECT_EQ(ColorToRGB(testsupport::CaptureWindow(tabs_->Handle(), TRect{230, 5, 231, 6})->Canvas()->Pixels(0, 0)), 0u);
  tabs_->SetSkinData(nullptr);
}

}  // namespace
