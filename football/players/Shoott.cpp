#include "football/players/Shoott.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Overlay.h"
#include "football/match/Tags.h"
#include "football/players/Ball.h"
#include "football/players/Joystick_Script.h"
#include "football/players/Pass.h"

namespace football {

void Shoott::onStart() {
  if (!ball) {
    if (engine::GameObject* found = engine::World::current().findWithTag(kTagBall)) {
      ball = found->getComponent<football::Ball>();
    }
  }
}

void Shoott::onFrame() {
  screenRect_ = Joystick_Script::layoutRect(pixelInset, static_cast<float>(engine::Screen::width()),
                                            static_cast<float>(engine::Screen::height()));
  held_ = false;
  if (!engine::Input::exists()) return;
  for (const engine::Touch& touch : engine::Input::current().touches()) {
    if (!screenRect_.contains(touch.position)) continue;
    switch (touch.phase) {
      case engine::TouchPhase::Began:
      case engine::TouchPhase::Stationary:
        held_ = true;
        if (ball) ball->pressiPhoneShootButton = true;
        Pass::firstpass = true;
        engine::World::current().time().setTimeScale(1.0f);
        break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled:
        // The shot leaves on the release.
        if (ball) {
          ball->pressiPhoneShootButtonEnded = true;
          ball->pressiPhoneShootButton = false;
        }
        break;
      case engine::TouchPhase::Moved:
        held_ = true;
        break;
    }
  }
}

void Shoott::onOverlay(engine::Overlay& overlay) {
  if (!texture) return;
  overlay.drawTexture(screenRect_, texture, engine::Color(1.0f, 1.0f, 1.0f, held_ ? 1.0f : 0.8f));
}

}  // namespace football
