#include "football/match/Banda_Script.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "football/match/CoreGame.h"
#include "football/match/Tags.h"
#include "football/players/Ball.h"
#include "football/players/Player.h"

namespace football {

namespace {

// How long a player sent home from a line cannot be selected.
constexpr float kUnselectableAfterLine = 0.5f;

}  // namespace

void Banda_Script::onStart() {
  engine::World& world = gameObject().world();
  if (!sphere) sphere = world.findWithTag(kTagBall);
  coreGame_ = world.findObjectOfType<CoreGame>();
}

void Banda_Script::onTriggerEnter(engine::Collider& other) {
  entered(other.gameObject());
}

void Banda_Script::onTriggerStay(engine::Collider& other) {
  // A ball that came to rest in the volume while play stood still never enters it again, yet it is out:
  // once play is open again it must restart as if it had just crossed the line.
  if (other.gameObject().compareTag(kTagBall)) entered(other.gameObject());
}

void Banda_Script::sendPlayerHome(engine::GameObject& player, const engine::GameObject* ballOwner) {
  Player* p = player.getComponent<Player>();
  if (!p || ballOwner == &player) return;
  p->temporallyUnselectable = true;
  p->timeToBeSelectable = kUnselectableAfterLine;
  p->SetState(Player::Player_State::GO_ORIGIN);
}

void Banda_Script::entered(engine::GameObject& other) {
  CoreGame* director = coreGame_.get();
  // After the final whistle the director stays in open play behind the result panels: no restart then.
  if (!director || director->end || director->state != CoreGame::InGameState::PLAYING) return;
  Ball* ball = other.compareTag(kTagBall) ? other.getComponent<Ball>() : nullptr;
  if (isFieldPlayer(other)) {
    const Ball* matchBall = director->Ball.get();
    sendPlayerHome(other, matchBall ? matchBall->owner.get() : nullptr);
  } else if (ball) {
    ball->owner.reset();
    director->timeToChangeState = kDelayBeforeThrowIn;
    director->SetState(CoreGame::InGameState::SAQUE_BANDA);
    director->postionBanda = other.transform().position();
  }
}

}  // namespace football
