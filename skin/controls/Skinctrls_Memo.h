#pragma once
// Skinned multi-line text boxes over the system EDIT window. Both take font and colours
// from the skin's memo look, hide the system's frame and scroll bars and mirror the
// system's scroll state into separate skinned scroll bars, which also drive the text.
// TspSkinMemo also paints the look's frame and background picture inside its client area
// and keeps the text in a formatting rectangle inside that frame; TspSkinMemo2 is the
// plain variant.
#include <memory>
#include <optional>

#include "classlib/stdctrls/Memo.h"
#include "skin/controls/Skinctrls_Reskin.h"
#include "skin/controls/Skinmenus_Popup.h"
#include "skin/data/Sputils_Values.h"

class TspSkinScrollBar;

// The values a memo copies from its look.
struct TspMemoLook {
  TPoint LeftTopPoint, RightTopPoint, LeftBottomPoint, RightBottomPoint;
  TRect ClientRect, SkinRect, ActiveSkinRect;
  AnsiString FontName;
  TFontStyles FontStyle;
  int FontHeight = 0;
  TColor FontColor = 0, ActiveFontColor = 0, BGColor = 0, ActiveBGColor = 0;
  bool LeftStretch = false, TopStretch = false, RightStretch = false, BottomStretch = false;
  bool StretchEffect = false;
  TspStretchType StretchType = spstFull;
  // The look's picture among the skin's active pictures (owned by the skin), or null.
  TBitmap* Picture = nullptr;
};

// What both memos share: the skin connection, fonts and colours, the attached bars, the
// context menu and the drawing of disabled text.
class TspCustomSkinMemo : public TMemo, public IspSkinControl {
  CLASSLIB_CLASS(TspCustomSkinMemo, TMemo)
 public:
  explicit TspCustomSkinMemo(TComponent* owner);
  ~TspCustomSkinMemo() override;

  TspSkinData* SkinData() const override { return skinData_; }
  // Stores the skin data; a loaded one re-skins the memo at once (not while designing).
  void SetSkinData(TspSkinData* value) override;
  void BeforeChangeSkinData() override {}
  // The look's name; it takes effect at the next ChangeSkinData.
  AnsiString SkinDataName() const { return skinDataName_; }
  void SetSkinDataName(const AnsiString& value) { skinDataName_ = value; }
  // The font while no look is in use (owned); a change reaches Font then.
  TFont* DefaultFont() const { return defaultFont_.get(); }
  void SetDefaultFont(TFont* value) { defaultFont_->Assign(value); }
  bool UseSkinFont() const { return useSkinFont_; }
  void SetUseSkinFont(bool value) { useSkinFont_ = value; }
  bool UseSkinFontColor() const { return useSkinFontColor_; }
  void SetUseSkinFontColor(bool value) { useSkinFontColor_ = value; }
  // Attached scroll bars (not owned; forgotten when freed).
  TspSkinScrollBar* VScrollBar() const { return vScrollBar_; }
  void SetVScrollBar(TspSkinScrollBar* value);
  TspSkinScrollBar* HScrollBar() const { return hScrollBar_; }
  void SetHScrollBar(TspSkinScrollBar* value);
  // The look's index in the skin's control looks, -1 when none is found.
  int SkinIndex() const { return skinIndex_; }
  // The memo look in use (a look of another kind, or none, leaves it empty).
  const std::optional<TspMemoLook>& Look() const { return look_; }
  bool MouseIn() const { return mouseIn_; }

  // Finds the look and copies its values.
  void GetSkinData();
  // Copies the system's scroll state into the attached bars.
  void UpDateScrollRange();
  // The colour of disabled text: the skin's "edit" look's, else clGrayText.
  TColor GetDisabledFontColor() const;
  // The context menu last built (owned), or null once its command ran.
  TspSkinPopupMenu* SysPopupMenu() const { return sysPopupMenu_.get(); }
  void CreateSysPopupMenu();

  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

  void Dispatch(TMessage& message) override;

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  void CreateParams(TCreateParams& params) override;
  void Change() override;
  // Whether the menu's editing commands are off.
  virtual bool MenuReadOnly() { return ReadOnly(); }
  // The text or its position changed on screen.
  virtual void TextMoved() {}
  // Focus or hover moved: `active` colours or the normal ones (a look is in use).
  virtual void ApplyStateColors(bool active);
  // The rectangle the disabled lines are drawn into.
  virtual TRect DisabledTextRect();
  // A scroll bar was attached.
  virtual void BarAttached() {}
  // A memo look's picture is required for the look to be used.
  virtual bool NeedsPicture() const { return false; }
  // Font name, style and height from the look, or the default font; the charset.
  void ApplyLookFont();
  bool Designing() const { return ComponentState().Contains(csDesigning); }

 private:
  void DefaultFontChanged(TObject* sender);
  void MirrorBar(TspSkinScrollBar* bar, int kind);
  void OnVScrollBarChange(TObject* sender);
  void OnHScrollBarChange(TObject* sender);
  void AttachBar(TspSkinScrollBar*& slot, TspSkinScrollBar* value, void (TspCustomSkinMemo::*handler)(TObject*));
  bool HandleInput(TMessage& message);
  bool HandleScrolling(TMessage& message);
  bool HandleStates(TMessage& message);
  void ShowContextMenu(TMessage& message);
  void PaintDisabled(TMessage& message);

  TspSkinData* skinData_ = nullptr;
  AnsiString skinDataName_ = "memo";
  std::unique_ptr<TFont> defaultFont_;
  bool useSkinFont_ = true;
  bool useSkinFontColor_ = true;
  TspSkinScrollBar* vScrollBar_ = nullptr;
  TspSkinScrollBar* hScrollBar_ = nullptr;
  int skinIndex_ = -1;
  std::optional<TspMemoLook> look_;
  bool mouseIn_ = false;
  bool leftButtonDown_ = false;
  std::unique_ptr<TspSkinPopupMenu> sysPopupMenu_;
};

// The memo with the skin's frame and background inside its client area.
class TspSkinMemo : public TspCustomSkinMemo {
  CLASSLIB_CLASS(TspSkinMemo, TspCustomSkinMemo)
 public:
  explicit TspSkinMemo(TComponent* owner);

  // The memo's own read-only mode: input that would change the text is dropped, the
  // window stays writable (caret and selection work).
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value) { readOnly_ = value; }
  // Background picture with transparent text; the window is recreated.
  bool BitMapBG() const { return bitMapBG_; }
  void SetBitMapBG(bool value);
  // Blend the background with the parent's picture by AlphaBlendValue (255: opaque).
  bool Transparent() const { return transparent_; }
  void SetAlphaBlend(bool value);
  BYTE AlphaBlendValue() const { return alphaBlendValue_; }
  void SetAlphaBlendValue(BYTE value);
  // The formatting rectangle last given to the system edit.
  TRect TextRect() const { return textRect_; }

  void ChangeSkinData() override;
  void AdjustTextBorders();
  void DrawMemoBackGround(TCanvas* canvas);
  void SkinFramePaint(TCanvas* canvas);
  void Invalidate() override;
  void Dispatch(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  bool MenuReadOnly() override { return readOnly_; }
  void TextMoved() override;
  void ApplyStateColors(bool active) override;
  TRect DisabledTextRect() override { return textRect_; }
  bool NeedsPicture() const override { return true; }

 private:
  bool FilterInput(TMessage& message);
  void EraseBackground(TMessage& message);
  // The look's source rectangle: the active one while hovered or focused.
  TRect SourceRect();
  void FillBackground(TCanvas* canvas, int width, int height);
  void Blend(TCanvas* canvas, TBitmap& face);

  TRect textRect_;
  bool bitMapBG_ = true;
  bool readOnly_ = false;
  bool transparent_ = false;
  BYTE alphaBlendValue_ = 0;
};

// The plain memo: font and colours of the look, external bars, no frame or picture.
class TspSkinMemo2 : public TspCustomSkinMemo {
  CLASSLIB_CLASS(TspSkinMemo2, TspCustomSkinMemo)
 public:
  using TspCustomSkinMemo::TspCustomSkinMemo;

  void ChangeSkinData() override;
  void Dispatch(TMessage& message) override;

 protected:
  void BarAttached() override { UpDateScrollRange(); }
};
