#pragma once
// A container whose children scroll through separate skinned scroll bars: the range is
// computed from the extent of the visible children, a bar shows only while its direction
// needs scrolling, and a bar's movement moves the children. The skin's frame lies in the
// non-client area and the client shows the look's client part or a picture of its own.
#include "skin/controls/Skinctrls_Bases.h"
#include "skin/controls/Skinctrls_Label.h"

class TspSkinScrollBar;

class TspSkinScrollBox : public TspSkinCustomControl {
  CLASSLIB_CLASS(TspSkinScrollBox, TspSkinCustomControl)
 public:
  explicit TspSkinScrollBox(TComponent* owner);
  ~TspSkinScrollBox() override;

  TspSkinScrollBar* VScrollBar() const { return v_.Bar; }
  void SetVScrollBar(TspSkinScrollBar* value);
  TspSkinScrollBar* HScrollBar() const { return h_.Bar; }
  void SetHScrollBar(TspSkinScrollBar* value);
  TspSkinBorderStyle BorderStyle() const { return borderStyle_; }
  // Stores the style and recreates the window (the frame's width changes).
  void SetBorderStyle(TspSkinBorderStyle value);
  // A click focuses the box.
  bool CanFocused() const { return canFocused_; }
  void SetCanFocused(bool value) { canFocused_ = value; }
  // The look's own background picture, -1 when it has none (or no look is in use).
  int BGPictureIndex() const { return bgPictureIndex_; }

  // Recomputes both ranges from the children.
  void UpdateScrollRange();
  void VScroll(int position);
  void HScroll(int position);
  void GetVRange();
  void GetHRange();
  void VScrollControls(int delta);
  void HScrollControls(int delta);
  // Draws the frame over the whole window's area of `canvas`.
  void PaintFrame(TCanvas* canvas);

  void GetSkinData() override;
  void ChangeSkinData() override;
  void SetBounds(int left, int top, int width, int height) override;
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  void CreateParams(TCreateParams& params) override;
  void AdjustClientRect(TRect& rect) override;
  void Paint() override;
  void CreateControlDefaultImage(TBitmap* bitmap) override;

 private:
  // One direction's bar, position, growth and the child extent along it.
  struct TAxisState {
    TspSkinScrollBar* Bar = nullptr;
    int LastPosition = 0;
    int SizeDelta = 0;
  };
  void GetRange(TAxisState& axis, bool vertical);
  void ScrollControls(int delta, bool vertical);
  void Attach(TAxisState& axis, TspSkinScrollBar* value, bool vertical);
  void BarChanged(TAxisState& axis, bool vertical);
  void OnVScrollBarChange(TObject*) { BarChanged(v_, true); }
  void OnHScrollBarChange(TObject*) { BarChanged(h_, false); }
  void OnBarLastChange(TObject*) { Invalidate(); }
  // The frame is in the non-client area: no own picture and a bordered style.
  bool HasFrame() const { return bgPictureIndex_ == -1 && borderStyle_ != TspSkinBorderStyle::bvNone; }
  void CalcNonClient(TMessage& message);
  void PaintNonClient();
  bool PaintFrameInto(HDC dc);
  void DrawBackground(TCanvas* canvas);

  TAxisState v_, h_;
  bool focusing_ = false;
  bool canFocused_ = false;
  bool updatingRange_ = false;
  TspSkinBorderStyle borderStyle_ = TspSkinBorderStyle::bvFrame;
  int bgPictureIndex_ = -1;
};
