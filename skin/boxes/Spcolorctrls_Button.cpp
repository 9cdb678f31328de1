#include "skin/boxes/Spcolorctrls_Button.h"

#include <array>
#include <memory>

#include "skin/boxes/Spcolorctrls_Dialog.h"
#include "skin/controls/Skinctrls_Faces.h"
#include "skin/data/Skindata_SkinData.h"
#include "skin/data/Spconst.h"

namespace {

constexpr int kSquare = 12;
constexpr int kColumns = 8;

constexpr std::array<TColor, 40> kColorPalette = {
    0x000000, 0x003399, 0x003333, 0x003300, 0x663300, 0x800000, 0x353333, 0x333333,  //
    0x000080, 0x0066FF, 0x008080, 0x008000, 0x808000, 0xFF0000, 0x996666, 0x808080,  //
    0x0000FF, 0x0099FF, 0x00CC99, 0x669933, 0xCCCC33, 0xFF6633, 0x800080, 0x999999,  //
    0xFF00FF, 0x00CCFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFCC00, 0x663399, 0xC0C0C0,  //
    0xCC99FF, 0x99CCFF, 0x99FFFF, 0xCCFFCC, 0xFFFFCC, 0xFFCC99, 0xFF99CC, 0xFFFFFF};

constexpr std::array<TColor, 16> kTextPalette = {0x000000, 0x808080, 0x000080, 0x008080, 0x008000, 0x800000,
                                                 0x808000, 0x800080, 0xFFFFFF, 0xC0C0C0, 0x0000FF, 0x00FFFF,
                                                 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF};

void AddSquare(TImageList* images, TColor colour) {
  TBitmap square;
  square.SetPixelFormat(pf24bit);
  square.SetSize(kSquare, kSquare);
  square.Canvas()->Brush()->SetColor(colour);
  square.Canvas()->FillRect(Rect(0, 0, kSquare, kSquare));
  images->Add(&square, nullptr);
}

}  // namespace

TspColorMenuButton::TspColorMenuButton(TComponent* owner, std::span<const TColor> palette)
    : TspSkinMenuSpeedButton(owner),
      palette_(palette),
      colorMenu_(new TspSkinImagesMenu(this)),
      colorImages_(new TImageList(this)),
      moreColorsTimer_(new TTimer(this)) {
  moreColorsTimer_->SetEnabled(false);
  moreColorsTimer_->SetInterval(1);
  moreColorsTimer_->OnTimer = TNotifyEvent(this, &TspColorMenuButton::OnMoreColorsTimer);
  SetDrawColorMarker(true);
  TspSkinMenuSpeedButton::SetColorValue(clBlack);
  colorMenu_->SetImages(colorImages_);
  colorMenu_->OnMenuPopup = TNotifyEvent(this, &TspColorMenuButton::OnImagesMenuPopup);
  colorMenu_->OnItemClick = TNotifyEvent(this, &TspColorMenuButton::OnImagesMenuClick);
  InitColors();
}

TspColorMenuButton::~TspColorMenuButton() { colorImages_->Clear(); }

bool TspColorMenuButton::Settled() const {
  return !ComponentState().Contains(csDesigning) && !ComponentState().Contains(csLoading);
}

void TspColorMenuButton::SetColorValue(TColor value) {
  TspSkinMenuSpeedButton::SetColorValue(value);
  Repaint();
  if (Settled() && OnChangeColor) OnChangeColor(this);
}

void TspColorMenuButton::SetShowAutoColor(bool value) {
  if (value == showAutoColor_) return;
  showAutoColor_ = value;
  if (Settled()) InitColors();
}

void TspColorMenuButton::SetShowMoreColor(bool value) {
  if (value == showMoreColor_) return;
  showMoreColor_ = value;
  if (Settled()) InitColors();
}

void TspColorMenuButton::SetColorDialog(TspSkinColorDialog* value) { ReplaceReference(*this, colorDialog_, value); }

void TspColorMenuButton::Notification(TComponent* component, TOperation operation) {
  TspSkinMenuSpeedButton::Notification(component, operation);
  if (operation == opRemove && component != nullptr && component == colorDialog_) colorDialog_ = nullptr;
}

void TspColorMenuButton::Loaded() {
  TspSkinMenuSpeedButton::Loaded();
  InitColors();
}

AnsiString TspColorMenuButton::MenuText(const char* key, const AnsiString& builtIn) const {
  TspSkinData* skin = colorMenu_->SkinData();
  if (skin != nullptr && skin->ResourceStrData() != nullptr) return skin->ResourceStrData()->GetResStr(key);
  return builtIn;
}

void TspColorMenuButton::AddEntry(int imageIndex, TColor colour, const AnsiString& caption, bool button) {
  TspImagesMenuItem* item = colorMenu_->ImagesItems()->Add();
  item->SetImageIndex(imageIndex);
  item->SetItemColor(colour);
  item->SetCaption(caption);
  item->SetButton(button);
}

void TspColorMenuButton::InitColors() {
  SetSkinImagesMenu(colorMenu_);
  SetSkinPopupMenu(nullptr);
  colorImages_->Clear();
  colorMenu_->ImagesItems()->Clear();
  colorMenu_->SetColumnsCount(kColumns);
  colorMenu_->SetSkinData(SkinData());
  colorMenu_->SetItemIndex(0);
  if (showAutoColor_) AddEntry(0, autoColor_, MenuText("AUTOCOLOR", SP_AUTOCOLOR.Text()), true);
  int imageIndex = 1;
  for (TColor colour : palette_) AddEntry(imageIndex++, colour, AnsiString(), false);
  colorImages_->SetSize(kSquare, kSquare);
  colorImages_->SetDrawingStyle(dsNormal);
  // Image k belongs to palette entry k also without the "Automatic" entry.
  if (!showAutoColor_) AddSquare(colorImages_, clBlack);
  for (int i = 0; i < colorMenu_->ImagesItems()->Count(); ++i)
    AddSquare(colorImages_, colorMenu_->ImagesItems()->Items(i)->ItemColor());
  if (showMoreColor_) AddEntry(-1, clBlack, MenuText("MORECOLORS", SP_MORECOLORS.Text()), true);
}

void TspColorMenuButton::OnImagesMenuPopup(TObject* sender) {
  (void)sender;
  TspImagesMenuItems* items = colorMenu_->ImagesItems();
  // With "More colors..." the search stops before it; without it every entry counts.
  const int searched = showMoreColor_ ? items->Count() - 1 : items->Count();
  const TColor wanted = ColorToRGB(ColorValue());
  int found = -1;
  for (int i = 0; i < searched && found == -1; ++i)
    if (ColorToRGB(items->Items(i)->ItemColor()) == wanted) found = i;
  colorMenu_->SetItemIndex(found == -1 && showMoreColor_ ? items->Count() - 1 : found);
}

void TspColorMenuButton::OnImagesMenuClick(TObject* sender) {
  (void)sender;
  const int index = colorMenu_->ItemIndex();
  if (index == -1) return;
  const int last = colorMenu_->ImagesItems()->Count() - 1;
  if (index != last || !showMoreColor_) {
    SetColorValue(colorMenu_->ImagesItems()->Items(index)->ItemColor());
    return;
  }
  moreColorsTimer_->SetEnabled(true);
}

void TspColorMenuButton::OnMoreColorsTimer(TObject* sender) {
  (void)sender;
  moreColorsTimer_->SetEnabled(false);
  MoreColors();
}

void TspColorMenuButton::MoreColors() {
  std::unique_ptr<TspSkinColorDialog> temporary;
  TspSkinColorDialog* dialog = colorDialog_;
  if (dialog == nullptr) {
    temporary = std::make_unique<TspSkinColorDialog>(this);
    dialog = temporary.get();
    dialog->SetSkinData(SkinData());
    dialog->SetCtrlSkinData(SkinData());
  }
  dialog->SetColor(ColorValue());
  if (dialog->Execute()) SetColorValue(dialog->Color());
}

TspSkinColorButton::TspSkinColorButton(TComponent* owner) : TspColorMenuButton(owner, kColorPalette) {}

TspSkinTextColorButton::TspSkinTextColorButton(TComponent* owner) : TspColorMenuButton(owner, kTextPalette) {}
