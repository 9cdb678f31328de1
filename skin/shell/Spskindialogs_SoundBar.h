#pragma once
// The sound bar of the sound file dialogs: a skinned tool bar at the bottom of the
// window with a play and a stop button. It plays nothing itself: the buttons raise the
// application's events, with the button as Sender.
#include "classlib/runtime/Events.h"

class TForm;
class TspSkinData;
class TspSkinSpeedButton;
class TspSkinToolBar;

class TspSoundBar {
 public:
  // Builds the bar on `window`, which owns it and its buttons; flat buttons when
  // `transparent`.
  TspSoundBar(TForm* window, bool transparent);

  // The application's handlers of the two buttons (none: the button does nothing).
  void SetEvents(const TNotifyEvent& onPlay, const TNotifyEvent& onStop);
  // The bar and both buttons take `skinData`.
  void SetSkinData(TspSkinData* skinData);

  TspSkinToolBar* Bar() const { return bar_; }
  TspSkinSpeedButton* PlayButton() const { return play_; }
  TspSkinSpeedButton* StopButton() const { return stop_; }

 private:
  TspSkinToolBar* bar_;
  TspSkinSpeedButton* play_;
  TspSkinSpeedButton* stop_;
};
