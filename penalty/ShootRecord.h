#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace penalty {

// Records the ball's flight of the last shot, frame by frame, so that a tuning panel can play it back:
// the ball retraces the recorded positions and then flies on under physics from the last recorded speed.
class ShootRecord final : public engine::Behaviour {
 public:
  // One recorded frame: a position and Euler angles, or a velocity and an angular velocity.
  struct BallDataRecord {
    engine::Vector3 speed;
    engine::Vector3 angularSpeed;
  };

  static inline engine::Ref<ShootRecord> share;

  ShootRecord() = default;
  ShootRecord(const ShootRecord&) = default;

  bool shouldCapture = false;
  bool shouldReplay = false;
  // Records the whole flight rather than stopping near the goal.
  bool fullRecord = false;
  // Recording stops once the ball's z reaches this.
  float ballNearLimit = 1.0f;
  std::vector<BallDataRecord> ballRecordPosRot;
  std::vector<BallDataRecord> ballRecordSpeed;
  // Where the ball was at the shot.
  engine::Vector3 posBallReplay;

  void OnShoot();
  void OnPreparedNextTurn();

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onLateFrame() override;
  void onDestroy() override;

 private:
  int _index = 0;
  engine::SubscriptionToken shootToken_ = 0;
  engine::SubscriptionToken turnToken_ = 0;
};

}  // namespace penalty
