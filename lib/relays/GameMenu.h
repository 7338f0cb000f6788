#pragma once

#include "engine/core/Ref.h"
#include "lib/QuillonBehaviour.h"

namespace lib {

class GameMenuItem;

// A 3D menu made of items below it. One menu is the current one for the whole run; switching tells the
// old one it became inactive and the new one it became active, which a menu type may answer by showing
// or hiding its items.
class GameMenu : public QuillonBehaviour {
 public:
  // The item under the finger, or the one an activation chose.
  engine::Ref<GameMenuItem> currentItem;

  // The current menu, or null (also once the current menu was destroyed with its scene).
  static GameMenu* currentGameMenu();
  // Setting the current menu again does nothing.
  static void setCurrentGameMenu(GameMenu* menu);

  virtual void OnBecameActive() {}
  virtual void OnBecameInactive() {}

 private:
  static engine::Ref<GameMenu> _current;
};

}  // namespace lib
