#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/Selectable.h"

namespace shell {

// Under --autoplay, works a menu as a player at the keyboard would: after a pause to look, it moves the
// focus to the next control of its script and presses it once a pointer could reach it. A full-screen advert
// is closed first, with a key, as a player closes it.
class MenuAutoplay final : public engine::Behaviour {
 public:
  static constexpr bool kCloneable = false;
  // Seconds of real time an advert stays up before the player closes it.
  static constexpr double kAdvertLook = 1.0;

  struct Step {
    // Seconds of real time to look before this step.
    double wait;
    // The control to press; when empty, `act` runs alone.
    engine::Ref<engine::Selectable> control;
    // Runs before the press (to slide a slider, say); may be empty.
    std::function<void()> act;
    // Pressed instead when `control` cannot be reached but this can (a screen that shows one of two).
    engine::Ref<engine::Selectable> otherwise;
  };

  engine::Ref<engine::KeyboardNavigator> navigator;
  std::vector<Step> script;

  void onFrame() override;

 private:
  std::size_t next_ = 0;
  double readyAt_ = -1.0;
  double advertSince_ = -1.0;
};

}  // namespace shell
