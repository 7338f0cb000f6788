#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {
class Overlay;
class World;
}  // namespace engine

namespace shell {
class PauseScript;
}  // namespace shell

namespace football {

// One line of a banner card: its words, its height as a share of the screen's and its colour.
struct BannerLine {
  std::string text;
  float heightShare = 0.05f;
  engine::Color colour = engine::Color::white();
};

// Draws lines of text centred across the screen on a dark card whose middle stands at `middleShare` of
// the screen's height from the bottom; it sizes with the screen, so it reads the same in any window.
void drawBannerCard(engine::Overlay& overlay, float middleShare, const std::vector<BannerLine>& lines);

// True while the game is paused or its pause is on the way (the cover that says adverts are loading):
// the match's cards give way to the pause's cover and menu. `pause` is the scene's pause script, if any.
bool pauseOverMatch(const engine::World& world, const shell::PauseScript* pause);

}  // namespace football
