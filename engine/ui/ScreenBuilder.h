#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextStyle.h"

namespace engine {

// The pieces every screen is built of: placed elements, panels, labels and labelled buttons. Each
// is a child object of the parent given, created in the parent's world.
class ScreenBuilder {
 public:
  // An empty element under `parent`.
  static RectTransform& element(GameObject& parent, std::string name, const Placement& placement);
  // A panel behind other elements: a sliced image of `sprite` in `colour` that pointers pass through.
  static Image& panel(RectTransform& rect, std::shared_ptr<Sprite> sprite, Color colour);
  // Text on an element, which pointers pass through.
  static Text& label(RectTransform& rect, std::string words, const TextStyle& style);
  // A button: a sliced image of `sprite` in `colour` that takes the clicks and shows the presses, with
  // `caption` over the whole of it (a child named "Label").
  static Button& button(GameObject& parent, std::string name, const Placement& placement,
                        std::shared_ptr<Sprite> sprite, Color colour, std::string caption,
                        const TextStyle& style);
};

}  // namespace engine
