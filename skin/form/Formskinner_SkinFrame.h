#pragma once
// The skin component of a frame: placed on a TFrame (its owner), it paints the frame's
// background from the skin's client area and hands a skin data of its own to the
// skinned controls the frame owns.
#include "classlib/runtime/Messages.h"
#include "skin/form/Formskinner_SkinComponent.h"

class TFrame;
class TCanvas;
class TWinControl;

class TspSkinFrame : public TspSkinComponent {
  CLASSLIB_CLASS(TspSkinFrame, TspSkinComponent)
 public:
  explicit TspSkinFrame(TComponent* owner);
  ~TspSkinFrame() override;

  // The frame whose window procedure is taken over (null when the owner is no frame).
  TFrame* Frame() const { return frame_; }
  // When off, the frame's background erase is swallowed and nothing is painted.
  bool DrawBackground() const { return drawBackground_; }
  void SetDrawBackground(bool value) { drawBackground_ = value; }
  // The skin data pushed to the frame's skinned controls when it changes.
  TspSkinData* CtrlsSkinData() const { return ctrlsSkinData_; }
  void SetCtrlsSkinData(TspSkinData* value);
  // Gives every skinned control `owner` owns the controls' skin data (those that have it
  // already are left alone).
  void UpdateSkinCtrls(TWinControl* owner);
  // Paints the frame's client area into `dc` from the skin.
  void PaintBG(HDC dc);
  // Sends WM_CHECKPARENTBG to the frame's windowed controls.
  void CheckControlsBackground();
  void ChangeSkinData() override;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void NewWndProc(TMessage& message);
  void WMSize(TMessage& message);
  // Draws the skin's background over (0, 0, CW, CH); false when it has none to draw.
  bool DrawSkinBackground(TCanvas* canvas, int CW, int CH);
  bool Designing() const { return ComponentState().Contains(csDesigning); }

  TFrame* frame_ = nullptr;
  TWndMethod savedWndProc_;
  bool drawBackground_ = true;
  TspSkinData* ctrlsSkinData_ = nullptr;
};

// Registers the skin frame for form resources.
void RegisterSkinFrame();
