/*
 * Picks the reaction from the volume's own tag and the kind of object that enters, and answers by
 * setting a state on the keeper or the player.
 */
#include "football/players/campositionsetting.h"

#include "engine/physics/Collider.h"
#include "football/match/Tags.h"
#include "football/players/GoalKeeperr.h"
#include "football/players/Player.h"

namespace football {

void campositionsetting::onTriggerEnter(engine::Collider& other) {
  entered(other.gameObject());
}

void campositionsetting::entered(engine::GameObject& other) {
  if (gameObject().compareTag(kTagKeeperHome) && other.compareTag(kTagBall)) {
    if (GoalKeeperr* keeper = goalKeeper.get())
      keeper->SetState(GoalKeeperr::GoalKeeper_State::GO_ORIGIN_GOALKEEPER);
    // The ball's entry ends here even when no keeper is set.
    return;
  }
  const bool fieldPlayer = isFieldPlayer(other);
  if (gameObject().compareTag(kTagBoundary) && fieldPlayer) {
    if (Player* player = other.getComponent<Player>()) player->SetState(Player::Player_State::GO_ORIGIN);
  }
}

}  // namespace football
