/*
 * Decides, at the moment the ball enters the volume, whether the keeper dives. A run of early
 * exits drops balls that need no dive; the rest get a predicted point in the keeper's frame, from
 * which the two static helpers derive the slide speed and the side and height. The result is
 * handed over by writing the keeper's `distanceToJump` and `state` and starting the clip, and
 * GoalKeeperr::stepDive carries it out from there.
 */
#include "football/players/GoalKeeperJumper.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "football/match/Goal.h"
#include "football/match/Tags.h"
#include "football/players/Ball.h"

namespace football {

using engine::Vector3;

float GoalKeeperJumper::diveSpeedFor(Vector3 p, CoreGame::LevelOfDifficulty difficulty) {
  float limit = 2.0f;
  switch (difficulty) {
    case CoreGame::LevelOfDifficulty::EASY:
      limit = 1.0f;
      break;
    case CoreGame::LevelOfDifficulty::MEDIUM:
      limit = 2.0f;
      break;
    case CoreGame::LevelOfDifficulty::HARD:
      limit = 1.1f;
      break;
  }
  // Twice the distance to the point, capped: at MEDIUM a point 0.6 away gives 1.2, one 3 away
  // gives 2.0.
  return std::min(2.0f * p.magnitude(), limit);
}

std::optional<GoalKeeperJumper::State> GoalKeeperJumper::diveFor(Vector3 p, float ballSpeed, bool diving,
                                                                 bool ballOwned) {
  if (ballSpeed <= kDiveSpeedAbove || diving || ballOwned) return std::nullopt;
  // Negative x is the keeper's left: x = -0.9 with y = 0.5 gives JUMP_LEFT_RASO, with y = 1.0
  // JUMP_LEFT.
  const bool low = p.y < kLowDiveBelow;
  if (p.x < -kSideReach) return low ? State::JUMP_LEFT_RASO : State::JUMP_LEFT;
  if (p.x > kSideReach) return low ? State::JUMP_RIGHT_RASO : State::JUMP_RIGHT;
  return std::nullopt;
}

void GoalKeeperJumper::onStart() {
  if (!goalKeeper) goalKeeper = gameObject().getComponentInParent<GoalKeeperr>();
}

void GoalKeeperJumper::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag(kTagBall)) ballEntered(other.gameObject());
}

void GoalKeeperJumper::ballEntered(engine::GameObject& ballObject) {
  GoalKeeperr* keeper = goalKeeper.get();
  const football::Ball* ball = ballObject.getComponent<football::Ball>();
  const engine::Rigidbody* body = ball ? ball->rigidbody() : nullptr;
  if (!keeper || !body) return;

  // One shot in five gets past a keeper that does not react at all.
  if (engine::Random::global().range(0, 5) == 0) return;
  const Vector3 velocity = body->velocity();
  const Goal* guarded = keeper->goal.get();
  // The goal faces the pitch: only a ball travelling against that direction is heading for it.
  if (guarded && Vector3::angle(velocity, guarded->transform().forward()) < 90.0f) return;
  engine::Transform& k = keeper->transform();
  const Vector3 ballPosition = ballObject.transform().position();
  if (k.inverseTransformPoint(ballPosition).z < 0.0f || keeper->state == State::GO_ORIGIN_GOALKEEPER) return;

  // Where the ball will be when it has come within a unit of the keeper.
  const float d = Vector3::distance(k.position(), ballPosition);
  const Vector3 p = k.inverseTransformPoint(ballPosition + velocity.normalized() * (d - 1.0f));
  const CoreGame::LevelOfDifficulty difficulty =
      keeper->coreGame ? keeper->coreGame->difficulty : CoreGame::LevelOfDifficulty::MEDIUM;
  keeper->distanceToJump = diveSpeedFor(p, difficulty);

  const std::optional<State> dive =
      diveFor(p, velocity.magnitude(), keeper->isDiving(), ball->owner.get() != nullptr);
  if (!dive) return;
  // stepDive slides along the keeper's right axis, so squaring up with the goal makes the dive run
  // across its mouth.
  if (guarded) k.setRotation(guarded->transform().rotation());
  // The clip must start together with the state, because stepDive ends a dive whose clip is not
  // playing.
  if (engine::ClipPlayer* clips = keeper->animation()) clips->play(GoalKeeperr::clipFor(*dive));
  keeper->state = *dive;
}

}  // namespace football
