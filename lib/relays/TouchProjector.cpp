/*
 * Each frame, onFrame hands the touches to dispatch, which casts a ray for each and passes its
 * phase on to the relay it hits. lastRelays and buttonTracker carry a slot's relay and press state
 * from one frame to the next, so an exit or a press can be told to the relay the touch was over
 * before. Without a camera found in onCreate, nothing is dispatched.
 */
#include "lib/relays/TouchProjector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"

namespace lib {

namespace {

// The relay on the nearest collider under the screen point, if that collider's object has one.
MouseMessageRelay* relayUnder(const engine::Camera& camera, engine::Vector2 screenPoint, std::uint32_t mask) {
  const engine::Ray ray = camera.screenPointToRay(screenPoint);
  const auto hit = engine::PhysicsWorld::current().raycast(ray.origin, ray.direction,
                                                           engine::PhysicsWorld::kUnlimited, mask, true);
  if (!hit || !hit->collider) return nullptr;
  // A nearest collider without a relay gives null too, so it hides any relay behind it.
  return hit->collider->gameObject().getComponent<MouseMessageRelay>();
}

}  // namespace

void TouchProjector::AddRelay(MouseMessageRelay& relay) {
  listeners.emplace_back(relay);
}

void TouchProjector::RemoveRelay(MouseMessageRelay& relay) {
  std::erase_if(listeners,
                [&](const engine::Ref<MouseMessageRelay>& listener) { return listener == &relay; });
}

void TouchProjector::onCreate() {
  myCam = getComponent<engine::Camera>();
  // The mask is read once, so a later change to the camera's culling mask does not reach the rays.
  if (myCam) castMask = myCam->cullingMask();
}

void TouchProjector::onFrame() {
  if (!myCam) return;
  const std::vector<engine::Touch>& touches = engine::Input::current().touches();
  // With 25 touches only indices 0 to 19 are dispatched, which keeps index inside the arrays.
  const int followed = std::min(int(touches.size()), touchBuffer);
  for (int index = 0; index < followed; ++index) dispatch(index, touches[std::size_t(index)]);
}

void TouchProjector::dispatch(int index, const engine::Touch& touch) {
  using engine::TouchPhase;
  MouseMessageRelay* relay = relayUnder(*myCam, touch.position, castMask);
  if (!relay) {
    // Sliding back onto the relay does not restore the press, as only Began sets this flag.
    buttonTracker[index] = false;
    if (MouseMessageRelay* left = lastRelays[index].get()) left->OnTouchExit();
    lastRelays[index] = nullptr;
    return;
  }
  relay->touchIndex = index;
  // Read before the slot is overwritten, because the Moved and Ended cases need the relay of the
  // last frame.
  MouseMessageRelay* previous = lastRelays[index].get();
  lastRelays[index] = relay;
  switch (touch.phase) {
    case TouchPhase::Began:
      relay->OnTouchDown();
      relay->OnTouchOver();
      relay->OnTouchEnter();
      buttonTracker[index] = true;
      break;
    case TouchPhase::Moved:
      relay->OnTouchOver();
      relay->OnTouchDrag();
      // Sliding from relay A to relay B tells B over, drag and enter, then A exit. Coming from
      // empty space, previous is null and only B is told.
      if (previous != relay) {
        relay->OnTouchEnter();
        buttonTracker[index] = false;
        if (previous) previous->OnTouchExit();
      }
      break;
    case TouchPhase::Stationary:
      relay->OnTouchOver();
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      // The relay of the last frame hears the end, even when the finger shows over another one now.
      if (previous) {
        previous->OnTouchUp();
        // A finger the system took away was not lifted: no press.
        if (buttonTracker[index] && touch.phase == TouchPhase::Ended) previous->OnTouchUpAsButton();
        previous->OnTouchExit();
      }
      // The next touch to use this slot must not inherit a relay from this one.
      lastRelays[index] = nullptr;
      break;
  }
}

}  // namespace lib
