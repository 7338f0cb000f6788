#include "football/players/MarkerFacing.h"

#include "engine/core/GameObject.h"
#include "football/match/CoreGame.h"
#include "football/players/Player.h"
#include "football/players/RotateSelector.h"

namespace football {

void MarkerFacing::onLateFrame() {
  const CoreGame* game = director.get();
  if (engine::GameObject* shown = drawing.get()) {
    // The ball moves the marker in open play only; at a restart it would stay behind where play stopped.
    const bool openPlay = game && !game->end && game->state == CoreGame::InGameState::PLAYING;
    if (shown->activeSelf() != openPlay) shown->setActive(openPlay);
  }
  const RotateSelector* marker = selector.get();
  const Player* player = marker ? marker->player.get() : nullptr;
  if (!player) return;
  transform().setRotation(engine::Quaternion::euler(0.0f, player->transform().eulerAngles().y, 0.0f));
}

}  // namespace football
