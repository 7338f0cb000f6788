#include "scenes/Scenes.h"

#include "scenes/Sandbox.h"
#include "scenes/Showcase.h"
#include "scenes/StadiumPreview.h"

namespace scenes {

void registerAll(engine::SceneList& list) {
  list.addDevelopment("Sandbox", buildSandbox);
  list.addDevelopment("Showcase", buildShowcase);
  list.addDevelopment("StadiumPreview", buildStadiumPreview);
}

}  // namespace scenes
