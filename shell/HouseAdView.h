#pragma once

namespace engine {
class HouseAdNetwork;
class Overlay;
}  // namespace engine

namespace shell {

// Draws what the house advert network has on screen: its full-screen card (a game mode's title, a
// picture of it, a call to play and how to close it) or the banner strip along the bottom.
class HouseAdView {
 public:
  static void draw(engine::Overlay& overlay, const engine::HouseAdNetwork& network);
  // Pixels the banner strip takes along the bottom of a screen this many pixels high: what controls
  // near the bottom must stay above.
  static float bannerHeight(float screenHeight);
};

}  // namespace shell
