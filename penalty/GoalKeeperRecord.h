#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace penalty {

// Records the keeper's part in the last shot (his animation, where he stood and his arms) so that a
// tuning panel can play it back beside the ball's replay.
class GoalKeeperRecord final : public engine::Behaviour {
 public:
  // The three bones of an arm: upper arm, forearm and hand.
  struct ArmSystem {
    engine::Ref<engine::Transform> bone1;
    engine::Ref<engine::Transform> bone2;
    engine::Ref<engine::Transform> bone3;
  };
  struct PositionRotationData {
    engine::Vector3 pos;
    engine::Quaternion rot;
  };
  // An arm's three bones in one frame, in their parents' space.
  struct BoneData {
    std::array<PositionRotationData, 3> bones;
  };
  // The most frames the keeper's animation keeps of one shot: ten seconds at sixty frames a second.
  static constexpr int kRecordedFrames = 600;

  static inline engine::Ref<GoalKeeperRecord> share;

  GoalKeeperRecord() = default;
  GoalKeeperRecord(const GoalKeeperRecord&) = default;

  bool shouldCapture = false;
  bool shouldReplay = false;
  engine::Ref<engine::Animator> _animatorGK;
  engine::Ref<engine::Transform> _transGK;
  std::vector<engine::Vector3> positionGK;
  ArmSystem armLeft;
  ArmSystem armRight;
  std::vector<BoneData> boneLeftRecord;
  std::vector<BoneData> boneRightRecord;
  std::vector<float> _deltaTimeRecord;

  void OnShoot();
  void OnPreparedNextTurn();
  // Plays the recorded shot back: the keeper's own behaviours stand aside meanwhile.
  void Replay();
  void StopReplay();

  void onCreate() override;
  void onStart() override;
  void onLateFrame() override;
  void onDestroy() override;

 private:
  static BoneData poseOf(const ArmSystem& arm);
  static void apply(const ArmSystem& arm, const BoneData& data);
  void capture();
  void playBack();
  void letTheKeeperMove(bool move);
  engine::Routine restartController();

  float _timer = 0.0f;
  int _index = 0;
  engine::SubscriptionToken shootToken_ = 0;
  engine::SubscriptionToken turnToken_ = 0;
};

}  // namespace penalty
