#pragma once
// The skinned cool bar: the class library's cool bar (bands over the system rebar, each
// with one control) keeping the system's band layout and dragging. With a "controlbar"
// look it paints the background, a grip for every band and the bands' images and
// captions itself, and with SkinBevel a non-client border; without one it paints as the
// system bar. It takes a new skin when its SkinData is assigned.
#include "classlib/comctrls/CoolBar.h"
#include "skin/controls/Skinctrls_FrameMessages.h"

class TspSkinData;
class TspDataSkinControlBar;

class TspSkinCoolBar : public TCoolBar {
  CLASSLIB_CLASS(TspSkinCoolBar, TCoolBar)
 public:
  explicit TspSkinCoolBar(TComponent* owner);

  const AnsiString& SkinDataName() const { return skinDataName_; }
  void SetSkinDataName(const AnsiString& value) { skinDataName_ = value; }
  bool SkinBevel() const { return skinBevel_; }
  void SetSkinBevel(bool value);
  // The control-bar look in use now (re-read at every call), or null.
  const TspDataSkinControlBar* Look() const;

  TspSkinData* SkinData() const { return skinData_; }
  void SetSkinData(TspSkinData* value);
  // Re-creates the window, so that the border is computed for the look again.
  void ChangeSkinData();

  // Tells every child that the background changed (WM_CHECKPARENTBG).
  void CheckControlsBackground();
  // Paints the border into `dc` (`useDC`) or into the window's device context.
  void PaintNCSkin(HDC dc, bool useDC);
  // The room in front of a band's control for its grip, image and caption.
  int GetCaptionSize(TCoolBand* band);
  // The height of the bar's font (0 without a window).
  int GetCaptionFontHeight();

  void Dispatch(TMessage& message) override;

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  void CreateParams(TCreateParams& params) override;
  void AlignControls(TControl* control, TRect& rect) override;
  // With a look: the background, then the bands' grips, images and captions.
  void PaintWindow(HDC dc) override;

 private:
  void WMPaint(TMessage& message, const TspDataSkinControlBar& look);
  void PaintBackground(HDC dc, const TspDataSkinControlBar& look);
  void PaintBands(HDC dc, const TspDataSkinControlBar& look);
  void PaintBand(TCanvas* canvas, const TspDataSkinControlBar& look, TCoolBand* band);
  void DrawGrip(TCanvas* canvas, const TspDataSkinControlBar& look, const TRect& r);
  // The band's text as shown in front of its control (empty when none).
  AnsiString CaptionText(TCoolBand* band);
  SIZE TextSize(const AnsiString& text);

  TspSkinData* skinData_ = nullptr;
  AnsiString skinDataName_ = "controlbar";
  bool skinBevel_ = true;
};
