#include "cricket/match/ScreenParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace cricket {

engine::RectTransform& ScreenParts::area(engine::GameObject& parent, const std::string& name,
                                         engine::Vector2 anchorMin, engine::Vector2 anchorMax, float inset) {
  engine::GameObject& object = parent.world().createObject(name);
  object.transform().setParent(&parent.transform(), false);
  auto& rect = object.addComponent<engine::RectTransform>();
  rect.setAnchors(anchorMin, anchorMax);
  rect.setAnchoredPosition({0, 0});
  rect.setSizeDelta({-2.0f * inset, -2.0f * inset});
  return rect;
}

engine::Image& ScreenParts::image(engine::GameObject& parent, const std::string& name,
                                  engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                  std::shared_ptr<engine::Sprite> sprite, engine::Color colour) {
  engine::GameObject& object = area(parent, name, anchorMin, anchorMax).gameObject();
  const bool sliced = sprite && (sprite->borderLeft > 0 || sprite->borderTop > 0);
  auto& picture = object.addComponent<engine::Image>(std::move(sprite), colour);
  if (sliced) picture.setType(engine::Image::Type::Sliced);
  return picture;
}

engine::Text& ScreenParts::label(engine::GameObject& parent, const std::string& name,
                                 engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                 const std::string& words, int size, engine::TextAnchor alignment,
                                 engine::Color colour, bool bold) {
  engine::GameObject& object = area(parent, name, anchorMin, anchorMax).gameObject();
  auto& text = object.addComponent<engine::Text>(words, size);
  text.setAlignment(alignment);
  text.setColor(colour);
  text.setBold(bold);
  text.setWrap(false);
  text.setRaycastTarget(false);
  return text;
}

}  // namespace cricket
