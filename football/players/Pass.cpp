#include "football/players/Pass.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Overlay.h"
#include "football/match/Tags.h"
#include "football/players/Ball.h"
#include "football/players/Joystick_Script.h"

namespace football {

void Pass::onStart() {
  engine::World& world = engine::World::current();
  // The match waits, all but frozen, for the player's first touch of a control.
  world.time().setTimeScale(kFrozenTimeScale);
  if (!ball) {
    if (engine::GameObject* found = world.findWithTag(kTagBall)) ball = found->getComponent<football::Ball>();
  }
}

void Pass::onFrame() {
  screenRect_ = Joystick_Script::layoutRect(pixelInset, static_cast<float>(engine::Screen::width()),
                                            static_cast<float>(engine::Screen::height()));
  held_ = false;
  if (!engine::Input::exists()) return;
  for (const engine::Touch& touch : engine::Input::current().touches()) {
    if (!screenRect_.contains(touch.position)) continue;
    if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) held_ = true;
    if (touch.phase != engine::TouchPhase::Began) continue;
    firstpass = true;
    engine::World::current().time().setTimeScale(1.0f);
    if (ball) ball->pressiPhonePassButton = true;
  }
}

void Pass::onOverlay(engine::Overlay& overlay) {
  if (!texture) return;
  overlay.drawTexture(screenRect_, texture, engine::Color(1.0f, 1.0f, 1.0f, held_ ? 1.0f : 0.8f));
}

}  // namespace football
