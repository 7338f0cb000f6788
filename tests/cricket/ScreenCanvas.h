#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace cricket_test {

// A screen canvas laid out for 1280 x 720 and stretched to the screen, as the cricket scene's boards
// are designed for.
inline engine::GameObject& screenCanvas(engine::World& world) {
  engine::GameObject& canvas = world.createObject("Canvas");
  auto& scaler = canvas.addComponent<engine::Canvas>();
  scaler.setScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
  scaler.setReferenceResolution({1280, 720});
  canvas.addComponent<engine::RectTransform>();
  return canvas;
}

}  // namespace cricket_test
