/*
 * A button handler that loads the player-entry scene through SceneFlow.
 */
#include "shell/COMMMMM.h"

#include "shell/SceneFlow.h"

namespace shell {

void COMMMMM::oNclick() {
  SceneFlow::load(SceneFlow::kPlayerEntry);
}

}  // namespace shell
