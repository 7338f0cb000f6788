/*
 * Polls the keeper's distance from this marker each frame and overrides his state when it is too
 * great.
 */
#include "football/players/Areaa.h"

#include "engine/core/World.h"
#include "football/match/CoreGame.h"
#include "football/players/GoalKeeperr.h"

namespace football {

void Areaa::onStart() {
  if (!coreGame) coreGame = engine::World::current().findObjectOfType<CoreGame>();
}

void Areaa::onFrame() {
  GoalKeeperr* keeper = goalKeeper.get();
  if (!keeper) return;
  const float away = engine::Vector3::distance(keeper->transform().position(), transform().position());
  // A keeper in mid-dive lands first.
  const bool flying = coreGame ? coreGame->CheckIfGKisFlying(*keeper) : keeper->isDiving();
  // Exactly 5 units away still counts as near; beyond that the state is set again every frame.
  if (away > kMaxDistance && !flying) keeper->SetState(GoalKeeperr::GoalKeeper_State::GO_ORIGIN_GOALKEEPER);
}

}  // namespace football
