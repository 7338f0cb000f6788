#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "penalty/Area.h"
#include "penalty/GoalEvent.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
class Texture;
class Transform;
}  // namespace engine

namespace penalty {

// Goal detection: watches every shot from its start, decides goal or miss (three timers end a shot
// that stops, stalls or drifts wide) and, for a goal, the zone it went into; shows the goal icon and
// flashes the high-score zones. Its shot-finished event ends every shot of the mode.
class GoalDetermine final : public engine::Behaviour {
 public:
  // A miss timer decides once its total passes this many seconds.
  static constexpr float kMissAfter = 1.0f;
  static constexpr const char* kTintColor = "_TintColor";

  static inline engine::Ref<GoalDetermine> share;
  static inline GoalEvent EventFinishShoot;

  GoalDetermine() = default;
  GoalDetermine(const GoalDetermine&) = default;

  int totalGoals = 0;
  engine::Ref<engine::GameObject> _templateGoalSuccess;
  bool _goalCheck = false;
  engine::Ref<engine::Transform> _ball;
  engine::Ref<engine::Transform> _pointLeft;
  engine::Ref<engine::Transform> _pointRight;
  engine::Ref<engine::Transform> _pointUp;
  engine::Ref<engine::Transform> _pointDown;
  engine::Ref<engine::Transform> _pointBack;
  engine::Ref<engine::MeshRenderer> _areaTop;
  engine::Ref<engine::MeshRenderer> _areaLeft;
  engine::Ref<engine::MeshRenderer> _areaRight;
  engine::Ref<engine::MeshRenderer> _areaCornerLeft;
  engine::Ref<engine::MeshRenderer> _areaCornerRight;
  engine::Ref<engine::MeshRenderer> _effectTop;
  engine::Ref<engine::MeshRenderer> _effectLeft;
  engine::Ref<engine::MeshRenderer> _effectRight;
  engine::Ref<engine::MeshRenderer> _effectCornerLeft;
  engine::Ref<engine::MeshRenderer> _effectCornerRight;
  engine::Ref<engine::Transform> _poleLeft;
  engine::Ref<engine::Transform> _poleRight;
  std::shared_ptr<engine::Material> _matCenter;
  std::shared_ptr<engine::Texture> _centerNormal;
  std::shared_ptr<engine::Texture> _centerCritical;
  Area _poleArea = Area::None;
  engine::Vector3 _contactPointWithPole;
  engine::Vector3 _posPrev;
  engine::Vector3 _posCur;
  float _count1 = 0.0f;
  float _count2 = 0.0f;
  float _count3 = 0.0f;
  float _distance = 0.0f;

  // Stops watching; a shot still undecided is dropped without an event.
  void reset() { _goalCheck = false; }
  // A post or the bar was touched; remembered while a shot is watched.
  void hitPole(Area poleArea, engine::Vector3 contactPoint);
  void flashingHighScoreAreas();

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  void watch();
  void checkPastTheLine(float dt);
  void checkInFront(float dt);
  void goal();
  void miss();
  void finish(bool isGoal, Area area);
  Area zoneOf(engine::Vector3 p) const;
  void setGoalSuccesIcon(Area area, engine::Vector3 position);
  void showEffects(bool on);
  void setTintAlpha(engine::MeshRenderer* renderer, float alpha) const;
  engine::Vector3 ballPosition() const;

  engine::SubscriptionToken shootToken_ = 0;
};

}  // namespace penalty
