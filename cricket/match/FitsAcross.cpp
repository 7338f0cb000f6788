#include "cricket/match/FitsAcross.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace cricket {

void FitsAcross::onLateFrame() {
  const engine::Canvas* canvas = engine::Canvas::rootOf(gameObject());
  const auto* rect = getComponent<engine::RectTransform>();
  if (canvas == nullptr || rect == nullptr || rect->sizeDelta().x <= 0.0f) return;
  const engine::Vector2 screen{float(engine::Screen::width()), float(engine::Screen::height())};
  const float room = canvas->sizeFor(screen).x - keptFree;
  const float scale = std::clamp(room / rect->sizeDelta().x, 0.0f, 1.0f);
  transform().setLocalScale({scale, scale, 1.0f});
}

}  // namespace cricket
