#pragma once

#include "lib/relays/GameMenu.h"

namespace lib {

// A menu whose items show only while it is the current menu: switching to another menu hides every child
// object of this one, switching back shows them again.
class ShownWhenCurrentMenu : public GameMenu {
 public:
  // Hides the items of a menu that is not current when the scene starts.
  void onStart() override;

  void OnBecameActive() override { showItems(true); }
  void OnBecameInactive() override { showItems(false); }

 private:
  void showItems(bool shown);
};

}  // namespace lib
