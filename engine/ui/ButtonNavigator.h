#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;

// Keyboard and gamepad use of a row of buttons: the arrows, the pad's d-pad or its left stick move the
// choice between the buttons on the screen, Enter, Space or the pad's A presses the chosen one, and a
// frame round it shows which it is. Buttons hidden, shrunk to nothing or not interactable are passed by.
class ButtonNavigator final : public Behaviour {
 public:
  // The buttons in the order the arrows go through them.
  std::vector<Ref<Button>> buttons;
  Color frameColour{1.0f, 0.86f, 0.18f, 1.0f};

  // The chosen button, or null while none is on the screen.
  Button* chosen() const;

  void onFrame() override;
  void onOverlay(Overlay& overlay) override;

 private:
  std::vector<Button*> usable() const;

  Ref<Button> chosen_;
  // The stick moves the choice once per push: it must come back to the middle before the next one.
  bool stickPushed_ = false;
};

}  // namespace engine
