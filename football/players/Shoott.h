#pragma once

#include "football/players/OnScreenButton.h"

namespace football {

// The on-screen shoot button: held, it presses shoot on the ball; released, it lets the shot go.
class Shoott : public OnScreenButton {
 public:
  Shoott() : OnScreenButton({680.0f, 150.0f, 90.0f, 90.0f}) {}
  Shoott(const Shoott&) = default;

  void onStart() override;
  void onFrame() override;
};

}  // namespace football
