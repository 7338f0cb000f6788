/*
 * Presses the bound button in a frame where one of its keys goes down, if KeyboardNavigator can
 * reach it; several keys at once still press once.
 */
#include "engine/ui/ButtonShortcut.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/KeyboardNavigator.h"

namespace engine {

void ButtonShortcut::onFrame() {
  Button* target = button.get();
  if (!target || !Input::exists()) return;
  const Input& input = Input::current();
  if (std::none_of(keys.begin(), keys.end(), [&input](KeyCode key) { return input.getKeyDown(key); })) return;
  if (KeyboardNavigator::canReach(*target)) KeyboardNavigator::press(*target);
}

}  // namespace engine
