#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Vector3.h"

namespace football {

class Ball;
class CoreGame;
class Goal;

// The computer-controlled goalkeeper of either team: waits in its goal facing the ball, comes out for a
// loose ball or an opposing carrier, catches low, middle or high, dives at shots and throws the ball out.
class GoalKeeperr final : public engine::Behaviour {
 public:
  enum class GoalKeeper_State : int {
    RESTING = 0,               // in goal, facing the ball
    GO_ORIGIN_GOALKEEPER = 1,  // walking or running back home
    STOLE_BALL = 2,            // coming out for the ball
    GET_BALL = 3,              // catching at chest height
    GET_BALL_DOWN = 4,         // gathering a low ball
    GET_BALL_UP = 5,           // catching a high ball
    UP_WITH_BALL = 6,          // getting up after a low gather
    PASS_HAND = 7,             // throwing the ball out to a team-mate
    SAQUE_PUERTA = 8,          // goal kick, driven by the director
    JUMP_LEFT = 9,             // diving left, high
    JUMP_RIGHT = 10,           // diving right, high
    JUMP_LEFT_RASO = 11,       // diving left, low
    JUMP_RIGHT_RASO = 12,      // diving right, low
  };

  GoalKeeper_State state = GoalKeeper_State::RESTING;
  float accelerationValue = 3.0f;
  float currentAcceleration = 0.0f;
  engine::Vector3 initial_Position;
  float altura = 0.0f;
  engine::Ref<engine::Transform> hand_bone;
  engine::Ref<engine::Transform> headTransform;
  engine::Quaternion initialRotation;
  float timeToSacar = 1.0f;
  bool despeje = false;
  float distanceToJump = 0.0f;
  engine::Ref<engine::GameObject> candidatePlayer;
  engine::Ref<Goal> goal;
  engine::Ref<engine::Transform> centro_campo;
  std::vector<engine::Ref<engine::GameObject>> players;
  std::vector<engine::Ref<engine::GameObject>> oponents;
  engine::Ref<CoreGame> coreGame;
  engine::Ref<football::Ball> Ball;

  GoalKeeper_State GetState() const { return state; }
  void SetState(GoalKeeper_State s) { state = s; }
};

}  // namespace football
