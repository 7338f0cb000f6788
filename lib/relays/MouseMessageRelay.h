#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace lib {

// Turns the touches that the cameras' projectors find on its object's collider into events: a touch
// went down, is over it, moved on it, came onto it, left it, went up, or was released as a button press.
class MouseMessageRelay : public engine::Behaviour {
 public:
  using RelayEvent = engine::Event<MouseMessageRelay&>;

  RelayEvent OnDown, OnUp, OnDrag, OnExit, OnEnter, OnOver, OnUpAsButton;
  // Kept for the relay's data; every touch reaches it either way.
  bool allowMultitouch = false;
  // The index of the touch that last reached it, set before each event.
  int touchIndex = 0;

  MouseMessageRelay() = default;
  // A copy starts without subscribers: the copied object's own components subscribe as they start, and
  // the original's subscribers follow the original only.
  MouseMessageRelay(const MouseMessageRelay& other)
      : engine::Behaviour(other), allowMultitouch(other.allowMultitouch), touchIndex(other.touchIndex) {}

  // Puts a touch projector on every camera that has none, so touches reach the relay whatever the view.
  void onStart() override;

  void OnTouchDown() { CallIfNotNull(OnDown); }
  void OnTouchUp() { CallIfNotNull(OnUp); }
  void OnTouchDrag() { CallIfNotNull(OnDrag); }
  void OnTouchExit() { CallIfNotNull(OnExit); }
  void OnTouchEnter() { CallIfNotNull(OnEnter); }
  void OnTouchOver() { CallIfNotNull(OnOver); }
  void OnTouchUpAsButton() { CallIfNotNull(OnUpAsButton); }

  void CallIfNotNull(RelayEvent& event) {
    if (event.subscriberCount() > 0) event.raise(*this);
  }
};

}  // namespace lib
