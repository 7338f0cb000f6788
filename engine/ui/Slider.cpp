/*
 * Keeps a value within its range and converts it both ways: pointer position to fraction to value
 * on input, value to fraction to anchors in refreshLook. The setters here all end in setValue,
 * which constrains the value and raises the event. A drag thus changes only the number, and the
 * fill and handle move when the look is next refreshed.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// The rect transform of an element's parent object, if it has one.
const RectTransform* parentRect(const RectTransform* element) {
  if (!element) return nullptr;
  const Transform* parent = element->transform().parent();
  return parent ? parent->gameObject().getComponent<RectTransform>() : nullptr;
}

}  // namespace

float Slider::constrain(float value) const {
  // The ends may come in either order, so a slider can run from 10 down to 0.
  const float lo = std::min(minValue_, maxValue_);
  const float hi = std::max(minValue_, maxValue_);
  value = mathf::clamp(value, lo, hi);
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::setMinValue(float value) {
  minValue_ = value;
  // The old value may lie outside the new range, so it is set again; listeners hear of it if it
  // moves.
  setValue(value_);
}

void Slider::setMaxValue(float value) {
  maxValue_ = value;
  setValue(value_);
}

void Slider::setWholeNumbers(bool on) {
  wholeNumbers_ = on;
  setValue(value_);
}

void Slider::setValue(float value) {
  const float constrained = constrain(value);
  // Also ends the round when a listener sets the same value back.
  if (constrained == value_) return;
  value_ = constrained;
  onValueChanged.raise(value_);
}

float Slider::normalizedValue() const {
  return mathf::inverseLerp(minValue_, maxValue_, value_);
}

void Slider::setNormalizedValue(float fraction) {
  setValue(mathf::lerpUnclamped(minValue_, maxValue_, mathf::clamp01(fraction)));
}

const RectTransform* Slider::track() const {
  if (const RectTransform* handleTrack = parentRect(handleRect_.get())) return handleTrack;
  if (const RectTransform* fillTrack = parentRect(fillRect_.get())) return fillTrack;
  return getComponent<RectTransform>();
}

void Slider::setFromPointer(Vector2 screenPoint) {
  const RectTransform* along = track();
  if (!along) return;
  const Rect& rect = along->placement().rect;
  const Vector2 local = along->screenToLocal(screenPoint);
  const bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
  const float length = horizontal ? rect.width : rect.height;
  if (length <= 0.0f) return;
  // In a track that starts at -100 and is 200 long, a local x of 50 gives (50 + 100) / 200 = 0.75,
  // or 0.25 from right to left. Past the ends the fraction leaves 0..1 and setNormalizedValue
  // clamps it.
  float fraction = horizontal ? (local.x - rect.x) / length : (local.y - rect.y) / length;
  if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom)
    fraction = 1.0f - fraction;
  setNormalizedValue(fraction);
}

void Slider::onPointerDown(const PointerEventData& event) {
  Selectable::onPointerDown(event);
  if (isInteractable()) setFromPointer(event.position);
}

void Slider::onDrag(const PointerEventData& event) {
  if (isInteractable()) setFromPointer(event.position);
}

void Slider::refreshLook() {
  const float t = normalizedValue();
  const bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
  const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  const int axis = horizontal ? 0 : 1;
  auto along = [axis](Vector2 v, float x) {
    (axis == 0 ? v.x : v.y) = x;
    return v;
  };
  if (RectTransform* fill = fillRect_.get()) {
    // At t = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; the anchors on the other
    // axis are kept.
    fill->setAnchors(along(fill->anchorMin(), reversed ? 1.0f - t : 0.0f),
                     along(fill->anchorMax(), reversed ? 1.0f : t));
  }
  if (RectTransform* handle = handleRect_.get()) {
    const float at = reversed ? 1.0f - t : t;
    handle->setAnchors(along(handle->anchorMin(), at), along(handle->anchorMax(), at));
  }
  Selectable::refreshLook();
}

}  // namespace engine
