#pragma once
// The colour buttons: menu speed buttons that show a colour mark in their ColorValue and
// drop a palette of colour squares (an images menu in eight columns), optionally with an
// "Automatic" entry first and a "More colors..." entry last that opens the skinned
// colour dialog. The colour button has 40 colours (the brush colour button is the same
// under another name), the text colour button 16.
#include <span>

#include "classlib/graphics/ImageList.h"
#include "classlib/windowing/Timer.h"
#include "skin/controls/Skinctrls_MenuSpeedButton.h"

class TspSkinColorDialog;

class TspColorMenuButton : public TspSkinMenuSpeedButton {
  CLASSLIB_CLASS(TspColorMenuButton, TspSkinMenuSpeedButton)
 public:
  ~TspColorMenuButton() override;

  // Stores, repaints and fires OnChangeColor (also for the same value) unless designed
  // or loading.
  void SetColorValue(TColor value);
  // The "Automatic" entry's colour, taken at the next palette build.
  TColor AutoColor() const { return autoColor_; }
  void SetAutoColor(TColor value) { autoColor_ = value; }
  // A change rebuilds the palette unless designed or loading.
  bool ShowAutoColor() const { return showAutoColor_; }
  void SetShowAutoColor(bool value);
  bool ShowMoreColor() const { return showMoreColor_; }
  void SetShowMoreColor(bool value);
  // The dialog of "More colors..." (not owned; forgotten when freed); without one a
  // temporary dialog on the button's skin is used.
  TspSkinColorDialog* ColorDialog() const { return colorDialog_; }
  void SetColorDialog(TspSkinColorDialog* value);

  TspSkinImagesMenu* ColorMenu() const { return colorMenu_; }
  TCustomImageList* ColorImages() const { return colorImages_; }

  bool MenuUseSkinFont() const { return colorMenu_->UseSkinFont; }
  void SetMenuUseSkinFont(bool value) { colorMenu_->UseSkinFont = value; }
  bool MenuAlphaBlend() const { return colorMenu_->AlphaBlend; }
  void SetMenuAlphaBlend(bool value) { colorMenu_->AlphaBlend = value; }
  bool MenuAlphaBlendAnimation() const { return colorMenu_->AlphaBlendAnimation; }
  void SetMenuAlphaBlendAnimation(bool value) { colorMenu_->AlphaBlendAnimation = value; }
  int MenuAlphaBlendValue() const { return colorMenu_->AlphaBlendValue(); }
  void SetMenuAlphaBlendValue(int value) { colorMenu_->SetAlphaBlendValue(value); }
  TFont* MenuDefaultFont() const { return colorMenu_->DefaultFont(); }
  void SetMenuDefaultFont(TFont* value) { colorMenu_->SetDefaultFont(value); }

  TNotifyEvent OnChangeColor;

  // Builds the palette: the entries, their squares and the menu's layout.
  void InitColors();
  void OnImagesMenuPopup(TObject* sender);
  void OnImagesMenuClick(TObject* sender);

  void Loaded() override;

 protected:
  TspColorMenuButton(TComponent* owner, std::span<const TColor> palette);
  void Notification(TComponent* component, TOperation operation) override;

 private:
  bool Settled() const;
  void AddEntry(int imageIndex, TColor colour, const AnsiString& caption, bool button);
  AnsiString MenuText(const char* key, const AnsiString& builtIn) const;
  void MoreColors();
  void OnMoreColorsTimer(TObject* sender);

  std::span<const TColor> palette_;
  TspSkinImagesMenu* colorMenu_;
  TImageList* colorImages_;
  // Opens the dialog once the palette's handlers have returned: a modal dialog run inside
  // them would free the palette window while its own handler is still running.
  TTimer* moreColorsTimer_;
  TColor autoColor_ = clBlack;
  bool showAutoColor_ = true;
  bool showMoreColor_ = true;
  TspSkinColorDialog* colorDialog_ = nullptr;
};

class TspSkinColorButton : public TspColorMenuButton {
  CLASSLIB_CLASS(TspSkinColorButton, TspColorMenuButton)
 public:
  explicit TspSkinColorButton(TComponent* owner);
};

class TspSkinBrushColorButton : public TspSkinColorButton {
  CLASSLIB_CLASS(TspSkinBrushColorButton, TspSkinColorButton)
 public:
  using TspSkinColorButton::TspSkinColorButton;
};

class TspSkinTextColorButton : public TspColorMenuButton {
  CLASSLIB_CLASS(TspSkinTextColorButton, TspColorMenuButton)
 public:
  explicit TspSkinTextColorButton(TComponent* owner);
};
