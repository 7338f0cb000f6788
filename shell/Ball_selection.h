#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace shell {

// A ball picker of the shop: selecting it leaves only its own display ball spinning.
class Ball_selection final : public engine::Behaviour {
 public:
  static void reflect(engine::TypeBuilder<Ball_selection>& t);

  Ball_selection() = default;
  Ball_selection(const Ball_selection&) = default;

  // This item's display ball.
  engine::Ref<engine::GameObject> my;
  // Every display ball of the shop.
  std::vector<engine::Ref<engine::GameObject>> all;

  // Stops every display ball spinning, then starts this item's.
  void Selected();

  // Switches the ObjectRotation components of a display ball on or off; returns how many it found.
  static int setSpinning(engine::GameObject& ball, bool spinning);
};

}  // namespace shell
