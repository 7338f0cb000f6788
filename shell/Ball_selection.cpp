/*
 * Gives the selected ball the spin by switching the ObjectRotation components on the display
 * balls; unset references are skipped.
 */
#include "shell/Ball_selection.h"

#include "shell/ObjectRotation.h"

namespace shell {

void Ball_selection::reflect(engine::TypeBuilder<Ball_selection>& t) {
  t.base<engine::Behaviour>().operation("Selected", &Ball_selection::Selected);
}

void Ball_selection::Selected() {
  for (const engine::Ref<engine::GameObject>& ball : all) {
    if (ball) setSpinning(*ball, false);
  }
  // This runs after the loop because my may also be in all, and would otherwise be stopped again.
  if (my) setSpinning(*my, true);
}

int Ball_selection::setSpinning(engine::GameObject& ball, bool spinning) {
  int found = 0;
  for (ObjectRotation* spinner : ball.getComponents<ObjectRotation>()) {
    spinner->setEnabled(spinning);
    ++found;
  }
  return found;
}

}  // namespace shell
