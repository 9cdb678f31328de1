#pragma once
// What the select-directory dialog and the open dialogs share as components: the client
// size of their window (kept from the last run) and its minimum, the skins of the window's
// frame and of its controls (forgotten when freed), the controls' default font, the
// title, the window's translucency, the tool buttons' flat look and the change event.
#include <memory>

#include "classlib/graphics/GraphicsObjects.h"
#include "classlib/runtime/Component.h"
#include "skin/shell/Spskindialogs_Shared.h"

class TspSkinData;

class TspSkinDialogComponent : public TComponent {
  CLASSLIB_CLASS(TspSkinDialogComponent, TComponent)
 public:
  ~TspSkinDialogComponent() override;

  // Fires OnChange.
  void Change() { OnChange(this); }

  bool ToolButtonsTransparent() const { return toolButtonsTransparent_; }
  void SetToolButtonsTransparent(bool value) { toolButtonsTransparent_ = value; }
  int DialogWidth() const { return dialogWidth_; }
  void SetDialogWidth(int value) { dialogWidth_ = value; }
  int DialogHeight() const { return dialogHeight_; }
  void SetDialogHeight(int value) { dialogHeight_ = value; }
  int DialogMinWidth() const { return dialogMinWidth_; }
  void SetDialogMinWidth(int value) { dialogMinWidth_ = value; }
  int DialogMinHeight() const { return dialogMinHeight_; }
  void SetDialogMinHeight(int value) { dialogMinHeight_ = value; }
  TspSkinData* SkinData() const { return skinData_; }
  void SetSkinData(TspSkinData* value);
  TspSkinData* CtrlSkinData() const { return ctrlSkinData_; }
  void SetCtrlSkinData(TspSkinData* value);
  TFont* DefaultFont() const { return defaultFont_.get(); }
  void SetDefaultFont(TFont* value) { defaultFont_->Assign(value); }
  const AnsiString& GetTitle() const { return title_; }
  void SetTitle(const AnsiString& value) { title_ = value; }
  bool AlphaBlend() const { return alphaBlend_; }
  void SetAlphaBlend(bool value) { alphaBlend_ = value; }
  BYTE AlphaBlendValue() const { return alphaBlendValue_; }
  void SetAlphaBlendValue(BYTE value) { alphaBlendValue_ = value; }
  bool AlphaBlendAnimation() const { return alphaBlendAnimation_; }
  void SetAlphaBlendAnimation(bool value) { alphaBlendAnimation_ = value; }

  TNotifyEvent OnChange;

 protected:
  TspSkinDialogComponent(TComponent* owner, const AnsiString& title, BYTE alphaBlendValue);
  void Notification(TComponent* component, TOperation operation) override;
  // What the window's form skinner takes from the dialog.
  TspDialogFrame Frame() const;
  // The client size the window had when it closed, kept for the next run.
  void KeepClientSize(int width, int height);

 private:
  bool toolButtonsTransparent_ = false;
  int dialogWidth_ = 0, dialogHeight_ = 0, dialogMinWidth_ = 0, dialogMinHeight_ = 0;
  TspSkinData* skinData_ = nullptr;
  TspSkinData* ctrlSkinData_ = nullptr;
  std::unique_ptr<TFont> defaultFont_;
  AnsiString title_;
  bool alphaBlend_ = false;
  BYTE alphaBlendValue_;
  bool alphaBlendAnimation_ = false;
};
