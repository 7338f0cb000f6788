#include "scenes/penalty/ShotKeys.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PrimaryPointer.h"
#include "engine/render/Screen.h"
#include "engine/ui/KeyboardNavigator.h"
#include "penalty/GoalKeeperHorizontalFly.h"
#include "penalty/Shoot.h"

namespace scenes::shootout {

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

// Where the swipe's finger goes down, as shares of the screen: just above the ball, which the camera
// behind it shows low in the middle.
constexpr Vector2 kPressShare{0.5f, 0.18f};
// The mark hangs just in front of the goal line.
constexpr float kMarkZ = -0.1f;

bool held(const Input& input, KeyCode key, KeyCode alternative) {
  return input.getKey(key) || input.getKey(alternative);
}

// -1, 0 or 1 for the pair of keys held.
float axis(const Input& input, KeyCode less, KeyCode lessToo, KeyCode more, KeyCode moreToo) {
  return (held(input, more, moreToo) ? 1.0f : 0.0f) - (held(input, less, lessToo) ? 1.0f : 0.0f);
}

float across(const Input& input) {
  return axis(input, KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
}

bool playerKicks() {
  const penalty::GoalKeeperHorizontalFly* fly = penalty::GoalKeeperHorizontalFly::share.get();
  return !fly || fly->IsAIControl();
}

}  // namespace

void ShotKeys::onFrame() {
  penalty::Shoot* shoot = penalty::Shoot::share.get();
  // Nothing is kicked or aimed on a paused game.
  if (!shoot || !shoot->_ballParent || gameObject().world().time().isPaused()) return;
  const Input& input = Input::current();
  // While a screen control holds the keys (the level slider, picked with Tab), they are not the kick's.
  const bool keysTaken = engine::KeyboardNavigator::anyHoldsKeys(gameObject().world());
  if (swipe_.active()) {
    swipe_.play(kFinger);
    if (swipe_.holding() && !keysTaken) bend(gameObject().world().time().deltaTime());
    return;
  }
  // A pointer of the player's own: the mark makes way for the swipe.
  if (!engine::PrimaryPointer::read(input).idle()) keysInUse_ = false;
  const bool ready = playerKicks() && shoot->touchEnabled() && shoot->_isShooting && !shoot->_isShoot;
  if (!ready) {
    aimed_ = false;
    showMark(false);
    return;
  }
  if (!aimed_) {
    // Each turn's aim starts from the middle of the goal.
    aim_ = Vector3(0.0f, startHeight, 0.0f);
    aimed_ = true;
  }
  if (keysTaken) {
    showMark(keysInUse_);
    return;
  }
  steerAim(gameObject().world().time().deltaTime());
  const bool shot = input.getKeyDown(KeyCode::Space) || input.getKeyDown(KeyCode::Return) ||
                    input.getKeyDown(KeyCode::KeypadEnter);
  if (shot && shoot->factorUp > 0.0f) {
    keysInUse_ = true;
    const Vector2 pressAt{static_cast<float>(engine::Screen::width()) * kPressShare.x,
                          static_cast<float>(engine::Screen::height()) * kPressShare.y};
    swipe_.stroke(*shoot, pressAt, penalty::ShotSwipe::toward(*shoot, aim_));
    showMark(false);
    return;
  }
  showMark(keysInUse_);
}

void ShotKeys::onDestroy() {
  swipe_.release(kFinger);
}

bool ShotKeys::markShown() const {
  const engine::GameObject* shown = mark.get();
  return shown && shown->activeSelf();
}

void ShotKeys::steerAim(float dt) {
  const Input& input = Input::current();
  const float dx = across(input);
  const float dy = axis(input, KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
  if (dx == 0.0f && dy == 0.0f) return;
  keysInUse_ = true;
  aim_.x = engine::mathf::clamp(aim_.x + dx * aimSpeed * dt, -aimHalfWidth, aimHalfWidth);
  aim_.y = engine::mathf::clamp(aim_.y + dy * liftSpeed * dt, aimLow, aimHigh);
}

void ShotKeys::bend(float dt) {
  const penalty::Shoot* shoot = penalty::Shoot::share.get();
  const bool steerable = shoot && shoot->_isShoot && shoot->_isShooting && shoot->_canControlBall &&
                         shoot->_cachedTrans->position().z < -shoot->_ballControlLimit;
  if (!steerable) {
    swipe_.release(kFinger);
    return;
  }
  const float direction = across(Input::current());
  if (direction != 0.0f)
    swipe_.drag({penalty::ShotSwipe::pixelsAcross(*shoot, direction * bendRate * dt), 0.0f});
}

void ShotKeys::showMark(bool shown) {
  engine::GameObject* object = mark.get();
  if (!object) return;
  if (shown) object->transform().setPosition(Vector3(aim_.x, aim_.y, kMarkZ));
  if (object->activeSelf() != shown) object->setActive(shown);
}

}  // namespace scenes::shootout
