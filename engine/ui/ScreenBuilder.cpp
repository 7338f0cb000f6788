/*
 * Builds screen elements in code, each a new child object with a RectTransform set from a
 * Placement. The panel and label methods add a graphic to an element that already exists, while
 * button creates its own element and a child for the caption.
 */
#include "engine/ui/ScreenBuilder.h"

#include "engine/core/World.h"

namespace engine {

RectTransform& ScreenBuilder::element(GameObject& parent, std::string name, const Placement& placement) {
  GameObject& object = parent.world().createObject(std::move(name));
  object.transform().setParent(&parent.transform(), false);
  auto& rect = object.addComponent<RectTransform>();
  rect.setAnchors(placement.anchorMin, placement.anchorMax);
  rect.setPivot(placement.pivot);
  rect.setAnchoredPosition(placement.position);
  rect.setSizeDelta(placement.size);
  return rect;
}

Image& ScreenBuilder::panel(RectTransform& rect, std::shared_ptr<Sprite> sprite, Color colour) {
  auto& image = rect.gameObject().addComponent<Image>(std::move(sprite), colour);
  image.setType(Image::Type::Sliced);
  // A panel is no raycast target, so a pointer over it goes to whatever lies behind.
  image.setRaycastTarget(false);
  return image;
}

Text& ScreenBuilder::label(RectTransform& rect, std::string words, const TextStyle& style) {
  auto& text = rect.gameObject().addComponent<Text>(std::move(words), style.size);
  text.setColor(style.colour);
  text.setBold(style.bold);
  text.setAlignment(style.alignment);
  text.setWrap(style.wrap);
  text.setRaycastTarget(false);
  return text;
}

Button& ScreenBuilder::button(GameObject& parent, std::string name, const Placement& placement,
                              std::shared_ptr<Sprite> sprite, Color colour, std::string caption,
                              const TextStyle& style) {
  RectTransform& rect = element(parent, std::move(name), placement);
  auto& image = rect.gameObject().addComponent<Image>(std::move(sprite), colour);
  image.setType(Image::Type::Sliced);
  auto& button = rect.gameObject().addComponent<Button>();
  button.setTargetGraphic(&image);
  // The caption gets its own child object, stretched over the whole button with no margin. As
  // label turns its raycasts off, it does not take the pointer from the button's image.
  label(element(rect.gameObject(), "Label", Placement::fill()), std::move(caption), style);
  return button;
}

}  // namespace engine
