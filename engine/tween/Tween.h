#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class GameObject;

// Identifies a tween of the tween system; 0 is none.
using TweenId = std::uint64_t;

// A handle to a running tween, for setting it up right after it is made and for killing it later.
// Set-up calls chain: `tweens.move(t, to, 1).setEase(Ease::OutCubic).setOnComplete(done)`. A handle
// whose tween has ended does nothing.
class Tween {
 public:
  // A handle to no tween.
  Tween() = default;
  explicit Tween(TweenId id) : id_(id) {}

  TweenId id() const { return id_; }
  // The easing of the progress; linear by default.
  Tween& setEase(Ease curve);
  // Seconds of game time before the tween starts; its start value is taken when it does.
  Tween& setDelay(float seconds);
  // Called once when the tween reaches its end (not when it is killed or its target is destroyed).
  Tween& setOnComplete(std::function<void()> onComplete);
  // Ties a value tween to an object: it ends quietly when the object is destroyed, and kill(object) ends it.
  Tween& setOwner(GameObject& owner);

  // True while the tween runs or waits out its delay.
  bool isActive() const;
  // Ends the tween where it is, without its completion call.
  void kill();

 private:
  TweenId id_ = 0;
};

}  // namespace engine
