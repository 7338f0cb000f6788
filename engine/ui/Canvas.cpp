/*
 * Works out pixels per canvas unit for a screen size, and finds the outermost canvas above an
 * object. scaleFor() falls back to 1 for sizes or factors that are not above zero, which keeps the
 * division in sizeFor() meaningful.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

float Canvas::scaleFor(Vector2 screenSize) const {
  if (scaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
  if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || screenSize.x <= 0.0f ||
      screenSize.y <= 0.0f) {
    return 1.0f;
  }
  // A 1600x600 screen against 800x600 gives 2 and 1: Expand takes 1, Shrink 2, and an even blend
  // about 1.41.
  const float widthScale = screenSize.x / referenceResolution_.x;
  const float heightScale = screenSize.y / referenceResolution_.y;
  switch (matchMode_) {
    case MatchMode::Expand:
      return std::min(widthScale, heightScale);
    case MatchMode::Shrink:
      return std::max(widthScale, heightScale);
    case MatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending in log space treats doubling and halving alike: halfway between a 2x and a 0.5x fit is 1x.
  const float blend = mathf::lerp(std::log2(widthScale), std::log2(heightScale), matchWidthOrHeight_);
  return std::exp2(blend);
}

Vector2 Canvas::sizeFor(Vector2 screenSize) const {
  return screenSize / scaleFor(screenSize);
}

Canvas* Canvas::rootOf(const GameObject& object) {
  Canvas* root = nullptr;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    // The walk goes on after a hit, so an outer canvas replaces an inner one.
    if (Canvas* canvas = t->gameObject().getComponent<Canvas>()) root = canvas;
  }
  return root;
}

}  // namespace engine
