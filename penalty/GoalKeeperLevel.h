#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "penalty/LevelGK.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

namespace penalty {

// The keeper's difficulty: a table of levels, each with its reaction constants and a pair of
// animation controllers (the keeper's dives, the clone's timing). Levels 0 to 12 are the computer's,
// 13 is the player's keeper.
class GoalKeeperLevel final : public engine::Behaviour {
 public:
  static constexpr int kLevelCount = 14;
  static constexpr int kHumanLevel = 13;
  // The computer's level set a second after the start.
  static constexpr int kStartLevel = 9;
  static constexpr std::array<LevelGK, kLevelCount> kLevels = {{
      {1.2f, 0.5f, 0.2f},
      {1.5f, 0.9f, 0.5f},
      {1.8f, 1.1f, 0.8f},
      {2.1f, 1.2f, 1.1f},
      {2.4f, 1.3f, 1.4f},
      {2.7f, 1.4f, 1.7f},
      {3.0f, 1.5f, 2.0f},
      {3.0f, 1.6f, 2.3f},
      {3.2f, 1.7f, 2.6f},
      {3.4f, 1.8f, 2.9f},
      {3.6f, 1.9f, 3.0f},
      {3.8f, 2.0f, 3.0f},
      {4.0f, 2.1f, 3.0f},
      {3.0f, 1.1f, 2.6f},
  }};

  static inline engine::Ref<GoalKeeperLevel> share;
  static inline engine::Event<const LevelGK&, int> EventChangeLevel;

  GoalKeeperLevel() = default;
  GoalKeeperLevel(const GoalKeeperLevel&) = default;

  std::array<LevelGK, kLevelCount> _levels = kLevels;
  std::vector<std::shared_ptr<const engine::AnimatorController>> _animatorControllers;
  std::vector<std::shared_ptr<const engine::AnimatorController>> _animatorControllerClones;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Animator> _animatorClone;
  int _level = 10;
  int _previousLevel = 9;
  float _responsiveIncrease = 0.5f;
  float _flyDistanceIncrease = 0.5f;

  // Switches to a level; one outside the table is logged and changes nothing.
  void setLevel(int level);
  void setGKControlByHuman() { setLevel(kHumanLevel); }
  void setGKPreviousLevel() { setLevel(_previousLevel); }
  int getMaxLevel() const { return static_cast<int>(_levels.size()) - 1; }

  void onCreate() override { share = this; }
  void onStart() override;
  void onDestroy() override;

 private:
  engine::Routine settleLevel();
};

}  // namespace penalty
