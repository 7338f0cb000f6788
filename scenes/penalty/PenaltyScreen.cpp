#include "scenes/penalty/PenaltyScreen.h"

#include <utility>

#include "engine/ui/Canvas.h"

namespace scenes::shootout {

namespace {

constexpr engine::Vector2 kReferenceScreen{1280.0f, 720.0f};

}  // namespace

engine::GameObject& PenaltyScreen::canvas(engine::World& world, std::string name) {
  engine::GameObject& object = world.createObject(std::move(name));
  auto& canvas = object.addComponent<engine::Canvas>();
  canvas.setScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
  canvas.setReferenceResolution(kReferenceScreen);
  canvas.setMatchWidthOrHeight(0.5f);
  return object;
}

}  // namespace scenes::shootout
