#include "skin/boxes/Spcolorctrls_Dialog.h"

#include "classlib/stdctrls/Image.h"
#include "classlib/windowing/Application.h"
#include "skin/boxes/Spcolorctrls_Viewer.h"
#include "skin/controls/Skinctrls_Button.h"
#include "skin/controls/Skinctrls_Faces.h"
#include "skin/controls/Skinctrls_StdLabel.h"
#include "skin/controls/Skinctrls_TrackEdit.h"
#include "skin/data/Spconst.h"
#include "skin/form/Formskinner.h"

namespace {

constexpr int kEditWidth = 50;
constexpr int kEditHeight = 21;
constexpr int kButtonHeight = 25;
constexpr int kWheelSize = 195;

void SetArial14(TFont* font) {
  font->SetName("Arial");
  font->SetHeight(14);
  font->SetStyle({});
}

std::unique_ptr<TFont> Arial14() {
  auto font = std::make_unique<TFont>();
  SetArial14(font.get());
  return font;
}

}  // namespace

// Clears the references to the dialog's controls when Execute ends, whatever happens.
struct TspSkinColorDialog::TControlsReset {
  TspSkinColorDialog& dialog;
  ~TControlsReset() {
    dialog.form_ = nullptr;
    dialog.colorGrid_ = nullptr;
    dialog.customColorGrid_ = nullptr;
    dialog.okButton_ = dialog.cancelButton_ = dialog.addButton_ = nullptr;
    dialog.viewer_ = nullptr;
    dialog.edits_.fill(nullptr);
    dialog.labels_.fill(nullptr);
    dialog.host_ = nullptr;
    dialog.wheel_ = nullptr;
  }
};

TspSkinColorDialog::TspSkinColorDialog(TComponent* owner)
    : TComponent(owner), defaultLabelFont_(Arial14()), defaultEditFont_(Arial14()), defaultButtonFont_(Arial14()) {
  customColorValues_.fill(clWhite);
}

TspSkinColorDialog::~TspSkinColorDialog() = default;

void TspSkinColorDialog::SetSkinData(TspSkinData* value) { ReplaceReference(*this, skinData_, value); }

void TspSkinColorDialog::SetCtrlSkinData(TspSkinData* value) { ReplaceReference(*this, ctrlSkinData_, value); }

void TspSkinColorDialog::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == skinData_) skinData_ = nullptr;
  if (component == ctrlSkinData_) ctrlSkinData_ = nullptr;
}

AnsiString TspSkinColorDialog::SkinText(const char* key, const AnsiString& builtIn) const {
  if (ctrlSkinData_ != nullptr && ctrlSkinData_->ResourceStrData() != nullptr)
    return ctrlSkinData_->ResourceStrData()->GetResStr(key);
  return builtIn;
}

// ---- Execute ----------------------------------------------------------------

bool TspSkinColorDialog::Execute() {
  std::unique_ptr<TForm> form(new TForm(Application, CreateNew));
  TControlsReset reset{*this};
  form_ = form.get();
  BuildForm(form.get());
  InitPSPPalette();
  viewer_->SetColorValue(color_);
  colorGrid_->SetColorValue(color_);
  SetEditValues(0, GetRValue(ColorToRGB(color_)), GetGValue(ColorToRGB(color_)), GetBValue(ColorToRGB(color_)));
  if (form->ShowModal() != mrOk) return false;
  color_ = viewer_->ColorValue();
  customColorValues_ = customColorGrid_->CustomColors();
  customColorCount_ = customColorGrid_->NextSlot();
  return true;
}

void TspSkinColorDialog::BuildForm(TForm* form) {
  form->SetBorderStyle(bsDialog);
  form->SetCaption(caption_);
  form->SetPosition(poScreenCenter);
  auto* skinner = new TspFormSkinner(form);
  skinner->Sizeable = false;
  skinner->BorderIcons = TspBorderIcons{};
  skinner->SetSkinData(skinData_);
  skinner->SetMenusSkinData(ctrlSkinData_);
  skinner->SetAlphaBlend(alphaBlend_);
  skinner->AlphaBlendAnimation = alphaBlendAnimation_;
  skinner->SetAlphaBlendValue(alphaBlendValue_);
  form->SetClientSize(378, form->ClientHeight());
  BuildGrids(form);
  BuildWheel(form);
  BuildEdits(form);
  BuildButtons(form);
  form->SetClientSize(form->ClientWidth(), addButton_->Top() + addButton_->Height() + 10);
}

void TspSkinColorDialog::BuildGrids(TForm* form) {
  colorGrid_ = new TspSkinColorGrid(form);
  customColorGrid_ = new TspSkinCustomColorGrid(form);
  for (TspColorGridPanel* grid : std::initializer_list<TspColorGridPanel*>{colorGrid_, customColorGrid_}) {
    grid->SetParent(form);
    grid->SetTransparentMode(groupBoxTransparentMode_);
    grid->SetCaptionMode(true);
    grid->SetSkinDataName("groupbox");
    grid->SetSkinData(ctrlSkinData_);
  }
  colorGrid_->SetBorderStyle(TspSkinBorderStyle::bvNone);
  colorGrid_->SetRowCount(8);
  colorGrid_->SetColCount(6);
  colorGrid_->SetBounds(5, 5, 167, 195);
  colorGrid_->SetCaption(SkinText("COLORGRID_CAP", SP_COLORGRID_CAP.Text()));
  colorGrid_->OnChange = TNotifyEvent(this, &TspSkinColorDialog::ColorGridChange);
  const int gridBottom = colorGrid_->Top() + colorGrid_->Height();
  customColorGrid_->SetBounds(5, gridBottom + 10, 167, 68);
  customColorGrid_->SetCaption(SkinText("CUSTOMCOLORGRID_CAP", SP_CUSTOMCOLORGRID_CAP.Text()));
  customColorGrid_->OnChange = TNotifyEvent(this, &TspSkinColorDialog::CustomColorGridChange);
  customColorGrid_->SetCustomColors(customColorValues_);
  customColorGrid_->SetNextSlot(customColorCount_);
}

void TspSkinColorDialog::BuildWheel(TForm* form) {
  host_ = new TspEmptyControl(form);
  host_->SetParent(form);
  host_->SetBounds(colorGrid_->Left() + colorGrid_->Width() + 5, 5, kWheelSize, kWheelSize);
  wheel_ = new TImage(form);
  wheel_->SetParent(host_);
  wheel_->SetBounds(0, 0, kWheelSize, kWheelSize);
  TBitmap* bitmap = wheel_->Picture()->Bitmap();
  bitmap->SetPixelFormat(pf32bit);
  bitmap->SetSize(kWheelSize, kWheelSize);
  wheel_->OnMouseDown = TMouseEvent(this, &TspSkinColorDialog::PalettePSPMouseDown);
  wheel_->OnMouseMove = TMouseMoveEvent(this, &TspSkinColorDialog::PalettePSPMouseMove);
  wheel_->OnMouseUp = TMouseEvent(this, &TspSkinColorDialog::PalettePSPMouseUp);
  paletteZone_ = 0;
  pspColor_.SetRGB({0, 0, 0});
  ringOffset_ = squareOffset_ = (kWheelSize - PalettePSPCoord.Right) / 2;
}

TspSkinStdLabel* TspSkinColorDialog::AddLabel(TForm* form, const char* caption, int left, int top) {
  auto* label = new TspSkinStdLabel(form);
  label->SetParent(form);
  label->SetDefaultFont(defaultLabelFont_.get());
  label->SetUseSkinFont(useSkinFont_);
  label->SetSkinDataName(labelSkinDataName_);
  label->SetSkinData(ctrlSkinData_);
  label->SetCaption(caption);
  label->SetLeft(left);
  label->SetTop(top);
  return label;
}

TspSkinTrackEdit* TspSkinColorDialog::AddEdit(TForm* form, int left, int top, int maxValue, int barWidth, bool rgb) {
  auto* edit = new TspSkinTrackEdit(this);
  edit->SetParent(form);
  edit->SetPopupKind(tbpLeft);
  edit->SetBounds(left, top, kEditWidth, kEditHeight);
  edit->SetMinValue(0);
  edit->SetMaxValue(maxValue);
  edit->SetValue(0);
  edit->SetTrackBarWidth(barWidth);
  edit->SetDefaultFont(defaultEditFont_.get());
  edit->SetSkinDataName(editSkinDataName_);
  edit->SetSkinData(ctrlSkinData_);
  edit->SetJumpWhenClick(true);
  edit->OnChange = TNotifyEvent(this, rgb ? &TspSkinColorDialog::RGBEditChange : &TspSkinColorDialog::HSLEditChange);
  return edit;
}

void TspSkinColorDialog::BuildEdits(TForm* form) {
  const int gridBottom = colorGrid_->Top() + colorGrid_->Height();
  const int left = host_->Left();
  static const char* const kCaptions[] = {"R:", "G:", "B:", "H:", "S:", "L:"};
  static const int kMax[] = {255, 255, 255, 359, 100, 100};
  static const int kBarWidth[] = {200, 200, 200, 250, 120, 120};
  for (int column = 0; column < 2; ++column) {
    int labelLeft = left;
    if (column == 1) labelLeft = edits_[0]->Left() + edits_[0]->Width() + 5;
    int editTop = gridBottom + 10;
    for (int row = 0; row < 3; ++row) {
      const int i = column * 3 + row;
      labels_[i] = AddLabel(form, kCaptions[i], labelLeft, editTop + 2);
      const int editLeft = row == 0 ? labels_[i]->Left() + labels_[i]->Width() + 5 : edits_[column * 3]->Left();
      edits_[i] = AddEdit(form, editLeft, editTop, kMax[i], kBarWidth[i], column == 0);
      editTop = edits_[i]->Top() + edits_[i]->Height() + 10;
    }
  }
  viewer_ = new TspColorViewer(form);
  viewer_->SetParent(form);
  const int g = edits_[3]->Left() + edits_[3]->Width() + 5;
  const int side = host_->Left() + host_->Width() - g;
  viewer_->SetBounds(g, host_->Top() + host_->Height() + 10, side, side);
}

TspSkinButton* TspSkinColorDialog::AddButton(TForm* form, const AnsiString& caption, const TRect& bounds) {
  auto* button = new TspSkinButton(form);
  button->SetParent(form);
  button->SetDefaultFont(defaultButtonFont_.get());
  button->SetUseSkinFont(useSkinFont_);
  button->SetDefaultHeight(kButtonHeight);
  button->SetSkinDataName(buttonSkinDataName_);
  button->SetSkinData(ctrlSkinData_);
  button->SetCaption(caption);
  button->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  return button;
}

void TspSkinColorDialog::BuildButtons(TForm* form) {
  const int top = edits_[5]->Top() + edits_[5]->Height() + 15;
  okButton_ = AddButton(form, SkinText("MSG_BTN_OK", SP_MSG_BTN_OK.Text()), Rect(5, top, 75, top + kButtonHeight));
  okButton_->SetModalResult(mrOk);
  okButton_->SetDefault(true);
  cancelButton_ =
      AddButton(form, SkinText("MSG_BTN_CANCEL", SP_MSG_BTN_CANCEL.Text()), Rect(90, top, 160, top + kButtonHeight));
  cancelButton_->SetModalResult(mrCancel);
  cancelButton_->SetCancel(true);
  addButton_ = AddButton(form, SkinText("ADDCUSTOMCOLORBUTTON_CAP", SP_ADDCUSTOMCOLORBUTTON_CAP.Text()),
                         Rect(host_->Left(), top, host_->Left() + host_->Width(), top + kButtonHeight));
  addButton_->OnClick = TNotifyEvent(this, &TspSkinColorDialog::AddCustomColorButtonClick);
}

// ---- Keeping the views in step ----------------------------------------------

int TspSkinColorDialog::EditValue(int index) const { return edits_[static_cast<size_t>(index)]->Value(); }

void TspSkinColorDialog::SetEditValues(int first, int a, int b, int c) {
  edits_[static_cast<size_t>(first)]->SetValue(a);
  edits_[static_cast<size_t>(first + 1)]->SetValue(b);
  edits_[static_cast<size_t>(first + 2)]->SetValue(c);
}

void TspSkinColorDialog::ShowHSLOf(int r, int g, int b) {
  const TEditHSL hsl = RGBToEditHSL(r, g, b);
  // A grey has no hue: the H edit keeps its value.
  SetEditValues(3, hsl.H.value_or(EditValue(3)), hsl.S, hsl.V);
}

void TspSkinColorDialog::WheelFollows(int r, int g, int b) {
  if (fromPalette_) return;
  DrawCursor();
  pspColor_.SetRGB({static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)});
  DrawPSPPalette();
}

void TspSkinColorDialog::RGBEditChange(TObject* sender) {
  (void)sender;
  if (rgbLock_) return;
  viewer_->SetColorValue(RGB(EditValue(0) & 0xFF, EditValue(1) & 0xFF, EditValue(2) & 0xFF));
  const TColor c = viewer_->ColorValue();
  const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  hslLock_ = true;
  ShowHSLOf(r, g, b);
  WheelFollows(r, g, b);
  hslLock_ = false;
}

void TspSkinColorDialog::HSLEditChange(TObject* sender) {
  (void)sender;
  if (hslLock_) return;
  const TRGB rgb = EditHSLToRGB(EditValue(3), EditValue(4), EditValue(5));
  viewer_->SetColorValue(RGB(rgb.R, rgb.G, rgb.B));
  rgbLock_ = true;
  SetEditValues(0, rgb.R, rgb.G, rgb.B);
  WheelFollows(rgb.R, rgb.G, rgb.B);
  rgbLock_ = false;
}

void TspSkinColorDialog::GridPicked(TColor colour) {
  const TColor c = ColorToRGB(colour);
  const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  rgbLock_ = true;
  SetEditValues(0, r, g, b);
  viewer_->SetColorValue(colour);
  hslLock_ = true;
  ShowHSLOf(r, g, b);
  WheelFollows(r, g, b);
  hslLock_ = false;
  rgbLock_ = false;
}

void TspSkinColorDialog::ColorGridChange(TObject* sender) {
  (void)sender;
  GridPicked(colorGrid_->ColorValue());
}

void TspSkinColorDialog::CustomColorGridChange(TObject* sender) {
  (void)sender;
  GridPicked(customColorGrid_->ColorValue());
}

void TspSkinColorDialog::AddCustomColorButtonClick(TObject* sender) {
  (void)sender;
  customColorGrid_->AddColor(viewer_->ColorValue());
}

void TspSkinColorDialog::ChangeEdits() {
  fromPalette_ = true;
  SetEditValues(0, pspColor_.RGB.R, pspColor_.RGB.G, pspColor_.RGB.B);
  fromPalette_ = false;
}
