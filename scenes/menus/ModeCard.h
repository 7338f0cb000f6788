#pragma once

#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "scenes/menus/MenuScreen.h"

namespace scenes::menus {

// One way to play on the main menu's mode choice: a card with the mode's picture, its name, a line
// about it and a play tag, pressed as a whole. A mode whose scenes are not in the build says it is
// coming, with a padlock on its picture.
struct ModeCard {
  static constexpr engine::Vector2 kSize{224.0f, 318.0f};

  const char* name;
  const char* title;
  const char* subtitle;
  std::shared_ptr<engine::Sprite> picture;
  engine::Color colour;
  bool exists;
  std::function<void()> play;

  // The card under `parent`, its top centre at `topCentre` from the parent's top centre.
  engine::Button& build(MenuScreen& s, engine::GameObject& parent, engine::Vector2 topCentre) const;
};

}  // namespace scenes::menus
