#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "penalty/ShotSwipe.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace scenes::shootout {

// The kick from the keyboard, for a player with no mouse or finger at hand: the arrow keys (or W, A, S
// and D) move an aiming mark over the goal, Space or Return swipes the ball toward it as a finger would,
// and the left and right keys held while the ball can still be bent bend it. The mark shows from the
// first key on, until a pointer is used.
class ShotKeys final : public engine::Behaviour {
 public:
  static constexpr std::int64_t kFinger = 9102;

  engine::Ref<engine::GameObject> mark;
  // Tuning: the mark moves this many units a second across and up or down (slower, for the height is
  // the finer choice), within these reaches of the goal's middle, and starts each turn at this height
  // in the middle.
  float aimSpeed = 3.2f;
  float liftSpeed = 2.0f;
  float aimHalfWidth = 4.4f;
  float aimLow = 0.25f;
  float aimHigh = 3.0f;
  float startHeight = 1.2f;
  // A bend key held for a second adds this much sideways speed.
  float bendRate = 6.0f;

  void onFrame() override;
  void onDestroy() override;

  engine::Vector3 aim() const { return aim_; }
  bool markShown() const;

 private:
  void steerAim(float dt);
  void bend(float dt);
  void showMark(bool shown);

  engine::Vector3 aim_{0.0f, 1.2f, 0.0f};
  bool keysInUse_ = false;
  bool aimed_ = false;
  penalty::ShotSwipe swipe_;
};

}  // namespace scenes::shootout
