#pragma once
// The form, the skin and the event log the skinned combo box tests share.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/windowing/Forms.h"
#include "skin/boxes/Skinboxes_ComboBoxEx.h"
#include "skin/data/Skindata_SkinData.h"

namespace combotest {

// The "combobox" look of the test skin, cut from a picture of its own (100 x 60):
// face        (0,0,60,20) kFace, client (2,2,42,18), button (43,2,58,18) kButton
// hot face    (0,20,60,40) kActiveFace
// buttons     pressed (60,0,75,16) kDownButton, hot (60,20,75,36) kActiveButton
// item        "itemrect" (0,40,40,56) kItem, "focusitemrect" (40,40,80,56) kFocusItem,
//             text rectangle (2,0,38,16); the list has no look ("listboxname" unknown)
constexpr TColor kFace = static_cast<TColor>(0x505050);
constexpr TColor kButton = static_cast<TColor>(0x10A010);
constexpr TColor kActiveFace = static_cast<TColor>(0x2020C0);
constexpr TColor kDownButton = static_cast<TColor>(0xC02020);
constexpr TColor kActiveButton = static_cast<TColor>(0x20C0C0);
constexpr TColor kItem = static_cast<TColor>(0xC0C020);
constexpr TColor kFocusItem = static_cast<TColor>(0xC020C0);

// While alive, the form previews its keys (as the program's dialogs do, closing on
// Escape) and counts the key downs and characters of Enter and Escape its preview sees.
class TKeyPreviewWatch {
 public:
  explicit TKeyPreviewWatch(TForm* form) : form_(form) {
    form_->SetKeyPreview(true);
    form_->OnKeyDown = TKeyEvent(this, &TKeyPreviewWatch::KeyDown);
    form_->OnKeyPress = TKeyPressEvent(this, &TKeyPreviewWatch::KeyPress);
  }
  ~TKeyPreviewWatch() {
    form_->SetKeyPreview(false);
    form_->OnKeyDown = TKeyEvent();
    form_->OnKeyPress = TKeyPressEvent();
  }
  TKeyPreviewWatch(const TKeyPreviewWatch&) = delete;
  TKeyPreviewWatch& operator=(const TKeyPreviewWatch&) = delete;

  int seen = 0;

 private:
  void KeyDown(TObject*, WORD& key, TShiftState) {
    if (key == VK_RETURN || key == VK_ESCAPE) ++seen;
  }
  void KeyPress(TObject*, char& key) {
    if (key == '\r' || key == '\x1b') ++seen;
  }

  TForm* form_;
};

// That skin, loaded once for the whole program.
TspSkinData* SharedComboSkin();

// Logs the combo box's events in order ("change", "click", "Change", "closeup",
// "dropdown") and lets a test set the tick the type-ahead and completion read.
template <class Base>
class TLogged : public Base {
 public:
  explicit TLogged(TComponent* owner) : Base(owner) {
    this->OnChange = TNotifyEvent(this, &TLogged::Logged<0>);
    this->OnClick = TNotifyEvent(this, &TLogged::Logged<1>);
    this->OnCloseUp = TNotifyEvent(this, &TLogged::Logged<2>);
    this->OnDropDown = TNotifyEvent(this, &TLogged::Logged<3>);
  }
  void Change() override { log.push_back("Change"); }

  std::vector<std::string> log;
  DWORD tick = 100000;

 protected:
  DWORD TickCount() const override { return tick; }

 private:
  template <int N>
  void Logged(TObject*) {
    static const char* const names[] = {"change", "click", "closeup", "dropdown"};
    log.push_back(names[N]);
  }
};

class TLoggedComboBox : public TLogged<TspSkinComboBox> {
  CLASSLIB_CLASS(TLoggedComboBox, TspSkinComboBox)
 public:
  using TLogged::TLogged;
};

// One form on screen for a whole suite; each case places a 120 x 20 combo box at (10, 10).
class ComboBoxTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Adds "item 0" .. "item <count - 1>".
  void Fill(int count);
  void FillFruit();  // Apple, Banana, Berry, Cherry
  void Wheel(int delta);
  // A point on the combo box's button, and the middle of row `row` of the open list.
  void PressButton();
  void MoveToRow(int row);

  static TForm* form;
  std::unique_ptr<TLoggedComboBox> combo;
};

}  // namespace combotest
