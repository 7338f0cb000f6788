#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace shell {

// A mode screen's way back to the main menu behind a loading overlay, and a figure's short animation.
class scripptttt final : public engine::Behaviour {
 public:
  static constexpr float kMenuDelay = 2.0f;
  static constexpr float kAnimationLength = 5.0f;

  // An animated figure.
  engine::Ref<engine::GameObject> Batsmen;
  // The loading overlay.
  engine::Ref<engine::GameObject> Loading;

  void Menu();
  void ToMenu();
  void Animation6();
  void Animation6Off();
};

}  // namespace shell
