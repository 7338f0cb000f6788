/*
 * Runs late in the frame, first setting the drawing's visibility from the match state, then taking
 * over the selected player's heading.
 */
#include "scenes/football/MarkerFacing.h"

#include "engine/core/GameObject.h"
#include "football/match/CoreGame.h"
#include "football/players/Player.h"
#include "football/players/RotateSelector.h"

namespace scenes::match {

void MarkerFacing::onLateFrame() {
  const football::CoreGame* game = director.get();
  if (engine::GameObject* shown = drawing.get()) {
    const bool over = game && game->end;
    if (shown->activeSelf() == over) shown->setActive(!over);
  }
  const football::RotateSelector* marker = selector.get();
  const football::Player* player = marker ? marker->player.get() : nullptr;
  if (!player) return;
  // Only the yaw is copied, so the marker stays level however the player tilts.
  transform().setRotation(engine::Quaternion::euler(0.0f, player->transform().eulerAngles().y, 0.0f));
}

}  // namespace scenes::match
