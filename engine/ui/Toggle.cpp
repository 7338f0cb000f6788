/*
 * Flips the state on a click while interactable; the check mark follows at the next refreshLook,
 * not in the setter.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::setIsOn(bool on) {
  if (isOn_ == on) return;
  isOn_ = on;
  onValueChanged.raise(isOn_);
}

void Toggle::onPointerClick(const PointerEventData&) {
  if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::refreshLook() {
  if (Graphic* check = graphic_.get()) check->setShown(isOn_);
  Selectable::refreshLook();
}

}  // namespace engine
