#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace penalty {

// Slows the game to a tenth once the ball comes within a few units of the goal centre, on every few
// shots, for a few seconds of real time. Its object stands at the world origin, the goal centre.
class SlowMotion final : public engine::Behaviour {
 public:
  static constexpr const char* kAlways = "Always";
  static constexpr const char* kSometimes = "Sometimes";

  static void reflect(engine::TypeBuilder<SlowMotion>& t);

  static inline engine::Ref<SlowMotion> share;

  SlowMotion() = default;
  SlowMotion(const SlowMotion&) = default;

  // "Always", "Sometimes", or anything else for never.
  std::string _mode;
  // With "Sometimes" every this many-th shot is slowed; 0 slows every shot.
  int _slowMotionAfterCount = 4;
  int _count = 0;
  bool _slowMotion = false;
  float _slowMotionRange = 3.0f;
  float _slowMotionTimeScale = 0.1f;
  // Seconds of real time the slow-down lasts.
  float _slowMotionTime = 6.0f;
  float _slowMotionTimeCount = 0.0f;
  bool _slowMotionActive = false;

  // True while this shot's slow-down runs.
  bool isSlowing() const { return _slowMotionActive && _slowMotionTimeCount < _slowMotionTime; }

  // Ready for the next shot: not slowed, at normal speed.
  void reset();
  // Holds the game still (the time scale is kept for when it goes on) and stops slowing it.
  void pause();
  void unPause();
  // Counts a shot and decides whether it is slowed.
  void onShoot();

  void onCreate() override;
  void onStart() override;
  void onFixedStep() override;
  void onDestroy() override;

 private:
  engine::SubscriptionToken shootToken_ = 0;
};

}  // namespace penalty
