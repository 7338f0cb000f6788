#pragma once

namespace engine {

// The easing curves of tweens: progress in [0, 1] mapped to the eased fraction (back and elastic overshoot).
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The eased fraction at progress `t` (clamped to [0, 1]), by the standard formulas; 0 maps to 0 and 1 to 1.
float ease(Ease curve, float t);

}  // namespace engine
