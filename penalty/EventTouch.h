#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/input/TouchPhase.h"

namespace penalty {

// A touch-gesture dispatcher: raises an event for each phase of the primary pointer, for a tap, for
// swipes in the four directions and for the start and end of multi-touch. Reached through share(),
// which makes its host object when there is none.
class EventTouch final : public engine::Behaviour {
 public:
  using EventTouchDelegate = engine::Event<EventTouch&>;
  static constexpr const char* kHostName = "EventTouchSingleTon";

  // The dispatcher, made on a host object of its own when none exists.
  static EventTouch& share();

  EventTouch() = default;
  EventTouch(const EventTouch&) = default;

  EventTouchDelegate eventTouch;
  EventTouchDelegate eventTouchBegan;
  EventTouchDelegate eventTouchMoved;
  EventTouchDelegate eventTouchStationary;
  EventTouchDelegate eventTouchEnded;
  EventTouchDelegate eventTap;
  EventTouchDelegate eventSwipeLeft;
  EventTouchDelegate eventSwipeRight;
  EventTouchDelegate eventSwipeUp;
  EventTouchDelegate eventSwipeDown;
  EventTouchDelegate eventTouchMultiTouchBegan;
  EventTouchDelegate eventTouchMultiTouchEnded;

  engine::Vector3 _previousPos;
  engine::Vector3 _currentPos;
  engine::Vector3 _deltaPos;
  float _deltaTime = 0.0f;
  float _currentTime = 0.0f;
  engine::TouchPhase _phase = engine::TouchPhase::Canceled;
  bool _isMoved = false;
  // The least speed of a swipe, in pixels per second.
  float _touchThresHold = 50.0f;
  float _minSwipeDistance = 0.1f;

  void onFrame() override;
  void onDestroy() override;

 private:
  void begin(engine::Vector3 pointer, float now);
  void swipeTest();
  bool multiTouch_ = false;
};

}  // namespace penalty
