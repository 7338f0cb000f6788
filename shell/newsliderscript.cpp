/*
 * Leaves the picture slots' screen by loading the main menu scene.
 */
#include "shell/newsliderscript.h"

#include "shell/SceneFlow.h"

namespace shell {

void newsliderscript::shifttostadium() {
  SceneFlow::load(SceneFlow::kMainMenuIndex);
}

}  // namespace shell
