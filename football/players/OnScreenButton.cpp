/*
 * Picks out the touches that land on one scaled screen rectangle, and draws the button's picture
 * there. The touch pass stores the rectangle and the held flag that drawing reads, so the picture
 * is placed and lit by the latest such pass.
 */
#include "football/players/OnScreenButton.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Overlay.h"
#include "football/match/Tags.h"
#include "football/players/Ball.h"
#include "football/players/ControlsCovered.h"
#include "football/players/Joystick_Script.h"

namespace football {

void OnScreenButton::findBall() {
  if (ball) return;
  if (engine::GameObject* found = engine::World::current().findWithTag(kTagBall)) {
    ball = found->getComponent<football::Ball>();
  }
}

std::vector<engine::Touch> OnScreenButton::touchesOnButton() {
  screenRect_ = Joystick_Script::layoutRect(pixelInset, static_cast<float>(engine::Screen::width()),
                                            static_cast<float>(engine::Screen::height()));
  // Held is worked out afresh on each call, so it drops as soon as no touch keeps it up.
  held_ = false;
  std::vector<engine::Touch> on;
  if (!engine::Input::exists()) return on;
  const bool paused = engine::World::current().time().isPaused();
  for (const engine::Touch& touch : fresh_.take(engine::Input::current().touches(), paused)) {
    if (!screenRect_.contains(touch.position)) continue;
    // A lifting finger is still returned to the caller but no longer counts as holding.
    if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) held_ = true;
    on.push_back(touch);
  }
  return on;
}

void OnScreenButton::onOverlay(engine::Overlay& overlay) {
  if (!texture || controlsCovered(gameObject().world())) return;
  overlay.drawTexture(screenRect_, texture, engine::Color(1.0f, 1.0f, 1.0f, held_ ? 1.0f : 0.8f));
}

}  // namespace football
