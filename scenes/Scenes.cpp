#include "scenes/Scenes.h"

#include "scenes/Sandbox.h"

namespace scenes {

void registerAll(engine::SceneList& list) { list.addDevelopment("Sandbox", buildSandbox); }

}  // namespace scenes
