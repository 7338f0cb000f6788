/*
 * Turns the ball's arrival in a goal's trigger into a score and the start of the celebration. The
 * trigger callback hands the object to entered, which ignores everything but the ball, settles
 * whether its owner lets go, credits the side opposite this goal's keeper and puts the director in
 * PRE_GOAL. The score and the scorer flags live on the director, where the banner and the score
 * displays read them.
 */
#include "football/match/Goal.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PreferenceStore.h"
#include "football/match/CoreGame.h"
#include "football/match/ScorerTimeHUD.h"
#include "football/match/Tags.h"
#include "football/players/Ball.h"
#include "football/players/GoalKeeperr.h"
#include "shell/PreferenceKeys.h"

namespace football {

void Goal::onStart() {
  engine::World& world = gameObject().world();
  // Gives the keeper a link back to this goal, replacing any goal set on it before.
  if (GoalKeeperr* keeper = goalKeeper.get()) keeper->goal = this;
  if (!Ball) {
    if (engine::GameObject* ball = world.findWithTag(kTagBall)) Ball = ball->getComponent<football::Ball>();
  }
  if (!ingame) ingame = world.findObjectOfType<CoreGame>();
}

void Goal::onTriggerEnter(engine::Collider& other) {
  entered(other.gameObject());
}

void Goal::entered(engine::GameObject& other) {
  CoreGame* director = ingame.get();
  football::Ball* ball = other.compareTag(kTagBall) ? other.getComponent<football::Ball>() : nullptr;
  // Once the final whistle has gone the score is final and no celebration starts.
  if (!director || !ball || director->end) return;

  // A ball on its way into the net is let go, and so is one a field player dribbles in; a keeper
  // holding it keeps it.
  const engine::Rigidbody* body = ball->rigidbody();
  const engine::Vector3 velocity = body ? body->velocity() : engine::Vector3::zero();
  // The velocity is turned into the goal's own axes, so one test serves goals facing either way. A
  // local z of -2 counts as moving in, -0.3 does not; a ball without a rigidbody counts as
  // standing still.
  const bool movingIn = transform().inverseTransformDirection(velocity).z < kIntoGoalSpeed;
  const engine::GameObject* owner = ball->owner.get();
  const bool fieldPlayerOwns = owner && isFieldPlayer(*owner);
  if (movingIn || fieldPlayerOwns) ball->owner.reset();

  const GoalKeeperr* keeper = goalKeeper.get();
  const bool celebrating = director->state == CoreGame::InGameState::GOAL;
  if (keeper && !celebrating) {
    // The keeper's tag tells which side defends this goal, and the point goes to the other side.
    const bool localScores = keeper->gameObject().compareTag(kTagGoalKeeperOpponent);
    const bool visitingScores = keeper->gameObject().compareTag(kTagGoalKeeper);
    if (localScores) {
      ++director->score_local;
      // Both flags are written on each goal so that none is left over from an earlier one;
      // GoalBanner reads scoredbylocal alone to name the scorer.
      director->scoredbylocal = true;
      director->scoredbyvisiting = false;
      playGoalSound();
      engine::PreferenceStore& prefs = engine::PreferenceStore::global();
      prefs.addInt(shell::PreferenceKeys::Goals, 1);
    } else if (visitingScores) {
      ++director->score_visiting;
      director->scoredbyvisiting = true;
      director->scoredbylocal = false;
      playGoalSound();
    }
    if (localScores || visitingScores) {
      const ScorerTimeHUD* clock = director->scorerTime.get();
      // Sent after the score has gone up, so the figures include this goal; the minute is 0 when
      // there is no clock.
      engine::trace::event("goal", {{"side", localScores ? "local" : "visiting"},
                                    {"minute", clock ? clock->minutes : 0},
                                    {"score_local", director->score_local},
                                    {"score_visiting", director->score_visiting}});
    }
  }
  director->timeToChangeState = 0.0f;
  director->SetState(CoreGame::InGameState::PRE_GOAL);
}

void Goal::playGoalSound() {
  // An empty list has no index to pick from, so the goal then passes without a sound.
  if (goalSounds.empty()) return;
  engine::AudioSource* source = getComponent<engine::AudioSource>();
  if (!source) return;
  const int pick = engine::Random::global().range(0, static_cast<int>(goalSounds.size()));
  source->playOneShot(goalSounds[static_cast<std::size_t>(pick)]);
}

}  // namespace football
