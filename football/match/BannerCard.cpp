/*
 * Sizes a card round its lines of text and draws both, and tells the match's cards when a pause
 * takes precedence. The card is drawn in two passes, measuring first because the background must
 * go down before the text; both passes derive the font size and line height by the same formula,
 * and must stay in step or the text leaves its card.
 */
#include "football/match/BannerCard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Overlay.h"
#include "shell/PauseScript.h"

namespace football {

namespace {

constexpr engine::Color kCard{0.04f, 0.06f, 0.1f, 0.72f};
// Room round the lines, and between them, as shares of a line's height.
constexpr float kPadding = 0.6f;
constexpr float kLineGap = 0.25f;

}  // namespace

void drawBannerCard(engine::Overlay& overlay, float middleShare, const std::vector<BannerLine>& lines) {
  if (lines.empty()) return;
  const float screenHeight = overlay.screenHeight();
  float height = 0.0f;
  float width = 0.0f;
  float padding = 0.0f;
  for (const BannerLine& line : lines) {
    // Held to at least 8 pixels: a share of 0.05 gives 36 on a 720-pixel screen, but 5, raised to
    // 8, on a 100-pixel one.
    const int size = std::max(8, static_cast<int>(line.heightShare * screenHeight));
    height += static_cast<float>(size) * (1.0f + kLineGap);
    width = std::max(width, overlay.measureLabel(line.text, size, true).x);
    padding = std::max(padding, static_cast<float>(size) * kPadding);
  }
  width = std::min(overlay.screenWidth(), width + 2.0f * padding);
  height += 2.0f * padding;
  const float left = (overlay.screenWidth() - width) / 2.0f;
  const float top = middleShare * screenHeight + height / 2.0f;
  overlay.fillRect({left, top - height, width, height}, kCard);
  // Heights grow upwards, so the lines are laid from the top edge down.
  float y = top - padding;
  for (const BannerLine& line : lines) {
    const int size = std::max(8, static_cast<int>(line.heightShare * screenHeight));
    const float lineHeight = static_cast<float>(size) * (1.0f + kLineGap);
    overlay.drawLabel({left, y - lineHeight, width, lineHeight}, line.text, size, line.colour,
                      engine::TextAnchor::MiddleCenter, true, false);
    y -= lineHeight;
  }
}

bool pauseOverMatch(const engine::World& world, const shell::PauseScript* pause) {
  return world.time().isPaused() || (pause && pause->paused);
}

}  // namespace football
