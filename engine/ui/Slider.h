#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between a minimum and a maximum, set by pressing or dragging along the slider. The fill is
// stretched from the start to the value and the handle sits at the value; both are laid out inside
// their parent, whose rectangle is the track the pointer is measured along (the slider's own rectangle
// when there is neither).
class Slider : public Selectable {
 public:
  // Which way the value grows.
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void setMinValue(float value);
  void setMaxValue(float value);
  // Rounds every value to a whole number.
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool on);
  Direction direction() const { return direction_; }
  void setDirection(Direction direction) { direction_ = direction; }

  float value() const { return value_; }
  // Clamps (and rounds, with whole numbers) and raises onValueChanged when the value changed.
  void setValue(float value);
  void setValueWithoutNotify(float value) { value_ = constrain(value); }
  // The value as a fraction of the range, 0..1.
  float normalizedValue() const;
  void setNormalizedValue(float fraction);

  RectTransform* fillRect() const { return fillRect_.get(); }
  void setFillRect(RectTransform* fill) { fillRect_ = fill; }
  RectTransform* handleRect() const { return handleRect_.get(); }
  void setHandleRect(RectTransform* handle) { handleRect_ = handle; }

  // Raised with the new value.
  Event<float> onValueChanged;

  void onPointerDown(const PointerEventData& event) override;
  void onDrag(const PointerEventData& event) override;
  void refreshLook() override;

 private:
  float constrain(float value) const;
  void setFromPointer(Vector2 screenPoint);
  const RectTransform* track() const;

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
};

}  // namespace engine
