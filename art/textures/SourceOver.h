#pragma once

#include "engine/core/Color.h"

namespace art {

// Lays `over`, covering `coverage` of a pixel, on top of `under` with straight (not premultiplied)
// alpha: the blend every painter uses for soft edges on transparent pictures.
inline engine::Color sourceOver(engine::Color over, float coverage, engine::Color under) {
  const float alpha = over.a * coverage;
  const float outA = alpha + under.a * (1.0f - alpha);
  if (outA <= 0.0f) return under;
  const auto mix = [&](float top, float bottom) {
    return (top * alpha + bottom * under.a * (1.0f - alpha)) / outA;
  };
  return engine::Color(mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), outA);
}

}  // namespace art
