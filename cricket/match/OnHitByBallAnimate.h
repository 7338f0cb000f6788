#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace cricket {

// Makes a figure react when the ball (or anything) runs into it: its animated sprite plays the named
// animation from the start.
class OnHitByBallAnimate final : public engine::Behaviour {
 public:
  std::string animation;

  void onContactEnter(const engine::Contact& contact) override;
};

}  // namespace cricket
