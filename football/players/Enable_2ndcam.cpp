/*
 * Two operations, registered by name for on-screen controls, swap the view by activating and
 * deactivating objects or load the match scene.
 */
#include "football/players/Enable_2ndcam.h"

#include "engine/core/World.h"
#include "shell/SceneTable.h"

namespace football {

void Enable_2ndcam::reflect(engine::TypeBuilder<Enable_2ndcam>& t) {
  t.base<engine::Behaviour>()
      .operation("enable2nd", &Enable_2ndcam::enable2nd)
      .operation("startMatch", &Enable_2ndcam::startMatch);
}

void Enable_2ndcam::enable2nd() {
  if (Secondcam) Secondcam->setActive(true);
  if (secondplayerss) secondplayerss->setActive(true);
  if (firstplayers) firstplayers->setActive(false);
  // Switches off the object this component sits on, so it comes last.
  gameObject().setActive(false);
}

void Enable_2ndcam::startMatch() {
  engine::World::current().loadScene(shell::SceneTable::Football_Match.name);
}

}  // namespace football
