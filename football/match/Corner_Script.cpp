#include "football/match/Corner_Script.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "football/match/Banda_Script.h"
#include "football/match/CoreGame.h"
#include "football/match/Tags.h"
#include "football/players/Ball.h"
#include "football/players/GoalKeeperr.h"

namespace football {

void Corner_Script::onStart() {
  engine::World& world = gameObject().world();
  if (!sphere) sphere = world.findWithTag(kTagBall);
  coreGame_ = world.findObjectOfType<CoreGame>();
}

void Corner_Script::onTriggerEnter(engine::Collider& other) {
  entered(other.gameObject());
}

void Corner_Script::onTriggerStay(engine::Collider& other) {
  // A ball that came to rest in the volume while play stood still never enters it again, yet it is out:
  // once play is open again it must restart as if it had just crossed the line.
  if (other.gameObject().compareTag(kTagBall)) entered(other.gameObject());
}

void Corner_Script::entered(engine::GameObject& other) {
  CoreGame* director = coreGame_.get();
  // After the final whistle the director stays in open play behind the result panels: no restart then.
  if (!director || director->end || director->state != CoreGame::InGameState::PLAYING) return;
  Ball* ball = other.compareTag(kTagBall) ? other.getComponent<Ball>() : nullptr;
  if (isFieldPlayer(other)) {
    const Ball* matchBall = director->Ball.get();
    Banda_Script::sendPlayerHome(other, matchBall ? matchBall->owner.get() : nullptr);
  } else if (ball) {
    ball->owner.reset();
    director->timeToChangeState = kDelayBeforeRestart;
    director->areaCorner = area;
    director->saque_porteria = punto_saque_puerta;
    director->goalKeeper = goalKeeper;
    director->cornerTrigger = &gameObject();
    // The corner is taken from the end of this goal line nearer to where the ball went out.
    const engine::Vector3 where = other.transform().position();
    const engine::Transform* up = upPosition.get();
    const engine::Transform* down = downPosition.get();
    const bool upNearer = up && (!down || engine::Vector3::distance(up->position(), where) <
                                              engine::Vector3::distance(down->position(), where));
    director->cornerSource = upNearer ? upPosition : downPosition;
    director->SetState(CoreGame::InGameState::CORNER);
  }
}

}  // namespace football
