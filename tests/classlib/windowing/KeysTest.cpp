// The key pipeline: shortcuts, dialog keys, key preview and accelerators, with keys
// typed through the system's input queue.
#include <gtest/gtest.h>

#include <memory>

#include "WindowingFixtures.h"
#include "classlib/windowing/Button.h"
#include "classlib/windowing/Menus.h"
#include "classlib/windowing/Timer.h"

namespace {

void Key(BYTE vk, bool down) {
  keybd_event(vk, static_cast<BYTE>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)), down ? 0 : KEYEVENTF_KEYUP, 0);
}

void Type(BYTE vk, BYTE modifier = 0) {
  if (modifier != 0) Key(modifier, true);
  Key(vk, true);
  Key(vk, false);
  if (modifier != 0) Key(modifier, false);
  ServeApplication(80);
}

// A focusable custom control that logs its key downs.
class TKeyTarget : public TColorPanel {
 public:
  explicit TKeyTarget(TComponent* owner) : TColorPanel(owner) { SetTabStop(true); }
  std::vector<std::string>* log = nullptr;
  void KeyDown(WORD& key, TShiftState shift) override {
    if (log != nullptr) log->push_back("control:" + std::to_string(key));
    TColorPanel::KeyDown(key, shift);
  }
};

class TLoggingForm : public TForm {
 public:
  explicit TLoggingForm(TComponent* owner) : TForm(owner, CreateNew) {}
  std::vector<std::string> log;
  void KeyDown(WORD& key, TShiftState shift) override {
    log.push_back("form:" + std::to_string(key));
    TForm::KeyDown(key, shift);
  }
};

class TClickLog : public TObject {
 public:
  std::vector<std::string> clicks;
  void Clicked(TObject* sender) { clicks.push_back(static_cast<TControl*>(sender)->Name().c_str()); }
};

// A form's shortcut handler that takes Ctrl+S and counts it.
struct TCtrlSShortcut : public TObject {
  int seen = 0;
  void ShortCut(MSG& msg, bool& handled) {
    if (msg.wParam == 'S' && GetKeyState(VK_CONTROL) < 0) {
      ++seen;
      handled = true;
    }
  }
};

class KeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TLoggingForm>(nullptr);
    form->SetBounds(80, 80, 360, 200);
    for (const char* name : {"First", "Second", "Third"}) {
      auto* target = new TKeyTarget(form.get());
      target->SetName(name);
      target->SetBounds(10 + 60 * static_cast<int>(targets.size()), 10, 50, 30);
      target->SetParent(form.get());
      target->log = &form->log;
      targets.push_back(target);
    }
    open = AddButton("OpenButton", "&Open", 10);
    ok = AddButton("OkButton", "OK", 100);
    ok->SetDefault(true);
    cancel = AddButton("CancelButton", "Cancel", 190);
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
  }
  TButton* AddButton(const char* name, const char* caption, int left) {
    auto* button = new TButton(form.get());
    button->SetName(name);
    button->SetCaption(caption);
    button->SetBounds(left, 120, 80, 25);
    button->SetParent(form.get());
    button->OnClick = TNotifyEvent(&clicks, &TClickLog::Clicked);
    return button;
  }
  void ShowAndFocus(TWinControl* control) {
    form->Show();
    ServeApplication(150);
    control->SetFocus();
    ServeApplication(50);
    form->log.clear();
  }

  TClickLog clicks;
  std::unique_ptr<TLoggingForm> form;
  std::vector<TKeyTarget*> targets;
  TButton* open = nullptr;
  TButton* ok = nullptr;
  TButton* cancel = nullptr;
};

TEST_F(KeysTest, TabMovesByTabOrderAndSkipsDisabledControls) {
  targets[1]->SetEnabled(false);
  targets[2]->SetTabOrder(0);  // Third, First, (Second), Open, OK, Cancel
  ShowAndFocus(targets[2]);
  Type(VK_TAB);
  EXPECT_TRUE(targets[0]->Focused());
  Type(VK_TAB);
  EXPECT_TRUE(open->Focused());
  Type(VK_TAB, VK_SHIFT);
  EXPECT_TRUE(targets[0]->Focused());
  EXPECT_EQ(form->ActiveControl(), targets[0]);
  EXPECT_TRUE(form->log.empty());  // Tab went to the form, not to the controls
}

TEST_F(KeysTest, KeyPreviewLetsTheFormSeeKeysFirst) {
  ShowAndFocus(targets[0]);
  Type('A');
  EXPECT_EQ(form->log, std::vector<std::string>{"control:65"});
  form->log.clear();
  form->SetKeyPreview(true);
  Type('A');
  EXPECT_EQ(form->log, (std::vector<std::string>{"form:65", "control:65"}));
}

TEST_F(KeysTest, EnterReachesTheDefaultButtonOnceAndAltLetterItsAccelerator) {
  ShowAndFocus(targets[0]);
  Type(VK_RETURN);
  Type('O', VK_MENU);
  EXPECT_EQ(clicks.clicks, (std::vector<std::string>{"OkButton", "OpenButton"}));
  // The control saw Alt and O, never Enter.
  EXPECT_EQ(form->log, (std::vector<std::string>{"control:18", "control:79"}));
}

TEST_F(KeysTest, FormShortcutNeverReachesTheFocusedControl) {
  TCtrlSShortcut shortcuts;
  form->OnShortCut = TShortCutEvent(&shortcuts, &TCtrlSShortcut::ShortCut);
  form->SetKeyPreview(true);
  ShowAndFocus(targets[0]);
  Type('S', VK_CONTROL);
  EXPECT_EQ(shortcuts.seen, 1);
  // Only the Ctrl key itself reached form and control.
  EXPECT_EQ(form->log, (std::vector<std::string>{"form:17", "control:17"}));
}

TEST_F(KeysTest, EscapeClicksTheCancelButtonAndEndsTheModalForm) {
  struct TTyper : public TObject {
    TWinControl* target = nullptr;
    void Tick(TObject* sender) {
      static_cast<TTimer*>(sender)->SetEnabled(false);
      target->SetFocus();
      Key(VK_ESCAPE, true);
      Key(VK_ESCAPE, false);
    }
  } typer;
  typer.target = targets[0];
  TTimer timer(nullptr);
  timer.SetInterval(200);
  timer.OnTimer = TNotifyEvent(&typer, &TTyper::Tick);
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_EQ(clicks.clicks, std::vector<std::string>{"CancelButton"});
  EXPECT_FALSE(IsWindowVisible(form->Handle()));
}

// A shortcut of a context menu's item runs the item when the focused control or one of
// its parents has that menu; the menu of a control off that chain is not asked.
TEST_F(KeysTest, ContextMenuShortcutsWorkFromTheFocusedControlAndItsParents) {
  struct TItemLog : public TObject {
    std::vector<std::string> names;
    void Clicked(TObject* sender) { names.push_back(static_cast<TComponent*>(sender)->Name().c_str()); }
  } items;
  auto* panel = new TKeyTarget(form.get());
  panel->SetName("Panel");
  panel->SetBounds(200, 10, 120, 90);
  panel->SetParent(form.get());
  auto* inner = new TKeyTarget(form.get());
  inner->SetName("Inner");
  inner->SetBounds(10, 10, 50, 30);
  inner->SetParent(panel);
  inner->log = &form->log;
  auto addMenu = [&](TControl* control, const char* name, WORD key) {
    auto* menu = new TPopupMenu(form.get());
    auto* item = new TMenuItem(menu);
    item->SetName(name);
    item->SetShortCut(MakeShortCut(key, false, false, false));
    item->OnClick = TNotifyEvent(&items, &TItemLog::Clicked);
    menu->Items()->Add(item);
    control->SetPopupMenu(menu);
  };
  addMenu(inner, "InnerItem", VK_F2);
  addMenu(panel, "PanelItem", VK_F3);
  addMenu(targets[0], "OtherItem", VK_F4);
  ShowAndFocus(inner);
  Type(VK_F2);
  Type(VK_F3);
  Type(VK_F4);
  EXPECT_EQ(items.names, (std::vector<std::string>{"InnerItem", "PanelItem"}));
  // F2 and F3 went to their items only; F4 reached the focused control.
  EXPECT_EQ(form->log, std::vector<std::string>{"control:115"});
}

// A modal form is up over the form; the form is brought to the front anyway (the system
// lets a window be brought forward, and it takes the focus with it), and a shortcut and a
// letter are typed. The form is disabled under the modal one: neither its shortcut
// handler nor the form or its controls take them.
TEST_F(KeysTest, AFormDisabledUnderAModalFormTakesNoKeys) {
  TCtrlSShortcut shortcuts;
  form->OnShortCut = TShortCutEvent(&shortcuts, &TCtrlSShortcut::ShortCut);
  ShowAndFocus(targets[0]);
  TForm modal(nullptr, CreateNew);
  modal.SetBounds(500, 80, 200, 120);
  struct TTyper : public TObject {
    TLoggingForm* form = nullptr;
    TForm* modal = nullptr;
    int ticks = 0;
    bool enabledUnderModal = true;
    void Tick(TObject*) {
      if (++ticks == 1) {
        enabledUnderModal = IsWindowEnabled(form->Handle()) != FALSE;
        SetForegroundWindow(form->Handle());
        form->log.clear();
        Type('S', VK_CONTROL);
        Type('A');
      } else {
        modal->SetModalResult(mrOk);
      }
    }
  } typer;
  typer.form = form.get();
  typer.modal = &modal;
  TTimer timer(nullptr);
  timer.SetInterval(300);
  timer.OnTimer = TNotifyEvent(&typer, &TTyper::Tick);
  EXPECT_EQ(modal.ShowModal(), mrOk);
  timer.SetEnabled(false);
  EXPECT_FALSE(typer.enabledUnderModal);
  EXPECT_EQ(shortcuts.seen, 0);
  EXPECT_EQ(form->log, std::vector<std::string>{});
  // Enabled again, the form takes its keys.
  SetForegroundWindow(form->Handle());
  ShowAndFocus(targets[0]);
  Type('A');
  EXPECT_EQ(form->log, std::vector<std::string>{"control:65"});
}

}  // namespace
