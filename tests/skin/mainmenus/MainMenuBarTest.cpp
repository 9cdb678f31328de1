// The main-menu bar on a shown form with a form-skinning component: the default look and
// layout, the overflow marker, clicks and hover, the main-menu walk by real keys, the
// system buttons of a maximised child, merging a child menu and the skinned background.
#include <gtest/gtest.h>

#include <algorithm>

#include "../form/FormObjectFixtures.h"
#include "MainMenuFixture.h"
#include "classlib/formres/ControlClasses.h"
#include "classlib/formres/FormResource.h"
#include "skin/controls/Skinctrls_Classes.h"
#include "skin/data/Skindata.h"
#include "skin/form/Formskinner_MainMenu.h"
#include "skin/data/Skindata_Views.h"
#include "skin/form/Skinmainmenubar.h"

using namespace formskin;
using namespace formobjects;
using namespace mainmenutest;

namespace {

// The bar's events in order, beside the component's main-menu events and item clicks.
class TBarLog : public TMainMenuLog {
 public:
  void WatchBar(TspSkinMainMenuBar* bar) {
    bar->OnMainMenuItemClick = TMainMenuItemClick(this, &TBarLog::ItemClicked);
    bar->OnItemMouseEnter = TspItemEnterEvent(this, &TBarLog::ItemEnter);
  }
  void ItemClicked(const AnsiString& name) { lines.push_back(std::string("item ") + name.c_str()); }
  void ItemEnter(TMenuItem* item) { lines.push_back(std::string("hover ") + item->Name().c_str()); }
};

COLORREF Rgb(TColor colour) { return static_cast<COLORREF>(ColorToRGB(colour)); }

// Pixels of the colour in a rectangle of the control.
int CountPixels(TWinControl* control, const TRect& r, TColor colour) {
  std::unique_ptr<TBitmap> shot = testsupport::CaptureWindow(control->Handle(), r);
  int count = 0;
  for (int y = 0; y < shot->Height(); ++y) {
    for (int x = 0; x < shot->Width(); ++x) count += Rgb(shot->Canvas()->Pixels(x, y)) == Rgb(colour) ? 1 : 0;
  }
  return count;
}

class MainMenuBar : public ::testing::Test {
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

  TMenuItem* AddItem(TMenuItem* parent, const char* name, const char* caption, BYTE group = 0) {
    auto* item = new TMenuItem(form_.get());
    item->SetName(name);
    item->SetCaption(caption);
    item->SetGroupIndex(group);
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

  // A shown, active form whose bar shows the menu; the bar and the component name each
  // other unless `linked` is off.
  TspSkinMainMenuBar* ShowBar(bool linked = true, TspSkinData* barSkin = nullptr) {
    form_ = MakeForm(100, 100, 400, 300);
    BuildMenu();
    skinner_ = new TspFormSkinner(form_.get());
    bar_ = new TspSkinMainMenuBar(form_.get());
    bar_->SetParent(form_.get());
    if (barSkin != nullptr) bar_->SetSkinData(barSkin);
    bar_->SetMainMenu(menu_);
    if (linked) {
      bar_->SetFormSkinner(skinner_);
      skinner_->SetMainMenuBar(bar_);
    }
    log_.Watch(skinner_);
    log_.WatchBar(bar_);
    form_->Show();
    SetForegroundWindow(form_->Handle());
    testsupport::PumpMessages(150);
    testsupport::ServeApplication(20);
    return bar_;
  }

  std::vector<TspSkinMainMenuBarItem*> Items() const {
    std::vector<TspSkinMainMenuBarItem*> items;
    for (const auto& object : bar_->Objects()) {
      if (auto* item = dynamic_cast<TspSkinMainMenuBarItem*>(object.get())) items.push_back(item);
    }
    return items;
  }

  TspSkinMainMenuBarItem* Item(const char* name) const {
    for (TspSkinMainMenuBarItem* item : Items()) {
      if (item->IDName == name) return item;
    }
    ADD_FAILURE() << "no item " << name;
    return nullptr;
  }

  // Each item: its name plus "*" when active, "v" when down, "-" when disabled.
  std::string ItemStates() const {
    std::string text;
    for (TspSkinMainMenuBarItem* item : Items()) {
      if (!text.empty()) text += " ";
      text += item->IDName.c_str();
      if (item->Active) text += "*";
      if (item->Down) text += "v";
      if (!item->Enabled) text += "-";
    }
    return text;
  }

  // The log without the highlight events.
  std::vector<std::string> WithoutHovers() const {
    std::vector<std::string> lines = log_.lines;
    std::erase_if(lines, [](const std::string& line) { return line.rfind("hover", 0) == 0; });
    return lines;
  }

  void ClickItem(const char* name, TMouseButton button = mbLeft) {
    const TRect r = Item(name)->ObjectRect;
    testsupport::Click(bar_, r.Left + 4, r.Top + 4, button);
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
  TspSkinMainMenuBar* bar_ = nullptr;
  TBarLog log_;
  TAppHandler appHandler_;
  TMessageEvent saved_;
};

TEST_F(MainMenuBar, WithoutASkinItsItemsLieInTheInsetAreaAsWideAsTheirCaptionsPlusTwelve) {
  TspSkinMainMenuBar* bar = ShowBar();
  EXPECT_EQ(bar->Height(), 22);
  EXPECT_EQ(bar->Top(), 0);
  ASSERT_EQ(ItemStates(), "FileItem EditItem ViewItem HelpItem");
  int left = 2;
  for (TspSkinMainMenuBarItem* item : Items()) {
    const int width = MeasuredCaption(item->MenuItem->Caption().c_str()) + 12;
    EXPECT_EQ(RectText(item->ObjectRect), RectText(Rect(left, 2, left + width, 20))) << item->IDName.c_str();
    left += width;
  }
  // The face: button face round the captions, with the inset rows and columns too.
  EXPECT_EQ(testsupport::ControlPixel(bar, 1, 1), Rgb(clBtnFace));
  EXPECT_EQ(testsupport::ControlPixel(bar, Item("FileItem")->ObjectRect.Left + 1, 3), Rgb(clBtnFace));
  EXPECT_EQ(testsupport::ControlPixel(bar, bar->Width() - 10, 10), Rgb(clBtnFace));
}

TEST_F(MainMenuBar, AHoverDrawsTheItemAtOnceWithoutRepaintingTheBar) {
  TspSkinMainMenuBar* bar = ShowBar();
  const TRect edit = Item("EditItem")->ObjectRect;
  const TRect file = Item("FileItem")->ObjectRect;
  testsupport::MoveMouse(bar, edit.Left + 5, edit.Top + 5);
  ASSERT_TRUE(testsupport::ServeUntil([this] { return Item("EditItem")->Active; }, 1000));
  EXPECT_FALSE(GetUpdateRect(bar->Handle(), nullptr, FALSE));
  EXPECT_EQ(testsupport::ControlPixel(bar, edit.Left, edit.Top), Rgb(clNavy));
  EXPECT_EQ(testsupport::ControlPixel(bar, edit.Left + 1, edit.Top + 1), Rgb(static_cast<TColor>(0xD2BDB6)));
  EXPECT_EQ(testsupport::ControlPixel(bar, file.Left, file.Top), Rgb(clBtnFace));
  EXPECT_EQ(log_.lines, std::vector<std::string>{"hover EditItem"});
  // Leaving the bar takes the highlight away again.
  SetCursorPos(1200, 1000);
  EXPECT_TRUE(testsupport::ServeUntil([this] { return !Item("EditItem")->Active; }, 1000));
  EXPECT_EQ(testsupport::ControlPixel(bar, edit.Left, edit.Top), Rgb(clBtnFace));
}

TEST_F(MainMenuBar, ItemsThatDoNotFitHideBehindAMarkerWhoseClickListsThem) {
  for (bool scrollMenu : {true, false}) {
    SetCursorPos(1200, 1000);
    TspSkinMainMenuBar* bar = ShowBar();
    bar->ScrollMenu = scrollMenu;
    Item("ViewItem")->Enabled = false;
    // Room for File and Edit and the marker, with three pixels to spare.
    const int needed = 2 + RectWidth(Item("FileItem")->ObjectRect) + RectWidth(Item("EditItem")->ObjectRect) + 5 + 2 + 3;
    bar->SetAlign(alNone);
    bar->SetBounds(0, 0, needed, 22);
    testsupport::ServeApplication(80);
    ASSERT_EQ(bar->Width(), needed);
    EXPECT_EQ(ItemStates(), "FileItem EditItem ViewItem- HelpItem-") << scrollMenu;
    EXPECT_FALSE(Item("ViewItem")->Shown);
    EXPECT_FALSE(Item("HelpItem")->Shown);
    const TRect marker = bar->GetMarkerRect();
    EXPECT_EQ(RectText(marker), RectText(Rect(needed - 7, 2, needed - 2, 20)));
    EXPECT_EQ(CountPixels(bar, marker, clBtnShadow) > 0, scrollMenu);
    testsupport::Click(bar, marker.Left + 2, marker.Top + 9);
    EXPECT_EQ(OpenMenuText(skinner_), scrollMenu ? "&View|&Help" : "closed");
    skinner_->SkinMenu()->Hide();
    testsupport::ServeApplication(40);
    // Wide again, the hidden items come back with their old Enabled.
    bar->SetBounds(0, 0, 300, 22);
    testsupport::ServeApplication(80);
    EXPECT_EQ(ItemStates(), "FileItem EditItem ViewItem- HelpItem") << scrollMenu;
  }
}

TEST_F(MainMenuBar, ALeftClickOnAChildlessItemReportsItRunsItAndLeavesMainMenuMode) {
  ShowBar();
  ClickItem("HelpItem", mbRight);
  EXPECT_EQ(WithoutHovers(), std::vector<std::string>{});
  Key(VK_F10);
  EXPECT_TRUE(skinner_->MainMenuActive);
  log_.lines.clear();
  ClickItem("HelpItem");
  const std::vector<std::string> lines = WithoutHovers();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "exit"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "click &Help"), 1);
  const auto item = std::find(lines.begin(), lines.end(), "item HelpItem");
  ASSERT_NE(item, lines.end());
  EXPECT_LT(item, std::find(lines.begin(), lines.end(), "click &Help"));
  EXPECT_FALSE(skinner_->MainMenuActive);
  EXPECT_FALSE(skinner_->AppHooked);
  EXPECT_EQ(OpenMenuText(skinner_), "closed");
}

TEST_F(MainMenuBar, WithoutAFormSkinnerAClickOnlyHighlights) {
  ShowBar(false);
  ClickItem("FileItem");
  ClickItem("HelpItem");
  EXPECT_EQ(ItemStates(), "FileItem EditItem ViewItem HelpItem*");
  EXPECT_EQ(log_.lines, (std::vector<std::string>{"hover FileItem", "hover HelpItem"}));
  EXPECT_EQ(OpenMenuText(skinner_), "closed");
}

TEST_F(MainMenuBar, MovingAlongTheBarWithAMenuOpenSwitchesTheMenu) {
  TspSkinMainMenuBar* bar = ShowBar();
  ClickItem("FileItem");
  EXPECT_EQ(OpenMenuText(skinner_), "&New|&Recent|&Open");
  EXPECT_TRUE(skinner_->MainMenuActive);
  log_.lines.clear();
  const TRect edit = Item("EditItem")->ObjectRect;
  testsupport::MoveMouse(bar, edit.Left + 5, edit.Top + 5);
  ASSERT_TRUE(testsupport::ServeUntil([this] { return OpenMenuText(skinner_) == "Cu&t|&Copy"; }, 1000));
  EXPECT_EQ(ItemStates(), "FileItem EditItem*v ViewItem HelpItem");
  // The open menu moved: no highlight event and no new main-menu mode.
  EXPECT_TRUE(log_.lines.empty());
  // Off the bar the item keeps its highlight while its menu is open.
  SetCursorPos(1200, 1000);
  testsupport::ServeApplication(120);
  EXPECT_EQ(ItemStates(), "FileItem EditItem*v ViewItem HelpItem");
  // A command from the menu ends main-menu mode and lets the item up.
  for (int i = 0; i < 3 && ActiveCaption(skinner_) != "Cu&t"; ++i) Key(VK_DOWN);
  ASSERT_EQ(ActiveCaption(skinner_), "Cu&t");
  Key(VK_RETURN);
  EXPECT_EQ(log_.lines, (std::vector<std::string>{"exit", "click Cu&t"}));
  EXPECT_EQ(ItemStates(), "FileItem EditItem ViewItem HelpItem");
  EXPECT_FALSE(skinner_->MainMenuActive);
}

TEST_F(MainMenuBar, AltHotKeysArrowsAndEscapeWalkTheBar) {
  ShowBar();
  AltKey('F');
  EXPECT_EQ(OpenMenuText(skinner_), "&New|&Recent|&Open");
  EXPECT_EQ(ItemStates(), "FileItem*v EditItem ViewItem HelpItem");
  Key(VK_RIGHT);
  EXPECT_EQ(OpenMenuText(skinner_), "Cu&t|&Copy");
  EXPECT_EQ(ItemStates(), "FileItem EditItem*v ViewItem HelpItem");
  Key(VK_ESCAPE);
  EXPECT_EQ(OpenMenuText(skinner_), "closed");
  EXPECT_EQ(ItemStates(), "FileItem EditItem* ViewItem HelpItem");
  EXPECT_TRUE(skinner_->MainMenuActive);
  Key(VK_ESCAPE);
  EXPECT_FALSE(skinner_->MainMenuActive);
  EXPECT_FALSE(skinner_->AppHooked);
  EXPECT_EQ(ItemStates(), "FileItem EditItem ViewItem HelpItem");
  EXPECT_EQ(WithoutHovers(), (std::vector<std::string>{"item FileItem", "enter", "exit"}));
}

TEST_F(MainMenuBar, TheMenuKeyEntersTheBarWhereArrowsWrapAndKeysPressItems) {
  ShowBar();
  Key(VK_F10);
  EXPECT_EQ(ItemStates(), "FileItem* EditItem ViewItem HelpItem");
  EXPECT_TRUE(skinner_->MainMenuActive);
  EXPECT_TRUE(skinner_->AppHooked);
  Key(VK_LEFT);
  EXPECT_EQ(ItemStates(), "FileItem EditItem ViewItem HelpItem*");
  Key(VK_RIGHT);
  EXPECT_EQ(ItemStates(), "FileItem* EditItem ViewItem HelpItem");
  Key(VK_DOWN);
  EXPECT_EQ(OpenMenuText(skinner_), "&New|&Recent|&Open");
  // Right on an entry with a sub-menu enters it.
  for (int i = 0; i < 4 && ActiveCaption(skinner_) != "&Recent"; ++i) Key(VK_DOWN);
  ASSERT_EQ(ActiveCaption(skinner_), "&Recent");
  Key(VK_RIGHT);
  EXPECT_EQ(skinner_->SkinMenu()->WindowCount(), 2);
  EXPECT_EQ(ItemStates(), "FileItemv EditItem ViewItem HelpItem");
  // A plain letter picks an item by its accelerator.
  Key(VK_ESCAPE);
  Key(VK_ESCAPE);
  Key('V');
  EXPECT_EQ(OpenMenuText(skinner_), "&Zoom");
  EXPECT_EQ(ItemStates(), "FileItem EditItem ViewItem*v HelpItem");
  EXPECT_EQ(WithoutHovers(), (std::vector<std::string>{"enter", "item FileItem", "click &Recent", "item ViewItem"}));
}

TEST_F(MainMenuBar, AltOnAChildlessItemRunsItOnceAndAltF4IsNeverAHotKey) {
  ShowBar();
  AddItem(menu_->Items(), "SaveItem", "&Save");
  bar_->UpDateItems();
  AltKey('H');
  EXPECT_EQ(WithoutHovers(), (std::vector<std::string>{"item HelpItem", "click &Help"}));
  EXPECT_EQ(OpenMenuText(skinner_), "closed");
  log_.lines.clear();
  AltKey(VK_F4);
  EXPECT_TRUE(log_.lines.empty());
  EXPECT_FALSE(IsWindowVisible(form_->Handle()));
}

TEST_F(MainMenuBar, AMaximisedChildsButtonsFlankTheItemsUntilItIsRestored) {
  TspSkinMainMenuBar* bar = ShowBar();
  bar->MDIChildMaximize();
  testsupport::ServeApplication(40);
  const int w = bar->Width();
  std::vector<std::string> objects;
  for (const auto& object : bar->Objects()) objects.push_back(object->IDName.c_str() + std::string(" ") + RectText(object->ObjectRect));
  const std::vector<std::string> expected{"SysMenuButton 2,2,20,20",
                                          "CloseButton " + RectText(Rect(w - 20, 2, w - 2, 20)),
                                          "MaxButton " + RectText(Rect(w - 40, 2, w - 22, 20)),
                                          "MinButton " + RectText(Rect(w - 60, 2, w - 42, 20))};
  ASSERT_GE(objects.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(objects.begin(), objects.begin() + 4), expected);
  EXPECT_EQ(Item("FileItem")->ObjectRect.Left, 22);
  // Each button shows its glyph in the button text colour.
  for (const auto& object : bar->Objects()) {
    if (dynamic_cast<TspSkinMainMenuBarButton*>(object.get()) == nullptr) continue;
    EXPECT_GT(CountPixels(bar, object->ObjectRect, clBtnText), 0) << object->IDName.c_str();
  }
  // Keys skip the buttons.
  Key(VK_F10);
  Key(VK_LEFT);
  EXPECT_EQ(ItemStates(), "FileItem EditItem ViewItem HelpItem*");
  Key(VK_ESCAPE);
  bar->MDIChildRestore();
  testsupport::ServeApplication(40);
  EXPECT_EQ(bar->Objects().size(), 4u);
  EXPECT_EQ(Item("FileItem")->ObjectRect.Left, 2);
  EXPECT_EQ(CountPixels(bar, Rect(w - 20, 2, w - 2, 20), clBtnText), 0);
}

TEST_F(MainMenuBar, MergingPlacesTheChildsItemsByGroupAndRunsTheirShortcuts) {
  TspSkinMainMenuBar* bar = ShowBar();
  // The frame's menu: File (0), Window (9).
  menu_->Items()->Items(1)->SetGroupIndex(9);
  menu_->Items()->Items(1)->SetName("WindowItem");
  menu_->Items()->Items(2)->SetVisible(false);
  menu_->Items()->Items(3)->SetVisible(false);
  auto* child = new TMainMenu(form_.get());
  TMenuItem* edit = AddItem(child->Items(), "ChildEdit", "&Edit", 1);
  TMenuItem* paste = AddItem(edit, "PasteItem", "Paste");
  paste->SetShortCut(MakeShortCut('P', false, true, false));
  AddItem(child->Items(), "ChildFormat", "F&ormat", 1);
  bar->Merge(child);
  EXPECT_EQ(ItemStates(), "FileItem ChildEdit ChildFormat WindowItem");
  EXPECT_FALSE(bar->ScrollMenu);
  testsupport::PressKey('P', TShiftState{ssCtrl});
  testsupport::ServeApplication(60);
  EXPECT_EQ(log_.lines, std::vector<std::string>{"click Paste"});
  // A child item of group 0 takes File's place.
  AddItem(child->Items(), "ChildFile", "&Document", 0);
  bar->UpDateItems();
  EXPECT_EQ(ItemStates(), "ChildFile ChildEdit ChildFormat WindowItem");
  bar->UnMerge();
  EXPECT_EQ(ItemStates(), "FileItem WindowItem");
  EXPECT_FALSE(bar->ScrollMenu);
  EXPECT_EQ(bar->GetChildMainMenu(), nullptr);
}

// The bar look of the skin: picture 0's band 0,0,40,20 with items at 4,2,36,18.
TspSkinData* BarSkin() {
  return SharedSkinData("mainmenubar", {},
                        {{"mainmenubar/pictureindex", "0"},
                         {"mainmenubar/maskpictureindex", "-1"},
                         {"mainmenubar/skinrect", "0,0,40,20"},
                         {"mainmenubar/itemsrect", "4,2,36,18"},
                         {"mainmenubar/menubaritem", ""},
                         {"mainmenubar/closebutton", ""},
                         {"mainmenubar/maxbutton", ""},
                         {"mainmenubar/minbutton", ""},
                         {"mainmenubar/sysmenubutton", ""},
                         {"mainmenubar/stretcheffect", "0"},
                         {"mainmenubar/itemtransparent", "0"}});
}

TEST_F(MainMenuBar, ASkinnedBarKeepsTheSkinsHeightAndTilesTheMiddleOfItsBand) {
  TspSkinMainMenuBar* bar = ShowBar(true, BarSkin());
  EXPECT_EQ(bar->Height(), 20);
  bar->SetHeight(50);
  EXPECT_EQ(bar->Height(), 20);
  testsupport::ServeApplication(40);
  const int w = bar->Width();
  EXPECT_EQ(RectText(bar->ItemsArea()), RectText(Rect(4, 2, w - 4, 18)));
  EXPECT_EQ(Item("FileItem")->ObjectRect.Left, 4);
  // Row 0 lies above the items: the band's ends keep their columns, the middle repeats.
  for (int x : {0, 3, 4, 20, 35, 36, 60, 99, w - 5, w - 4, w - 1}) {
    int column = 4 + (x - 4) % 32;
    if (x < 4) column = x;
    if (x >= w - 4) column = 40 - (w - x);
    EXPECT_EQ(testsupport::ControlPixel(bar, x, 0), ActivePixel(0, column, 0)) << x;
  }
}

TEST_F(MainMenuBar, ABandWithoutAMiddleDrawsItsEndsOnly) {
  TspSkinData* skin = BarSkin();
  auto* look = dynamic_cast<TspDataSkinMainMenuBar*>(skin->CtrlList[static_cast<size_t>(skin->GetControlIndex("mainmenubar"))].get());
  ASSERT_NE(look, nullptr);
  const TRect saved = look->ItemsRect;
  look->ItemsRect = Rect(20, 2, 20, 18);
  TspSkinMainMenuBar* bar = ShowBar(true, skin);
  const int w = bar->Width();
  for (int x : {0, 19, w - 20, w - 1}) {
    const int column = x < 20 ? x : 40 - (w - x);
    EXPECT_EQ(testsupport::ControlPixel(bar, x, 19), ActivePixel(0, column, 19)) << x;
  }
  look->ItemsRect = saved;
}

TEST(MainMenuBarResource, AFormResourceSetsTheBarAndLinksItWithTheComponent) {
  InitializeControlClasses();
  InitializeSkinData();
  InitializeSkinControls();
  InitializeFormSkinner();
  const char* text = R"(object Holder: TForm
  Width = 300
  Height = 200
  object Skin: TspSkinData
  end
  object Menu: TspSkinMainMenu
    SkinData = Skin
    object FileItem: TMenuItem
      Caption = '&File'
    end
    object HelpItem: TMenuItem
      Caption = '&Help'
    end
  end
  object Skinner: TspFormSkinner
    MainMenuBar = Bar
  end
  object Bar: TspSkinMainMenuBar
    MainMenu = Menu
    FormSkinner = Skinner
    ScrollMenu = False
    UseSkinFont = False
    PopupToUp = True
    DefaultHeight = 30
    DefItemFont.Height = 18
  end
end
)";
  auto form = std::make_unique<TForm>(nullptr, CreateNew);
  ReadFormText(form.get(), TForm::StaticClass(), text, "MainMenuBar.form");
  auto* bar = dynamic_cast<TspSkinMainMenuBar*>(form->FindComponent("Bar"));
  auto* skinner = dynamic_cast<TspFormSkinner*>(form->FindComponent("Skinner"));
  auto* menu = dynamic_cast<TspSkinMainMenu*>(form->FindComponent("Menu"));
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(skinner, nullptr);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->SkinData(), form->FindComponent("Skin"));
  EXPECT_EQ(skinner->MainMenuBar(), bar);
  EXPECT_EQ(bar->FormSkinner(), skinner);
  EXPECT_EQ(bar->MainMenu(), menu);
  EXPECT_EQ(bar->Objects().size(), 2u);
  EXPECT_FALSE(bar->ScrollMenu);
  EXPECT_FALSE(bar->UseSkinFont);
  EXPECT_TRUE(bar->PopupToUp);
  EXPECT_EQ(bar->Height(), 30);
  EXPECT_EQ(bar->Align(), alTop);
  EXPECT_EQ(bar->DefItemFont()->Height(), 18);
  EXPECT_EQ(bar->DefItemFont()->Name(), "Arial");
  // Freeing the menu empties the bar; freeing the bar unlinks it.
  delete menu;
  EXPECT_TRUE(bar->Objects().empty());
  delete bar;
  EXPECT_EQ(skinner->MainMenuBar(), nullptr);
}

}  // namespace
