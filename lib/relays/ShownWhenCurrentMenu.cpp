#include "lib/relays/ShownWhenCurrentMenu.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace lib {

void ShownWhenCurrentMenu::onStart() {
  if (currentGameMenu() != this) showItems(false);
}

void ShownWhenCurrentMenu::showItems(bool shown) {
  // A copy: showing an item may start components that change the hierarchy.
  const std::vector<engine::Transform*> items = transform().children();
  for (engine::Transform* item : items) item->gameObject().setActive(shown);
}

}  // namespace lib
