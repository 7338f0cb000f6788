#include "scenes/Scenes.h"

#include "scenes/FootballMatch.h"
#include "scenes/Sandbox.h"
#include "scenes/Showcase.h"
#include "scenes/SpriteSamples.h"
#include "scenes/StadiumPreview.h"

namespace scenes {

void registerAll(engine::SceneList& list) {
  list.add(5, "Football_Match", buildFootballMatch);
  list.addDevelopment("Sandbox", buildSandbox);
  list.addDevelopment("Showcase", buildShowcase);
  list.addDevelopment("StadiumPreview", buildStadiumPreview);
  list.addDevelopment("SpriteSamples", buildSpriteSamples);
}

}  // namespace scenes
