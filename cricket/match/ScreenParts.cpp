/*
 * Builds board elements from anchor fractions. area() makes the stretched element, and both
 * image() and label() start from it with no inset, so their content covers the whole anchor box.
 */
#include "cricket/match/ScreenParts.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextStyle.h"

namespace cricket {

engine::RectTransform& ScreenParts::area(engine::GameObject& parent, const std::string& name,
                                         engine::Vector2 anchorMin, engine::Vector2 anchorMax, float inset) {
  // The size is relative to the anchor box: an inset of 10 gives -20 on each axis, and the centred
  // pivot spreads that as 10 off every edge.
  const engine::Placement stretched{
      anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0}, {-2.0f * inset, -2.0f * inset}};
  return engine::ScreenBuilder::element(parent, name, stretched);
}

engine::Image& ScreenParts::image(engine::GameObject& parent, const std::string& name,
                                  engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                  std::shared_ptr<engine::Sprite> sprite, engine::Color colour) {
  engine::GameObject& object = area(parent, name, anchorMin, anchorMax).gameObject();
  // Must be read before the next line moves `sprite` away, which leaves the pointer empty. A null
  // sprite counts as having no borders.
  const bool sliced = sprite && (sprite->borderLeft > 0 || sprite->borderTop > 0);
  auto& picture = object.addComponent<engine::Image>(std::move(sprite), colour);
  if (sliced) picture.setType(engine::Image::Type::Sliced);
  return picture;
}

engine::Text& ScreenParts::label(engine::GameObject& parent, const std::string& name,
                                 engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                 const std::string& words, int size, engine::TextAnchor alignment,
                                 engine::Color colour, bool bold) {
  return engine::ScreenBuilder::label(area(parent, name, anchorMin, anchorMax), words,
                                      engine::TextStyle{size, colour, bold, alignment, false});
}

}  // namespace cricket
