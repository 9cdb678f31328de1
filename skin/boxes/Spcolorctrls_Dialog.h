#pragma once
// The skinned colour dialog: Execute builds a modal form in code, skinned by its own form
// skinner, where the user picks a colour from the basic grid, the custom grid, a colour
// wheel (a hue ring around a saturation/lightness square), red/green/blue edits or
// hue/saturation/brightness edits, all kept in step; OK gives the swatch's colour.
// The custom colours survive from one Execute of the component to the next.
#include <array>
#include <memory>
#include <optional>

#include "classlib/graphics/GraphicsObjects.h"
#include "classlib/runtime/Component.h"
#include "skin/boxes/Spcolorctrls_Color.h"
#include "skin/boxes/Spcolorctrls_Grid.h"

class TForm;
class TImage;
class TspColorViewer;
class TspEmptyControl;
class TspSkinButton;
class TspSkinData;
class TspSkinStdLabel;
class TspSkinTrackEdit;

// The hue ring's bounding rectangle and the square inside the wheel image.
inline const TRect PalettePSPCoord = Rect(0, 0, 195, 195);
inline const TRect RectPSP = Rect(44, 44, 150, 150);
inline constexpr double CalcEpsilon = 1E-8;
inline constexpr double CalcRadian = 0.01745329252;

// The hue (0..359, none for a grey), saturation (0..100) and brightness (0..100) the
// edits show for a colour.
struct TEditHSL {
  std::optional<int> H;
  int S = 0, V = 0;
};
TEditHSL RGBToEditHSL(int r, int g, int b);
TRGB EditHSLToRGB(int H, int S, int V);

class TspSkinColorDialog : public TComponent {
  CLASSLIB_CLASS(TspSkinColorDialog, TComponent)
 public:
  explicit TspSkinColorDialog(TComponent* owner);
  ~TspSkinColorDialog() override;

  // True when the user closed the dialog with OK; Color is then the chosen colour.
  bool Execute();

  TColor Color() const { return color_; }
  void SetColor(TColor value) { color_ = value; }
  const AnsiString& Caption() const { return caption_; }
  void SetCaption(const AnsiString& value) { caption_ = value; }
  TspSkinData* SkinData() const { return skinData_; }
  void SetSkinData(TspSkinData* value);
  TspSkinData* CtrlSkinData() const { return ctrlSkinData_; }
  void SetCtrlSkinData(TspSkinData* value);
  const AnsiString& ButtonSkinDataName() const { return buttonSkinDataName_; }
  void SetButtonSkinDataName(const AnsiString& value) { buttonSkinDataName_ = value; }
  const AnsiString& EditSkinDataName() const { return editSkinDataName_; }
  void SetEditSkinDataName(const AnsiString& value) { editSkinDataName_ = value; }
  const AnsiString& LabelSkinDataName() const { return labelSkinDataName_; }
  void SetLabelSkinDataName(const AnsiString& value) { labelSkinDataName_ = value; }
  TFont* DefaultLabelFont() const { return defaultLabelFont_.get(); }
  void SetDefaultLabelFont(TFont* value) { defaultLabelFont_->Assign(value); }
  TFont* DefaultEditFont() const { return defaultEditFont_.get(); }
  void SetDefaultEditFont(TFont* value) { defaultEditFont_->Assign(value); }
  TFont* DefaultButtonFont() const { return defaultButtonFont_.get(); }
  void SetDefaultButtonFont(TFont* value) { defaultButtonFont_->Assign(value); }
  bool AlphaBlend() const { return alphaBlend_; }
  void SetAlphaBlend(bool value) { alphaBlend_ = value; }
  bool AlphaBlendAnimation() const { return alphaBlendAnimation_; }
  void SetAlphaBlendAnimation(bool value) { alphaBlendAnimation_ = value; }
  BYTE AlphaBlendValue() const { return alphaBlendValue_; }
  void SetAlphaBlendValue(BYTE value) { alphaBlendValue_ = value; }
  bool UseSkinFont() const { return useSkinFont_; }
  void SetUseSkinFont(bool value) { useSkinFont_ = value; }
  bool GroupBoxTransparentMode() const { return groupBoxTransparentMode_; }
  void SetGroupBoxTransparentMode(bool value) { groupBoxTransparentMode_ = value; }

  // The custom grid's slots and the slot filled last, kept between executions.
  const std::array<TColor, TspSkinCustomColorGrid::kSlots>& CustomColorValues() const { return customColorValues_; }
  int CustomColorCount() const { return customColorCount_; }

  // The dialog's controls while Execute runs (null otherwise).
  TForm* DialogForm() const { return form_; }
  TspSkinColorGrid* ColorGrid() const { return colorGrid_; }
  TspSkinCustomColorGrid* CustomColorGrid() const { return customColorGrid_; }
  TspSkinButton* OkButton() const { return okButton_; }
  TspSkinButton* CancelButton() const { return cancelButton_; }
  TspSkinButton* AddCustomColorButton() const { return addButton_; }
  TspColorViewer* ColorViewer() const { return viewer_; }
  TspSkinTrackEdit* REdit() const { return edits_[0]; }
  TspSkinTrackEdit* GEdit() const { return edits_[1]; }
  TspSkinTrackEdit* BEdit() const { return edits_[2]; }
  TspSkinTrackEdit* HEdit() const { return edits_[3]; }
  TspSkinTrackEdit* SEdit() const { return edits_[4]; }
  TspSkinTrackEdit* LEdit() const { return edits_[5]; }
  TspEmptyControl* PaletteHost() const { return host_; }
  TImage* PaletteImage() const { return wheel_; }
  const TPSPColor& PSPColor() const { return pspColor_; }
  int PaletteZone() const { return paletteZone_; }
  // Where the two wheel cursors are centred for the wheel's current colour.
  TPoint SquareCursor() const;
  TPoint RingCursor() const;

  // The handlers of the dialog's controls.
  void ColorGridChange(TObject* sender);
  void CustomColorGridChange(TObject* sender);
  void RGBEditChange(TObject* sender);
  void HSLEditChange(TObject* sender);
  void AddCustomColorButtonClick(TObject* sender);
  void PalettePSPMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);
  void PalettePSPMouseMove(TObject* sender, TShiftState shift, int X, int Y);
  void PalettePSPMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int X, int Y);

  // The wheel's steps: edits after the wheel changed, the whole wheel, its square and
  // cursors again, the two XOR cursors (a second call erases them).
  void ChangeEdits();
  void InitPSPPalette();
  void DrawPSPPalette();
  void DrawCursor();

  // Plane geometry in degrees (radians where named), y growing downwards.
  static void CalcAngle360(double& a);
  static double CalcDistancePoints(double x1, double y1, double x2, double y2);
  static double CalcArcSinRadians(double x);
  static double CalcArcCosRadians(double x);
  static double CalcArcTan(double x);
  // The direction from point 1 to point 2: 0 along +x, growing clockwise, in [0, 360).
  static double CalcAnglePoints(double x1, double y1, double x2, double y2);
  // The clockwise angle at point 2 from point 1 to point 3.
  static double CalcAngle3Points(double x1, double y1, double x2, double y2, double x3, double y3);
  static void CalcPointSurEllipse(double cx, double cy, double rx, double ry, double angle, double& x, double& y);
  static void CalcRotationPoint(double cx, double cy, double angle, double px, double py, double& x, double& y);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  struct TControlsReset;
  void BuildForm(TForm* form);
  void BuildGrids(TForm* form);
  void BuildWheel(TForm* form);
  void BuildEdits(TForm* form);
  void BuildButtons(TForm* form);
  TspSkinStdLabel* AddLabel(TForm* form, const char* caption, int left, int top);
  TspSkinTrackEdit* AddEdit(TForm* form, int left, int top, int maxValue, int barWidth, bool rgb);
  TspSkinButton* AddButton(TForm* form, const AnsiString& caption, const TRect& bounds);
  // A text of the controls' skin's string table, else the built-in one.
  AnsiString SkinText(const char* key, const AnsiString& builtIn) const;
  int EditValue(int index) const;
  void SetEditValues(int first, int a, int b, int c);
  void ShowHSLOf(int r, int g, int b);
  // The wheel follows (r, g, b) unless the change came from the wheel.
  void WheelFollows(int r, int g, int b);
  void GridPicked(TColor colour);
  void PaletteAction(int X, int Y);
  void RingAction(int X, int Y);
  void SquareAction(int X, int Y);
  void PaintSquare();

  bool rgbLock_ = false;
  bool hslLock_ = false;
  bool fromPalette_ = false;
  bool groupBoxTransparentMode_ = false;
  TColor color_ = clBlack;
  AnsiString caption_ = "Set color";
  TspSkinData* skinData_ = nullptr;
  TspSkinData* ctrlSkinData_ = nullptr;
  AnsiString buttonSkinDataName_ = "button";
  AnsiString editSkinDataName_ = "edit";
  AnsiString labelSkinDataName_ = "stdlabel";
  std::unique_ptr<TFont> defaultLabelFont_;
  std::unique_ptr<TFont> defaultEditFont_;
  std::unique_ptr<TFont> defaultButtonFont_;
  bool alphaBlend_ = false;
  bool alphaBlendAnimation_ = false;
  BYTE alphaBlendValue_ = 200;
  bool useSkinFont_ = true;

  TForm* form_ = nullptr;
  TspSkinColorGrid* colorGrid_ = nullptr;
  TspSkinCustomColorGrid* customColorGrid_ = nullptr;
  TspSkinButton* okButton_ = nullptr;
  TspSkinButton* cancelButton_ = nullptr;
  TspSkinButton* addButton_ = nullptr;
  TspColorViewer* viewer_ = nullptr;
  std::array<TspSkinTrackEdit*, 6> edits_{};  // R, G, B, H, S, L
  std::array<TspSkinStdLabel*, 6> labels_{};
  TspEmptyControl* host_ = nullptr;
  TImage* wheel_ = nullptr;
  int ringOffset_ = 0;
  int squareOffset_ = 0;
  int paletteZone_ = 0;
  TPSPColor pspColor_;
  std::array<TRGB, 360> hueTable_{};
  std::array<TColor, TspSkinCustomColorGrid::kSlots> customColorValues_;
  int customColorCount_ = 0;
};
