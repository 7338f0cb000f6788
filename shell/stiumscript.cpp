/*
 * Moves on from the stadium choice by loading the following scene.
 */
#include "shell/stiumscript.h"

#include "shell/SceneFlow.h"

namespace shell {

void stiumscript::LoadScene() {
  SceneFlow::load(SceneFlow::kAfterStadiumIndex);
}

}  // namespace shell
