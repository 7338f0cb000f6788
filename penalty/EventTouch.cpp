/*
 * Turns the primary pointer's state into gesture events once a frame. onFrame() keeps the last two
 * positions and the time between moves, picks one phase and raises that phase's event, if it has
 * one, before the general eventTouch; on release swipeTest() judges the last recorded move. Two or
 * more touches suspend all this, and the first frame after them starts the tracking afresh.
 */
#include "penalty/EventTouch.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PrimaryPointer.h"

namespace penalty {

using engine::TouchPhase;
using engine::Vector3;

EventTouch& EventTouch::share() {
  engine::World& world = engine::World::current();
  if (EventTouch* found = world.findObjectOfType<EventTouch>()) return *found;
  return world.createObject(kHostName).addComponent<EventTouch>();
}

void EventTouch::begin(Vector3 pointer, float now) {
  _previousPos = _currentPos = pointer;
  _currentTime = now;
  // _deltaTime keeps its value from the last gesture, so the zero delta is what keeps a plain tap
  // from passing the swipe test.
  _deltaPos = Vector3::zero();
  _isMoved = false;
  _phase = TouchPhase::Began;
}

void EventTouch::onFrame() {
  const engine::Input& input = engine::Input::current();
  const float now = static_cast<float>(gameObject().world().time().time());
  if (input.touchCount() >= 2) {
    multiTouch_ = true;
    eventTouchMultiTouchBegan.raise(*this);
    return;
  }
  const engine::PrimaryPointer pointer = engine::PrimaryPointer::read(input);
  const Vector3 at(pointer.position.x, pointer.position.y, 0.0f);
  if (multiTouch_) {
    multiTouch_ = false;
    eventTouchMultiTouchEnded.raise(*this);
    begin(at, now);
    return;
  }
  if (pointer.pressed) {
    begin(at, now);
    eventTouchBegan.raise(*this);
  } else if (pointer.held && at != _previousPos) {
    // A pointer that stops gives one more move with a zero delta before it turns stationary, so a
    // pause before the release cancels the swipe.
    _deltaTime = now - _currentTime;
    _deltaPos = at - _currentPos;
    _previousPos = _currentPos;
    _currentPos = at;
    _currentTime = now;
    _phase = TouchPhase::Moved;
    _isMoved = true;
    eventTouchMoved.raise(*this);
  } else if (pointer.held) {
    _phase = TouchPhase::Stationary;
    eventTouchStationary.raise(*this);
  } else if (pointer.released) {
    _phase = TouchPhase::Ended;
    _previousPos = _currentPos;
    _currentPos = at;
    swipeTest();
    if (!_isMoved) eventTap.raise(*this);
    eventTouchEnded.raise(*this);
  } else {
    _phase = TouchPhase::Canceled;
  }
  eventTouch.raise(*this);
}

// The larger axis decides and a tie goes to the vertical one: a last move of (3, 1) in 0.02 s runs
// at 150 against the threshold of 50 and raises a right swipe.
void EventTouch::swipeTest() {
  if (_deltaTime <= 0.0f) return;
  const float speedX = std::fabs(_deltaPos.x / _deltaTime);
  const float speedY = std::fabs(_deltaPos.y / _deltaTime);
  if (std::fabs(_deltaPos.x) > std::fabs(_deltaPos.y)) {
    if (speedX < _touchThresHold) return;
    if (_deltaPos.x > 0.0f) eventSwipeRight.raise(*this);
    if (_deltaPos.x < 0.0f) eventSwipeLeft.raise(*this);
  } else {
    if (speedY <= _touchThresHold) return;
    if (_deltaPos.y > 0.0f) eventSwipeUp.raise(*this);
    if (_deltaPos.y < 0.0f) eventSwipeDown.raise(*this);
  }
}

void EventTouch::onDestroy() {
  for (EventTouchDelegate* e : {&eventTouch, &eventTouchBegan, &eventTouchMoved, &eventTouchStationary,
                                &eventTouchEnded, &eventTap, &eventSwipeLeft, &eventSwipeRight, &eventSwipeUp,
                                &eventSwipeDown, &eventTouchMultiTouchBegan, &eventTouchMultiTouchEnded}) {
    e->clear();
  }
}

}  // namespace penalty
