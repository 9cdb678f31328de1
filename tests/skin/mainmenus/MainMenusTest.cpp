// The main menu in the skinned caption of real dialogs: the items laid end to end in the
// skin's main-menu rectangle with faces of fixed ends and a tiled middle, hidden while
// they do not fit, the Alt hot keys and main-menu mode driven by real key input, the
// pointer moving an open menu along the items, and menus linked to skin buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "../form/FormObjectFixtures.h"
#include "../menus/MenuFixture.h"
#include "MainMenuFixture.h"
#include "classlib/windowing/Application.h"
#include "skin/form/Formskinner_AnimateObject.h"
#include "skin/data/Sputils_Text.h"
#include "skin/form/Formskinner_MainMenu.h"
#include "skin/form/Formskinner_TextObjects.h"

using namespace formskin;
using namespace formobjects;
using namespace mainmenutest;

namespace {

constexpr int kLeft = 100;
constexpr int kTop = 100;
// Faces of the items in active picture 0 (pixel (x, y) = RGB(2x, 2y, 105)), 24 x 24, with
// 4-pixel ends and a 16-pixel middle; the caption goes to the top 16 rows.
const TRect kItemFace{0, 0, 24, 24};
const TRect kItemActiveFace{24, 0, 48, 24};
const TRect kItemDownFace{0, 24, 24, 48};
const TRect kItemText{4, 0, 20, 16};
constexpr int kEnd = 4;
constexpr int kMenuLeft = 40;    // the skin's main-menu rectangle: 40,4,190,28
const TRect kLinkButton{150, 8, 166, 20};
const TColor kFontColor = 0x00FF00;        // green
const TColor kDisabledFontColor = 0x0000FF;  // red

TObjectEntry MainMenuItemLook(int leftEnd, int rightEnd) {
  return {"MAINMENUITEM",
          "mainmenuitem",
          {{"skinrect", RectText(kItemFace)},
           {"activepictureindex", "0"},
           {"activeskinrect", RectText(kItemActiveFace)},
           {"downrect", RectText(kItemDownFace)},
           {"textrect", RectText(kItemText)},
           {"itemleftoffset", std::to_string(leftEnd)},
           {"itemrightoffset", std::to_string(rightEnd)},
           {"fontname", "Arial"},
           {"fontheight", "14"},
           {"fontcolor", std::to_string(kFontColor)},
           {"activefontcolor", std::to_string(kFontColor)},
           {"downfontcolor", std::to_string(kFontColor)},
           {"unenabledfontColor", std::to_string(kDisabledFontColor)}}};
}

TObjectEntry Animation(const std::string& name, bool buttonStyle) {
  return {name,
          "animate",
          {{"skinrect", "170,8,186,20"},
           {"activepictureindex", "0"},
           {"activeskinrect", RectText(TRect{0, 0, 32, 12})},
           {"countframes", "2"},
           {"buttonstyle", buttonStyle ? "1" : "0"}}};
}

std::vector<TObjectEntry> DialogObjects(int leftEnd = kEnd, int rightEnd = kEnd) {
  return {MainMenuItemLook(leftEnd, rightEnd), Button("MenuBtn", kLinkButton), Animation("AnimBtn", true),
          Animation("AnimPlain", false)};
}

std::map<std::string, std::string> DialogValues() {
  std::map<std::string, std::string> values = menutest::MenuLookValues();
  values["FORMINFO/mainmenurect"] = "40,4,190,28";
  return values;
}

std::vector<TspSkinMainMenuItem*> MainMenuItems(TspFormSkinner* skinner) {
  std::vector<TspSkinMainMenuItem*> items;
  for (const auto& object : skinner->ObjectList) {
    if (auto* item = dynamic_cast<TspSkinMainMenuItem*>(object.get())) items.push_back(item);
  }
  return items;
}

// The state of each item: "name" plus "*" when active, "v" when down, "-" when disabled.
std::string ItemStates(TspFormSkinner* skinner) {
  std::string text;
  for (TspSkinMainMenuItem* item : MainMenuItems(skinner)) {
    if (!text.empty()) text += " ";
    text += item->IDName.c_str();
    if (item->Active) text += "*";
    if (item->Down) text += "v";
    if (!item->Enabled) text += "-";
  }
  return text;
}

class MainMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCursorPos(1200, 1000);
    saved_ = Application->OnMessage;
    Application->OnMessage = TMessageEvent(&appHandler_, &TAppHandler::Message);
  }
  void TearDown() override {
    SetCursorPos(1200, 1000);
    form_.reset();
    testsupport::ServeApplication(20);
    Application->OnMessage = saved_;
  }
  static void TearDownTestSuite() { SharedSkins().clear(); }

  TMenuItem* AddItem(TMenuItem* parent, const char* name, const char* caption) {
    auto* item = new TMenuItem(form_.get());
    item->SetName(name);
    item->SetCaption(caption);
    item->OnClick = TNotifyEvent(&log_, &TMainMenuLog::Clicked);
    parent->Add(item);
    return item;
  }

  // File (New, Recent > (One, Two), Open) | Edit (Cut, Copy) | View (Zoom) | Help (no children).
  void BuildMenu() {
    menu_ = new TMainMenu(form_.get());
    TMenuItem* file = AddItem(menu_->Items(), "FileItem", "&File");
    AddItem(file, "NewItem", "&New");
    TMenuItem* recent = AddItem(file, "RecentItem", "&Recent");
    AddItem(recent, "OneItem", "One");
    AddItem(recent, "TwoItem", "Two");
    AddItem(file, "OpenItem", "&Open");
    TMenuItem* edit = AddItem(menu_->Items(), "EditItem", "&Edit");
    AddItem(edit, "CutItem", "Cu&t");
    AddItem(edit, "CopyItem", "&Copy");
    TMenuItem* view = AddItem(menu_->Items(), "ViewItem", "&View");
    AddItem(view, "ZoomItem", "&Zoom");
    AddItem(menu_->Items(), "HelpItem", "&Help");
  }

  // A shown, active dialog skinned in non-client mode whose caption shows the menu.
  TspFormSkinner* ShowDialog(const char* skin = "mainmenus", int leftEnd = kEnd, int rightEnd = kEnd) {
    form_ = MakeForm(kLeft, kTop, 400, 300);
    BuildMenu();
    skinner_ = new TspFormSkinner(form_.get());
    skinner_->SetMainMenu(menu_);
    skinner_->SetSkinData(SharedSkinData(skin, DialogObjects(leftEnd, rightEnd), DialogValues()));
    log_.Watch(skinner_);
    form_->Show();
    SetForegroundWindow(form_->Handle());
    testsupport::PumpMessages(150);
    testsupport::ServeApplication(20);
    return skinner_;
  }

  TspSkinMainMenuItem* Item(const char* name) const {
    for (TspSkinMainMenuItem* item : MainMenuItems(skinner_)) {
      if (item->IDName == name) return item;
    }
    ADD_FAILURE() << "no item " << name;
    return nullptr;
  }

  // The item's rectangle on the screen.
  TRect ScreenRectOf(const char* name) const {
    const TRect r = Item(name)->ObjectRect;
    return Rect(r.Left + form_->Left(), r.Top + form_->Top(), r.Right + form_->Left(), r.Bottom + form_->Top());
  }

  void AltKey(WORD key) {
    testsupport::HoldKey(VK_MENU);
    testsupport::PressKey(key);
    testsupport::ReleaseKey(VK_MENU);
    testsupport::ServeApplication(60);
  }
  void Key(WORD key) {
    testsupport::PressKey(key);
    testsupport::ServeApplication(60);
  }

  std::unique_ptr<TForm> form_;
  TMainMenu* menu_ = nullptr;
  TspFormSkinner* skinner_ = nullptr;
  TMainMenuLog log_;
  TAppHandler appHandler_;
  TMessageEvent saved_;
};

// What column x of a laid-out face of width `width` shows from `face` (ends fixed, middle tiled).
int SourceColumn(const TRect& face, int width, int x, int leftEnd, int rightEnd) {
  if (x < leftEnd) return face.Left + x;
  if (x >= width - rightEnd) return face.Right - (width - x);
  const int tile = RectWidth(face) - leftEnd - rightEnd;
  return face.Left + leftEnd + (x - leftEnd) % tile;
}

TEST_F(MainMenus, ItemsLieEndToEndAsWideAsTheirCaptionsWithFixedEndsAndATiledMiddle) {
  TspFormSkinner* skinner = ShowDialog();
  ASSERT_EQ(ItemStates(skinner), "FileItem EditItem ViewItem HelpItem");
  int left = kMenuLeft;
  for (TspSkinMainMenuItem* item : MainMenuItems(skinner)) {
    const int width = RectWidth(kItemFace) - RectWidth(kItemText) + MeasuredCaption(item->MenuItem->Caption().c_str()) + 2;
    EXPECT_EQ(RectText(item->ObjectRect), RectText(Rect(left, 4, left + width, 28))) << item->IDName.c_str();
    // Rows below the caption show the face alone.
    for (int x = 0; x < width; ++x) {
      for (int y : {17, 23}) {
        ASSERT_EQ(WindowPixel(form_.get(), left + x, 4 + y),
                  ActivePixel(0, SourceColumn(kItemFace, width, x, kEnd, kEnd), kItemFace.Top + y))
            << item->IDName.c_str() << " at " << x << "," << y;
      }
    }
    left += width;
  }
}

TEST_F(MainMenus, HiddenMenuItemsGetNoObjectAndUpdateMainMenuFollowsTheMenu) {
  form_ = MakeForm(kLeft, kTop, 400, 300);
  BuildMenu();
  menu_->Items()->Items(2)->SetVisible(false);
  skinner_ = new TspFormSkinner(form_.get());
  skinner_->SetSkinData(SharedSkinData("mainmenus", DialogObjects(), DialogValues()));
  EXPECT_EQ(ItemStates(skinner_), "");
  menu_->Items()->Items(1)->SetEnabled(false);
  skinner_->SetMainMenu(menu_);
  EXPECT_EQ(ItemStates(skinner_), "FileItem EditItem- HelpItem");
  menu_->Items()->Items(2)->SetVisible(true);
  AddItem(menu_->Items(), "ToolsItem", "&Tools");
  skinner_->UpdateMainMenu(true);
  EXPECT_EQ(ItemStates(skinner_), "FileItem EditItem- ViewItem HelpItem ToolsItem");
  // A freed menu takes its objects with it.
  delete menu_;
  EXPECT_EQ(ItemStates(skinner_), "");
  EXPECT_EQ(skinner_->MainMenu(), nullptr);
}

TEST_F(MainMenus, ALastItemThatNoLongerFitsIsHiddenAndComesBackWithItsOldEnabledState) {
  for (bool enabled : {true, false}) {
    TspFormSkinner* skinner = ShowDialog();
    TspSkinMainMenuItem* help = Item("HelpItem");
    help->Enabled = enabled;
    const TRect view = Item("ViewItem")->ObjectRect;
    // The menu rectangle's right edge follows the form's: it ends just after View.
    form_->SetBounds(form_->Left(), form_->Top(), 400 - (390 - view.Right), 300);
    testsupport::ServeApplication(60);
    EXPECT_FALSE(help->Shown) << enabled;
    EXPECT_FALSE(help->Enabled) << enabled;
    EXPECT_TRUE(Item("ViewItem")->Shown) << enabled;
    form_->SetBounds(form_->Left(), form_->Top(), 400, 300);
    testsupport::ServeApplication(60);
    EXPECT_TRUE(help->Shown) << enabled;
    EXPECT_EQ(help->Enabled, enabled);
  }
}

// Draws an item alone into a bitmap of the form's size.
std::unique_ptr<TBitmap> DrawnAlone(TspSkinMainMenuItem* item) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetPixelFormat(pf24bit);
  bitmap->SetSize(400, 40);
  bitmap->Canvas()->Brush()->SetColor(clBlack);
  bitmap->Canvas()->FillRect(Rect(0, 0, 400, 40));
  item->Draw(bitmap->Canvas(), true);
  return bitmap;
}

// Counts the pixels of each caption colour inside the item's caption rows.
void CountCaptionColours(TBitmap* bitmap, const TRect& r, int& normal, int& disabled) {
  normal = disabled = 0;
  for (int y = r.Top; y < r.Top + 16; ++y) {
    for (int x = r.Left; x < r.Right; ++x) {
      const COLORREF c = ColorToRGB(bitmap->Canvas()->Pixels(x, y));
      normal += c == ColorToRGB(kFontColor) ? 1 : 0;
      disabled += c == ColorToRGB(kDisabledFontColor) ? 1 : 0;
    }
  }
}

TEST_F(MainMenus, ADisabledItemsCaptionIsInTheDisabledFontColour) {
  ShowDialog();
  TspSkinMainMenuItem* file = Item("FileItem");
  int normal = 0, disabled = 0;
  std::unique_ptr<TBitmap> drawn = DrawnAlone(file);
  CountCaptionColours(drawn.get(), file->ObjectRect, normal, disabled);
  EXPECT_GT(normal, 0);
  EXPECT_EQ(disabled, 0);
  menu_->Items()->Items(0)->SetEnabled(false);
  drawn = DrawnAlone(file);
  CountCaptionColours(drawn.get(), file->ObjectRect, normal, disabled);
  EXPECT_EQ(normal, 0);
  EXPECT_GT(disabled, 0);
}

TEST_F(MainMenus, AFaceWithoutAMiddleDrawsItsEndsOnly) {
  // The ends take the whole 24 columns of the face: nothing is left to tile.
  ShowDialog("mainmenus-ends", 12, 12);
  TspSkinMainMenuItem* edit = Item("EditItem");
  std::unique_ptr<TBitmap> drawn = DrawnAlone(edit);
  const TRect r = edit->ObjectRect;
  ASSERT_GT(RectWidth(r), 24);
  for (int x = 0; x < 12; ++x) {
    EXPECT_EQ(ColorToRGB(drawn->Canvas()->Pixels(r.Left + x, r.Top + 20)), ActivePixel(0, kItemFace.Left + x, 20));
    EXPECT_EQ(ColorToRGB(drawn->Canvas()->Pixels(r.Right - 12 + x, r.Top + 20)),
              ActivePixel(0, kItemFace.Left + 12 + x, 20));
  }
}

TEST_F(MainMenus, AltHotKeysAndArrowsWalkTheMenuAndEscapeStepsBackOut) {
  TspFormSkinner* skinner = ShowDialog();
  AltKey('F');
  EXPECT_EQ(OpenMenuText(skinner), "&New|&Recent|&Open");
  EXPECT_EQ(ItemStates(skinner), "FileItem*v EditItem ViewItem HelpItem");
  EXPECT_TRUE(skinner->MainMenuActive);
  Key(VK_RIGHT);
  EXPECT_EQ(OpenMenuText(skinner), "Cu&t|&Copy");
  EXPECT_EQ(ItemStates(skinner), "FileItem EditItem*v ViewItem HelpItem");
  Key(VK_ESCAPE);
  EXPECT_EQ(OpenMenuText(skinner), "closed");
  EXPECT_EQ(ItemStates(skinner), "FileItem EditItem* ViewItem HelpItem");
  EXPECT_TRUE(skinner->MainMenuActive);
  Key(VK_ESCAPE);
  EXPECT_FALSE(skinner->MainMenuActive);
  EXPECT_EQ(ItemStates(skinner), "FileItem EditItem ViewItem HelpItem");
  EXPECT_FALSE(skinner->AppHooked);
  EXPECT_EQ(log_.lines, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(MainMenus, TheMenuKeyHighlightsTheFirstItemAndTheArrowsWrap) {
  TspFormSkinner* skinner = ShowDialog();
  Key(VK_F10);
  EXPECT_EQ(ItemStates(skinner), "FileItem* EditItem ViewItem HelpItem");
  EXPECT_EQ(log_.lines, std::vector<std::string>{"enter"});
  Key(VK_LEFT);
  EXPECT_EQ(ItemStates(skinner), "FileItem EditItem ViewItem HelpItem*");
  Key(VK_RIGHT);
  EXPECT_EQ(ItemStates(skinner), "FileItem* EditItem ViewItem HelpItem");
  // Down presses the highlighted item: its menu opens.
  Key(VK_DOWN);
  EXPECT_EQ(OpenMenuText(skinner), "&New|&Recent|&Open");
  EXPECT_EQ(ItemStates(skinner), "FileItemv EditItem ViewItem HelpItem");
  // Right on an entry with a sub-menu enters it instead of moving along the main menu.
  for (int i = 0; i < 4 && ActiveCaption(skinner) != "&Recent"; ++i) Key(VK_DOWN);
  ASSERT_EQ(ActiveCaption(skinner), "&Recent");
  Key(VK_RIGHT);
  EXPECT_EQ(skinner->SkinMenu()->WindowCount(), 2);
  EXPECT_EQ(ItemStates(skinner), "FileItemv EditItem ViewItem HelpItem");
  // Left closes the nested one first, then takes the open menu over to the last item,
  // whose Return runs it.
  Key(VK_LEFT);
  EXPECT_EQ(skinner->SkinMenu()->WindowCount(), 1);
  Key(VK_LEFT);
  EXPECT_EQ(ItemStates(skinner), "FileItem EditItem ViewItem HelpItem*v");
  EXPECT_EQ(OpenMenuText(skinner), "closed");
  EXPECT_EQ(std::count(log_.lines.begin(), log_.lines.end(), "enter"), 1);
  log_.lines.clear();
  Key(VK_RETURN);
  EXPECT_EQ(log_.lines, std::vector<std::string>{"click &Help"});
}

TEST_F(MainMenus, InMainMenuModeAPlainLetterSelectsByAccelerator) {
  TspFormSkinner* skinner = ShowDialog();
  Key(VK_F10);
  Key('V');
  EXPECT_EQ(OpenMenuText(skinner), "&Zoom");
  EXPECT_EQ(ItemStates(skinner), "FileItem EditItem ViewItem*v HelpItem");
}

TEST_F(MainMenus, AltOnAChildlessItemRunsItOnceAndAltF4IsNeverAHotKey) {
  TspFormSkinner* skinner = ShowDialog();
  AddItem(menu_->Items(), "SaveItem", "&Save");
  skinner->UpdateMainMenu(true);
  AltKey('H');
  EXPECT_EQ(log_.lines, std::vector<std::string>{"click &Help"});
  EXPECT_EQ(OpenMenuText(skinner), "closed");
  log_.lines.clear();
  skinner->SkinMainMenuClose();
  log_.lines.clear();
  AltKey(VK_F4);
  EXPECT_TRUE(log_.lines.empty());
  EXPECT_FALSE(IsWindowVisible(form_->Handle()));
}

TEST_F(MainMenus, AClickOnAChildlessItemRunsItAndMovingAlongAnOpenMenuSwitchesIt) {
  TspFormSkinner* skinner = ShowDialog();
  TObjectEvents events(skinner);
  TRect help = ScreenRectOf("HelpItem");
  CursorTo(help.Left + 3, help.Top + 3);
  LeftButton(true);
  LeftButton(false);
  EXPECT_EQ(log_.lines, std::vector<std::string>{"click &Help"});
  EXPECT_EQ(OpenMenuText(skinner), "closed");
  log_.lines.clear();
  const TRect file = ScreenRectOf("FileItem");
  CursorTo(file.Left + 3, file.Top + 3);
  LeftButton(true);
  LeftButton(false);
  EXPECT_EQ(OpenMenuText(skinner), "&New|&Recent|&Open");
  events.lines.clear();
  const TRect edit = ScreenRectOf("EditItem");
  CursorTo(edit.Left + 3, edit.Top + 3);
  testsupport::ServeApplication(120);
  EXPECT_EQ(OpenMenuText(skinner), "Cu&t|&Copy");
  EXPECT_EQ(ItemStates(skinner), "FileItem EditItem*v ViewItem HelpItem");
  for (const std::string& line : events.lines) EXPECT_NE(line.rfind("enter", 0), 0u) << line;
}

TEST_F(MainMenus, LinkMenuGivesButtonsAMenuToDropAndTheButtonComesUpWhenItCloses) {
  TspFormSkinner* skinner = ShowDialog();
  TPopupMenu linked(nullptr);
  auto* a = new TMenuItem(&linked);
  a->SetCaption("Alpha");
  linked.Items()->Add(a);
  struct TCase {
    const char* name;
    bool linkedAfter;
  };
  for (const TCase& c : {TCase{"MenuBtn", true}, TCase{"AnimBtn", true}, TCase{"AnimPlain", false}, TCase{"Nothing", false}}) {
    skinner->LinkMenu(c.name, &linked, false);
    const int index = skinner->GetIndex(c.name);
    if (index < 0) {
      EXPECT_FALSE(c.linkedAfter);
      continue;
    }
    TspActiveSkinObject* object = skinner->ObjectList[static_cast<size_t>(index)].get();
    TMenuItem* item = nullptr;
    if (auto* button = dynamic_cast<TspSkinButtonObject*>(object)) item = button->MenuItem;
    if (auto* animation = dynamic_cast<TspSkinAnimateObject*>(object)) item = animation->MenuItem;
    EXPECT_EQ(item == linked.Items(), c.linkedAfter) << c.name;
  }
  const TRect r = skinner->ObjectList[static_cast<size_t>(skinner->GetIndex("MenuBtn"))]->ObjectRect;
  ClickWindowPoint(form_.get(), r.Left + 3, r.Top + 3);
  EXPECT_EQ(OpenMenuText(skinner), "Alpha");
  EXPECT_TRUE(skinner->ButtonGetDown("MenuBtn"));
  Key(VK_ESCAPE);
  EXPECT_EQ(OpenMenuText(skinner), "closed");
  EXPECT_FALSE(skinner->ButtonGetDown("MenuBtn"));
  // The button-style animation drops the menu on release and plays back when it closes.
  auto* animation = dynamic_cast<TspSkinAnimateObject*>(skinner->ObjectList[static_cast<size_t>(skinner->GetIndex("AnimBtn"))].get());
  ASSERT_NE(animation, nullptr);
  const TRect face = animation->ObjectRect;
  const POINT p = WindowPoint(form_.get(), face.Left + 3, face.Top + 3);
  CursorTo(p.x, p.y);
  LeftButton(true);
  EXPECT_EQ(OpenMenuText(skinner), "closed");
  LeftButton(false);
  EXPECT_EQ(OpenMenuText(skinner), "Alpha");
  EXPECT_TRUE(animation->MenuTracking);
  CursorTo(1200, 1000);
  Key(VK_ESCAPE);
  EXPECT_EQ(OpenMenuText(skinner), "closed");
  EXPECT_FALSE(animation->MenuTracking);
  EXPECT_TRUE(testsupport::ServeUntil([animation] { return animation->Frame == 1 && !animation->Active; }, 2000));
}

}  // namespace
