#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace football {

// A ball picker of the shop: selecting it leaves only its own display ball spinning.
class Ball_selection final : public engine::Behaviour {
 public:
  // The spinning component of a display ball, reached by its reflected name: it belongs to the shop.
  static constexpr std::string_view kSpinnerType = "ObjectRotation";

  static void reflect(engine::TypeBuilder<Ball_selection>& t);

  Ball_selection() = default;
  Ball_selection(const Ball_selection&) = default;

  // This item's display ball.
  engine::Ref<engine::GameObject> my;
  // Every display ball of the shop.
  std::vector<engine::Ref<engine::GameObject>> all;

  // Stops every display ball spinning, then starts this item's.
  void Selected();

  // Switches the spinner components of a display ball on or off; returns how many it found.
  static int setSpinning(engine::GameObject& ball, bool spinning);
};

}  // namespace football
