/*
 * Passes a button press on to SceneFlow, which loads the current scene again.
 */
#include "shell/Reload.h"

#include "shell/SceneFlow.h"

namespace shell {

void Reload::ReloadScene() {
  SceneFlow::reload();
}

}  // namespace shell
