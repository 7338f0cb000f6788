#pragma once

#include "engine/core/Behaviour.h"
#include "penalty/Area.h"

namespace penalty {

// On each post and on the bar: tells goal detection where the ball touched the frame, and ends the
// keeper's hand reach for the shot.
class Pole final : public engine::Behaviour {
 public:
  Pole() = default;
  explicit Pole(Area myPole) : _myPole(myPole) {}
  Pole(const Pole&) = default;

  // The zone reported for a contact with this post.
  Area _myPole = Area::CornerLeft;

  void onContactEnter(const engine::Contact& contact) override;
};

}  // namespace penalty
