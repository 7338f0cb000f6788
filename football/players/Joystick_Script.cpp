/*
 * Turns a finger on the left half of the screen into a stick offset, and draws the knob and its
 * ring. Layout fixes the rest rectangle and the limits of travel; the touches of each frame then
 * latch a finger, move the knob within those limits, and the offset is derived from where the knob
 * ended up. In touch-pad mode the offset comes from the finger's displacement instead. Sticks
 * gathered at start tell one another to let go of a finger that one of them has just taken.
 */
#include "football/players/Joystick_Script.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Overlay.h"
#include "football/match/Tags.h"
#include "football/players/ControlsCovered.h"
#include "football/players/Pass.h"

namespace football {

using engine::Rect;
using engine::Vector2;

namespace {

constexpr float kDesignWidth = 800.0f;
constexpr float kDesignHeight = 600.0f;
// A phone of this width keeps the stick at this height above the bottom edge.
constexpr float kTallPhoneWidth = 1136.0f;
constexpr float kTallPhoneY = 64.0f;

}  // namespace

float Joystick_Script::applyDeadZone(float value, float deadZone, bool normalize) {
  const float magnitude = std::fabs(value);
  if (magnitude < deadZone) return 0.0f;
  // Rescaling makes the output start from 0 at the edge of the zone instead of jumping: with a
  // zone of 0.2, 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5, and 1 stays 1.
  if (normalize) return engine::mathf::sign(value) * (magnitude - deadZone) / (1.0f - deadZone);
  return value;
}

Rect Joystick_Script::layoutRect(Rect design, float screenWidth, float screenHeight) {
  Rect r;
  r.x = design.x * screenWidth / kDesignWidth;
  r.y = design.y * screenHeight / kDesignHeight;
  r.width = design.width * screenWidth / kDesignWidth;
  // Height follows the scaled width, so the knob stays square whatever the aspect: at 1600 x 900 a
  // 120 x 120 knob becomes 240 x 240, while a y of 20 becomes 30.
  r.height = r.width;
  return r;
}

void Joystick_Script::onCreate() {
  layout();
}

void Joystick_Script::layout() {
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  laidOutWidth_ = width;
  laidOutHeight_ = height;

  defaultRect_ = layoutRect(pixelInset, width, height);
  if (width == kTallPhoneWidth) defaultRect_.y = kTallPhoneY;
  // The object's place on the screen, as fractions of its size, moves the whole stick.
  const engine::Vector3 place = transform().position();
  defaultRect_.x += place.x * width;
  defaultRect_.y += place.y * height;
  // Home is kept apart from the current rest, because a floating stick moves the rest and needs
  // the way back.
  homeRect_ = defaultRect_;
  restAt(defaultRect_);
}

void Joystick_Script::restAt(Rect rest) {
  defaultRect_ = rest;
  gui_ = defaultRect_;
  if (touchPad) {
    if (texture) touchZone = defaultRect_;
  } else {
    // Half a knob is the travel on each side of rest: with a rest x of 40 and a width of 240, the
    // centre is 160 and gui_.x may run from -80 to 160.
    guiTouchOffset_ = Vector2(defaultRect_.width * 0.5f, defaultRect_.height * 0.5f);
    guiCenter_ = Vector2(defaultRect_.x + guiTouchOffset_.x, defaultRect_.y + guiTouchOffset_.y);
    guiBoundaryMin_ = Vector2(defaultRect_.x - guiTouchOffset_.x, defaultRect_.y - guiTouchOffset_.y);
    guiBoundaryMax_ = Vector2(defaultRect_.x + guiTouchOffset_.x, defaultRect_.y + guiTouchOffset_.y);
  }
}

void Joystick_Script::onStart() {
  if (!texture) engine::log::error("Joystick object requires a valid texture!");
  joysticks_.clear();
  for (engine::GameObject* object : engine::World::current().findAllWithTag(kTagJoystick)) {
    if (Joystick_Script* stick = object->getComponent<Joystick_Script>()) {
      joysticks_.emplace_back(stick);
    } else {
      engine::log::error("Joystick gameObject found without a suitable Joystick component.");
    }
  }
}

void Joystick_Script::resetJoystick() {
  if (floating && !touchPad && defaultRect_ != homeRect_) restAt(homeRect_);
  gui_ = defaultRect_;
  lastFingerId_ = -1;
  position = Vector2::zero();
}

void Joystick_Script::latchedFinger(int fingerId) {
  if (lastFingerId_ == fingerId) resetJoystick();
}

void Joystick_Script::onFrame() {
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  // A new layout waits until the finger lifts, since moving the rest in mid-drag would shift the
  // offset under it.
  if ((width != laidOutWidth_ || height != laidOutHeight_) && !isFingerDown()) layout();

  engine::World& world = engine::World::current();
  // The window opened by a first tap runs down in game time; the count is cleared on a frame that
  // finds it spent.
  if (tapTimeWindow_ > 0.0f) {
    tapTimeWindow_ -= world.time().deltaTime();
  } else {
    tapCount = 0;
  }

  bool anyOnLeft = false;
  if (engine::Input::exists()) {
    for (const engine::Touch& touch :
         fresh_.take(engine::Input::current().touches(), world.time().isPaused())) {
      if (touch.position.x >= width * 0.5f) continue;
      anyOnLeft = true;

      // A floating stick comes to where a free finger lands on the left half, as phone games do.
      const bool floatsHere =
          floating && !touchPad && !isFingerDown() && touch.phase == engine::TouchPhase::Began;
      if (floatsHere) {
        // Centring the rest on the finger puts the touch inside the knob, so the test below
        // latches it at zero offset.
        restAt({touch.position.x - homeRect_.width * 0.5f, touch.position.y - homeRect_.height * 0.5f,
                homeRect_.width, homeRect_.height});
      }
      const bool inArea = touchPad ? touchZone.contains(touch.position) : gui_.contains(touch.position);
      if (inArea && lastFingerId_ != touch.fingerId) {
        lastFingerId_ = touch.fingerId;
        fingerDownPosition_ = touch.position;
        // A further latch within the window raises the count without extending the window; it also
        // sets the shared first-pass flag and puts the time scale back to 1.
        if (tapTimeWindow_ > 0.0f) {
          ++tapCount;
          Pass::firstpass = true;
          world.time().setTimeScale(1.0f);
        } else {
          tapCount = 1;
          tapTimeWindow_ = tapTimeDelta;
        }
        for (const auto& other : joysticks_) {
          if (other && other.get() != this) other->latchedFinger(touch.fingerId);
        }
      }

      if (lastFingerId_ == touch.fingerId) {
        if (touchPad) {
          position.x = engine::mathf::clamp(
              (touch.position.x - fingerDownPosition_.x) / (touchZone.width * 0.5f), -1.0f, 1.0f);
          position.y = engine::mathf::clamp(
              (touch.position.y - fingerDownPosition_.y) / (touchZone.height * 0.5f), -1.0f, 1.0f);
        } else {
          const Vector2 knob = touch.position - guiTouchOffset_;
          gui_.x = engine::mathf::clamp(knob.x, guiBoundaryMin_.x, guiBoundaryMax_.x);
          gui_.y = engine::mathf::clamp(knob.y, guiBoundaryMin_.y, guiBoundaryMax_.y);
        }
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
          resetJoystick();
        }
      }
    }
  }
  // With no touch on the left half the stick lets go, even if its finger never reported an Ended
  // or Canceled phase.
  if (!anyOnLeft) resetJoystick();

  if (!touchPad) {
    // The knob's rectangle is the source of the offset, so a reset above gives zero here. With a
    // rest x of 40 and a half width of 120, a knob at 100 gives (100 + 120 - 160) / 120 = 0.5.
    position.x = (gui_.x + guiTouchOffset_.x - guiCenter_.x) / guiTouchOffset_.x;
    position.y = (gui_.y + guiTouchOffset_.y - guiCenter_.y) / guiTouchOffset_.y;
  }
  position.x = applyDeadZone(position.x, deadZone.x, normalize);
  position.y = applyDeadZone(position.y, deadZone.y, normalize);
}

void Joystick_Script::onOverlay(engine::Overlay& overlay) {
  if (controlsCovered(gameObject().world())) return;
  // A faded stick shows it is there without covering the play; it lights up while held.
  const float alpha = fadeGUI && !isFingerDown() ? 0.35f : 0.8f;
  if (background) {
    // The ring spans the whole travel of the knob: half a knob beyond its rest on every side.
    const Rect ring(defaultRect_.x - guiTouchOffset_.x, defaultRect_.y - guiTouchOffset_.y,
                    defaultRect_.width * 2.0f, defaultRect_.height * 2.0f);
    overlay.drawTexture(ring, background, engine::Color(1.0f, 1.0f, 1.0f, alpha));
  }
  if (texture) overlay.drawTexture(gui_, texture, engine::Color(1.0f, 1.0f, 1.0f, alpha));
}

}  // namespace football
