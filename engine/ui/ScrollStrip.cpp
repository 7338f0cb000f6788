/*
 * Turns touches, the wheel and focus changes into one number, the row's offset, and places the row
 * from it. Each frame handles the drag first, then the wheel, then a newly focused control, and
 * all three end in setOffset, which clamps the offset and writes the row's position. Drags and
 * reveals are measured in screen pixels and divided by pixelsPerUnit; wheel steps are already in
 * content units.
 */
#include "engine/ui/ScrollStrip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void ScrollStrip::onStart() {
  // The resting x is also the gap kept at the far end, so it has to be read before anything
  // scrolls the row.
  if (content) startX_ = content->anchoredPosition().x;
}

float ScrollStrip::pixelsPerUnit() const {
  if (!content || content->sizeDelta().x <= 0.0f) return 0.0f;
  return content->screenRect().width / content->sizeDelta().x;
}

void ScrollStrip::setOffset(float units) {
  const auto* window = getComponent<RectTransform>();
  const float ppu = pixelsPerUnit();
  if (!content || window == nullptr || ppu <= 0.0f) return;
  const float windowUnits = window->screenRect().width / ppu;
  // With a row 1000 wide, resting at 20 in a window of 600, the furthest offset is 1000 + 40 - 600
  // = 440: the row's right end then stands at 580, 20 short of the edge. A row that fits gets 0.
  const float furthest = std::max(0.0f, content->sizeDelta().x + 2.0f * startX_ - windowUnits);
  offset_ = std::clamp(units, 0.0f, furthest);
  content->setAnchoredPosition({startX_ - offset_, content->anchoredPosition().y});
}

void ScrollStrip::scrollBy(float units) {
  setOffset(offset_ + units);
}

void ScrollStrip::reveal(const RectTransform& child) {
  const auto* window = getComponent<RectTransform>();
  const float ppu = pixelsPerUnit();
  if (window == nullptr || ppu <= 0.0f) return;
  const Rect view = window->screenRect();
  const Rect shown = child.screenRect();
  const float margin = revealMargin * ppu;
  const float pastLeft = view.x + margin - shown.x;
  const float pastRight = shown.x + shown.width + margin - (view.x + view.width);
  // Tested first, so a control that sticks out on both sides has its left end brought in.
  if (pastLeft > 0.0f) {
    scrollBy(-pastLeft / ppu);
  } else if (pastRight > 0.0f) {
    scrollBy(pastRight / ppu);
  }
}

void ScrollStrip::letControlsAnswer(bool answer) {
  if (answer) {
    for (const Ref<Selectable>& control : silenced_) {
      if (control) control->setInteractable(true);
    }
    silenced_.clear();
    return;
  }
  if (!content) return;
  for (Selectable* control : gameObject().world().behavioursOfType<Selectable>()) {
    // Controls already off are not recorded, so the end of the drag leaves them off.
    if (control->isInteractable() && control->transform().isChildOf(content->transform())) {
      control->setInteractable(false);
      silenced_.emplace_back(control);
    }
  }
}

void ScrollStrip::followDrag(const Input& input, const RectTransform& window) {
  const Touch* finger = nullptr;
  for (const Touch& touch : input.touches()) {
    if (dragFinger_ < 0 && touch.phase == TouchPhase::Began && window.containsScreenPoint(touch.position)) {
      dragFinger_ = touch.fingerId;
      dragFrom_ = touch.position;
      return;
    }
    if (touch.fingerId == dragFinger_) finger = &touch;
  }
  if (dragFinger_ < 0) return;
  const float ppu = pixelsPerUnit();
  if (finger == nullptr || finger->phase == TouchPhase::Ended || finger->phase == TouchPhase::Canceled ||
      ppu <= 0.0f) {
    // The release has been routed before this frame's behaviours run: the controls answer again after it.
    if (dragging_) letControlsAnswer(true);
    dragFinger_ = -1;
    dragging_ = false;
    return;
  }
  if (!dragging_) {
    if (Vector2::distance(finger->position, dragFrom_) < UiSystem::kDragThreshold) return;
    dragging_ = true;
    letControlsAnswer(false);
    // The first step covers the whole way from the press, so the row catches up with the finger;
    // later steps add one frame's movement.
    scrollBy((dragFrom_.x - finger->position.x) / ppu);
    return;
  }
  scrollBy(-finger->deltaPosition.x / ppu);
}

void ScrollStrip::onDisable() {
  // Hidden in the middle of a drag: the controls must answer when the row is shown again.
  letControlsAnswer(true);
  dragFinger_ = -1;
  dragging_ = false;
}

void ScrollStrip::onFrame() {
  const auto* window = getComponent<RectTransform>();
  if (window != nullptr && Input::exists()) {
    const Input& input = Input::current();
    followDrag(input, *window);
    const Vector2 wheel = input.mouseScrollDelta();
    const float notches = wheel.x - wheel.y;
    if (notches != 0.0f && window->containsScreenPoint(input.mousePosition())) scrollBy(notches * wheelStep);
  }
  Selectable* focused = navigator ? navigator->focused() : nullptr;
  // Reveals on a change of focus, not each frame, so a row dragged away from the focused control
  // is not pulled back.
  if (focused != followed_.get()) {
    followed_ = Ref<Selectable>(focused);
    const auto* rect = focused ? focused->getComponent<RectTransform>() : nullptr;
    if (rect != nullptr && content && rect->transform().isChildOf(content->transform())) reveal(*rect);
  }
}

}  // namespace engine
