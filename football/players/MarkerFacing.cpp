#include "scenes/football/MarkerFacing.h"

#include "engine/core/GameObject.h"
#include "football/match/CoreGame.h"
#include "football/players/Player.h"
#include "football/players/RotateSelector.h"

namespace scenes::match {

void MarkerFacing::onLateFrame() {
  const football::CoreGame* game = director.get();
  if (engine::GameObject* shown = drawing.get()) {
    // The ball moves the marker in open play only; at a restart it would stay behind where play stopped.
    const bool openPlay = game && !game->end && game->state == football::CoreGame::InGameState::PLAYING;
    if (shown->activeSelf() != openPlay) shown->setActive(openPlay);
  }
  const football::RotateSelector* marker = selector.get();
  const football::Player* player = marker ? marker->player.get() : nullptr;
  if (!player) return;
  transform().setRotation(engine::Quaternion::euler(0.0f, player->transform().eulerAngles().y, 0.0f));
}

}  // namespace scenes::match
