#pragma once
// What the menu button and the menu speed button share: the drop-down part that opens
// the menu (a 15-pixel strip, or the look's track rectangle at the current size), the
// opening of the popup menu and of the images menu beside the button, the end of an open
// menu, and the face pieces of the stretched and nine-part tool-button looks.
#include "classlib/graphics/Bitmap.h"
#include "classlib/graphics/Types.h"
#include "classlib/runtime/AnsiString.h"
#include "skin/controls/Skinctrls_Geometry.h"
#include "skin/controls/Skinimagesmenu.h"
#include "skin/controls/Skinmenus_Popup.h"
#include "skin/data/Skindata_Buttons.h"
#include "skin/data/Skindata_SkinData.h"

// The drop-down part's width wherever the look does not give it.
inline constexpr int kTrackPartWidth = 15;

// How a drop-down button composes its look's faces.
enum class TspTrackFaceWay {
  Stretched,  // "toolbutton", "bigtoolbutton": the whole part stretched around the client
  NineParts,  // "resizebutton", "resizetoolbutton": nine parts with the look's stretch flags
  Other,      // any other look: the button's own faces
};
TspTrackFaceWay TrackFaceWay(const AnsiString& lookName);

// Is `x`, `y` inside `r`, edges included?
bool InsideInclusive(const TRect& r, int x, int y);

// The look's track rectangle at the size W x H: moved right by the width gained with a
// horizontal look, down by the height gained with a vertical one.
TRect MovedTrackRect(const TRect& track, int resizeMode, const TRect& skinRect, int W, int H);

// The nine-part geometry of a look: corner points and client rectangle relative to its
// skin rectangle, the stretch flags.
struct TspNinePartLook {
  TPoint LT, RT, LB, RB;
  TRect CR;
  TRect SR;
  bool LeftStretch = false, TopStretch = false, RightStretch = false, BottomStretch = false, ClientStretch = false;
  TspStretchType StretchType = spstFull;
};
TspNinePartLook NinePartsOf(const TspSkinLookGeometry& geometry);
TspNinePartLook NinePartsOf(const TspDataSkinCustomControl& look);

// Rectangle `source` of `picture` composed by `way` at W x H into a bitmap of that size:
// stretched around the client rectangle, or in nine parts whose right points move by the
// width gained and lower points by the height gained.
void ComposeTrackPart(TBitmap& part, TspTrackFaceWay way, const TspNinePartLook& look, TBitmap* picture,
                      const TRect& source, int W, int H);

// Draws a composed part onto `target` at `dest` (of the part's size).
void DrawTrackPart(TCanvas* target, const TRect& dest, TspTrackFaceWay way, const TspNinePartLook& look,
                   TBitmap* picture, const TRect& source);

// The down picture's track part (the track rectangle moved by the down rectangle's
// corner) copied onto `dest` of the face.
void CopyTrackDownPart(TCanvas* face, TBitmap* picture, const TRect& track, const TRect& downRect, const TRect& dest);

// The drop-down part, its look and the menus of a drop-down button `B` (the menu button
// over the push button, the menu speed button over the speed button), which names this
// helper a friend and has popupMenu_, trackMode_, trackRect_, menuOpen_, mouseIn_, the
// look members of its base, CanMenuTrack, TrackMenu, SkinImagesMenu(), SetDown, Repaint
// and the events OnShowTrackMenu and OnHideTrackMenu.
template <class B>
struct TspMenuTrack {
  static void SetTrackButtonMode(B& b, bool value) {
    b.trackMode_ = value;
    if (b.lookIndex_ == -1) b.Repaint();
  }

  // The look's track rectangle at the button's size.
  static TRect NewTrackButtonRect(const B& b) {
    return MovedTrackRect(b.trackRect_, b.ResizeMode, b.SR, b.Width(), b.Height());
  }

  // Does a press at `x`, `y` open the menu? Anywhere in plain mode; in track mode inside
  // the look's track rectangle for a look of its own, else inside `strip`.
  static bool CanMenuTrack(const B& b, int x, int y, const TRect& strip) {
    if (!HasMenu(b)) return false;
    if (!b.trackMode_) return true;
    if (b.lookIndex_ != -1 && TrackFaceWay(b.SkinDataName()) == TspTrackFaceWay::Other)
      return InsideInclusive(NewTrackButtonRect(b), x, y);
    return InsideInclusive(strip, x, y);
  }

  // After the base has read its look: the look's track rectangle.
  static void ReadTrackRect(B& b) {
    if (b.lookIndex_ == -1) return;
    if (auto* data = dynamic_cast<const TspDataSkinMenuButtonControl*>(b.skinData_->CtrlList[b.lookIndex_].get()))
      b.trackRect_ = data->TrackButtonRect;
  }

  // A press the menu takes (true) or leaves to the button (false).
  static bool MouseDown(B& b, TMouseButton button, int x, int y) {
    return button == mbLeft && Press(b, b.CanMenuTrack(x, y));
  }

  // While the menu is open the release is not the button's.
  static bool ReleaseIsTheButtons(const B& b) { return !b.menuOpen_; }

  // Opens the popup menu and then the images menu under the button (both when both are
  // set), firing OnShowTrackMenu before each.
  static void TrackMenu(B& b, const TNotifyEvent& imagesMenuClosed) {
    const TPoint p = b.ClientToScreen(Point(0, 0));
    const TRect r = Rect(p.X, p.Y, p.X + b.Width(), p.Y + b.Height());
    if (b.popupMenu_ != nullptr) {
      if (b.OnShowTrackMenu) b.OnShowTrackMenu(&b);
      b.popupMenu_->PopupFromRect2(&b, r, false);
    }
    if (auto* images = dynamic_cast<TspSkinImagesMenu*>(b.SkinImagesMenu())) {
      if (b.OnShowTrackMenu) b.OnShowTrackMenu(&b);
      images->CloseHook = imagesMenuClosed;
      images->PopupFromRect(r);
    }
  }

  // Neither menu set: nothing to open.
  static bool HasMenu(const B& b) { return b.popupMenu_ != nullptr || b.SkinImagesMenu() != nullptr; }

  // A left press that opens the menu (answers false when the press is the button's).
  static bool Press(B& b, bool opens) {
    b.menuOpen_ = opens;
    if (!opens) return false;
    if (!b.Down()) b.SetDown(true);
    b.TrackMenu();
    return true;
  }

  // The menu closed: up, not hot, OnHideTrackMenu.
  static void Closed(B& b) {
    b.menuOpen_ = false;
    b.SetDown(false);
    b.mouseIn_ = false;
    if (b.OnHideTrackMenu) b.OnHideTrackMenu(&b);
    b.Repaint();
  }

  static void Forget(B& b, TComponent* component) {
    if (component != nullptr && component == b.popupMenu_) b.popupMenu_ = nullptr;
  }
};

// The handlers a drop-down button overrides alike over its base button `Base`: the look's
// track rectangle read after the base's look, a left press that opens the menu instead
// of pressing, the release ignored while the menu is open, the menu's close message and
// the pointer tracked without the base's hot handling while the menu is open. `Derived`
// is the drop-down button (a friend of TspMenuTrack<Derived>); `Grand` is the base's own
// base, which handles the pointer while the menu is open.
template <class Derived, class Base, class Grand>
class TspMenuTrackButton : public Base {
 public:
  using Base::Base;

  void GetSkinData() override {
    Base::GetSkinData();
    TspMenuTrack<Derived>::ReadTrackRect(Self());
  }

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    if (TspMenuTrack<Derived>::MouseDown(Self(), button, x, y)) return;
    Base::MouseDown(button, shift, x, y);
  }

  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override {
    if (TspMenuTrack<Derived>::ReleaseIsTheButtons(Self())) Base::MouseUp(button, shift, x, y);
  }

  // Handles the menu's close and the pointer while the menu is open; answers false for
  // every other message.
  bool MenuStateMessage(TMessage& message) {
    if (message.Msg == WM_CLOSESKINMENU) {
      TspMenuTrack<Derived>::Closed(Self());
      return true;
    }
    const bool pointer = message.Msg == CM_MOUSEENTER || message.Msg == CM_MOUSELEAVE;
    if (!pointer || !Self().MenuOpen() || this->ComponentState().Contains(csDesigning)) return false;
    Grand::Dispatch(message);
    this->mouseIn_ = message.Msg == CM_MOUSEENTER;
    return true;
  }

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }
};
