#pragma once

#include "football/players/OnScreenButton.h"

namespace football {

// The on-screen pass button. The match stands still (time scale almost 0) from the first frame until
// the player first uses a control; a touch that begins on the button presses pass on the ball.
class Pass : public OnScreenButton {
 public:
  // The time scale the match waits at until the first control is used.
  static constexpr float kFrozenTimeScale = 0.000001f;

  // False until the player first uses a control in this match; passes get slow motion only after it.
  // Each match's button clears it as it is created, so a match played again starts frozen too.
  static inline bool firstpass = false;

  Pass() : OnScreenButton({680.0f, 40.0f, 90.0f, 90.0f}) {}
  Pass(const Pass&) = default;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
};

}  // namespace football
