#include "lib/relays/GameMenu.h"

namespace lib {

engine::Ref<GameMenu> GameMenu::_current;

GameMenu* GameMenu::currentGameMenu() {
  return _current.get();
}

void GameMenu::setCurrentGameMenu(GameMenu* menu) {
  if (menu == _current.get()) return;
  // A menu destroyed with its scene reads as none and hears nothing.
  if (GameMenu* old = _current.get()) old->OnBecameInactive();
  _current = menu;
  if (menu) menu->OnBecameActive();
}

}  // namespace lib
