#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "football/match/TeamKit.h"
#include "football/match/TeamSheet.h"

namespace football {
class Ball;
class CoreGame;
class GoalKeeperr;
}  // namespace football

namespace scenes::match {

// The local (human) team defends the north goal (+z) and attacks south, which the match camera, standing
// beside the west touchline, shows as left to right.
constexpr float kLocalGoalSide = 1.0f;
constexpr float kVisitingGoalSide = -1.0f;
// The ball's size, which its spots on the grass and its shadow share.
constexpr float kBallRadius = 0.11f;

// What the builders of the match scene hand on to each other, filled in the order they run: the camera
// with the director, the ball, the pitch, the teams, the triggers, the controls and the screen.
struct MatchScene {
  explicit MatchScene(engine::World& w) : world(w) {}

  engine::World& world;
  // The team names the stored keys choose, their files and the kits the files give: the crowd, the
  // line-up's shape, the players' skins and kits and the crests are drawn from them.
  std::string localTeam;
  std::string visitTeam;
  football::TeamSheet localSheet;
  football::TeamSheet visitSheet;
  football::TeamKit localKit;
  football::TeamKit visitKit;

  engine::Ref<engine::GameObject> camera;
  engine::Ref<football::CoreGame> director;
  engine::Ref<football::Ball> ball;
  engine::Ref<engine::Transform> centre;
  // The goals' frames: the middle of the goal line, facing the pitch.
  engine::Ref<engine::Transform> northGoal;
  engine::Ref<engine::Transform> southGoal;
  engine::Ref<football::GoalKeeperr> localKeeper;
  engine::Ref<football::GoalKeeperr> visitingKeeper;
};

}  // namespace scenes::match
