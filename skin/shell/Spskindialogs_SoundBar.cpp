#include "skin/shell/Spskindialogs_SoundBar.h"

#include "classlib/windowing/Forms.h"
#include "skin/controls/Skinctrls_SpeedButton.h"
#include "skin/controls/Skinctrls_ToolBar.h"
#include "skin/shell/Spskindialogs_Shared.h"

namespace {

constexpr int kBarHeight = 25;
constexpr int kButtonWidth = 25;

// A button of the bar, placed after the ones already on it.
TspSkinSpeedButton* NewSoundButton(TspSkinToolBar* bar, const char* glyph, bool transparent) {
  TspSkinSpeedButton* button = NewToolButton(bar->Owner(), bar, glyph, transparent, "");
  button->SetAlign(alLeft);
  button->SetLeft(bar->ClientWidth());
  button->SetDefaultWidth(kButtonWidth);
  return button;
}

}  // namespace

TspSoundBar::TspSoundBar(TForm* window, bool transparent) : bar_(new TspSkinToolBar(window)) {
  bar_->SetParent(window);
  bar_->SetAlign(alBottom);
  bar_->SetHeight(kBarHeight);
  play_ = NewSoundButton(bar_, "SP_PLAY", transparent);
  stop_ = NewSoundButton(bar_, "SP_STOP", transparent);
}

void TspSoundBar::SetEvents(const TNotifyEvent& onPlay, const TNotifyEvent& onStop) {
  play_->OnClick = onPlay;
  stop_->OnClick = onStop;
}

void TspSoundBar::SetSkinData(TspSkinData* skinData) { SetControlsSkinData({bar_, play_, stop_}, skinData); }
