#include "cricket/match/FitsAcross.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace cricket {

namespace {

// Never shrunk to nothing: an element of no size would be taken to cover the whole screen by pointer
// hit tests, and it would no longer read anyway.
constexpr float kSmallest = 0.25f;

}  // namespace

void FitsAcross::onLateFrame() {
  const engine::Canvas* canvas = engine::Canvas::rootOf(gameObject());
  const auto* rect = getComponent<engine::RectTransform>();
  if (canvas == nullptr || rect == nullptr || rect->sizeDelta().x <= 0.0f) return;
  const engine::Vector2 screen{float(engine::Screen::width()), float(engine::Screen::height())};
  const float room = canvas->sizeFor(screen).x - keptFree;
  const float scale = std::clamp(room / rect->sizeDelta().x, kSmallest, 1.0f);
  transform().setLocalScale({scale, scale, 1.0f});
}

}  // namespace cricket
