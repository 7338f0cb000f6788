/*
 * Works by toggling enabled flags on the display balls' spinner components, matched by type name,
 * first off for the whole list and then on for this item's own ball.
 */
#include "football/players/Ball_selection.h"

namespace football {

void Ball_selection::reflect(engine::TypeBuilder<Ball_selection>& t) {
  t.base<engine::Behaviour>().operation("Selected", &Ball_selection::Selected);
}

void Ball_selection::Selected() {
  for (const engine::Ref<engine::GameObject>& ball : all) {
    if (ball) setSpinning(*ball, false);
  }
  // This ball may also be in `all`, so enabling it before the loop would be undone.
  if (my) setSpinning(*my, true);
}

int Ball_selection::setSpinning(engine::GameObject& ball, bool spinning) {
  int found = 0;
  for (const auto& component : ball.components()) {
    auto* behaviour = dynamic_cast<engine::Behaviour*>(component.get());
    if (!behaviour || component->isDestroyed() || component->typeInfo().name() != kSpinnerType) continue;
    behaviour->setEnabled(spinning);
    ++found;
  }
  return found;
}

}  // namespace football
