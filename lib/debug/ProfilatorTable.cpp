#include "lib/debug/ProfilatorTable.h"

#include <optional>

#include "engine/input/Input.h"
#include "lib/debug/Profilator.h"

namespace lib {

void ProfilatorTable::onOverlay(engine::Overlay& overlay) {
  const engine::Input& input = engine::Input::current();
  std::optional<engine::Vector2> clickAt;
  // The overlay's pixels are the window's, both from the bottom-left.
  if (input.getMouseButtonDown(0)) clickAt = input.mousePosition();
  Profilator::ShowAll(overlay, clickAt);
}

}  // namespace lib
