/*
 * Records which pointers are over the control and which press it, and works the look out from
 * those two sets when asked. Pointer events change only the sets; the tint follows at the next
 * refreshLook.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace engine {

Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      PointerHandler(other),
      interactable_(other.interactable_),
      colors_(other.colors_),
      targetGraphic_(other.targetGraphic_) {}

Graphic* Selectable::targetGraphic() const {
  if (Graphic* set = targetGraphic_.get()) return set;
  return getComponent<Graphic>();
}

Selectable::State Selectable::state() const {
  if (!interactable_) return State::Disabled;
  // Pressed needs one pointer in both sets. If the only finger presses and slides off, the look
  // drops to Normal; sliding back on makes it Pressed again.
  for (int pointer : pressing_) {
    if (inside_.contains(pointer)) return State::Pressed;
  }
  return inside_.empty() ? State::Normal : State::Highlighted;
}

void Selectable::refreshLook() {
  Graphic* graphic = targetGraphic();
  if (!graphic) return;
  Color tint = colors_.normalColor;
  switch (state()) {
    case State::Normal:
      break;
    case State::Highlighted:
      tint = colors_.highlightedColor;
      break;
    case State::Pressed:
      tint = colors_.pressedColor;
      break;
    case State::Disabled:
      tint = colors_.disabledColor;
      break;
  }
  graphic->setStateTint(tint * colors_.colorMultiplier);
}

void Selectable::onPointerEnter(const PointerEventData& event) {
  inside_.insert(event.pointerId);
}

void Selectable::onPointerExit(const PointerEventData& event) {
  inside_.erase(event.pointerId);
}

void Selectable::onPointerDown(const PointerEventData& event) {
  if (isInteractable()) pressing_.insert(event.pointerId);
}

void Selectable::onPointerUp(const PointerEventData& event) {
  // Erased even when not interactable, since the control may have been turned off during the
  // press.
  pressing_.erase(event.pointerId);
}

void Selectable::onDisable() {
  inside_.clear();
  pressing_.clear();
  // UiSystem refreshes active controls alone, so without this the last tint would stay on the
  // graphic.
  if (Graphic* graphic = targetGraphic()) graphic->setStateTint(Color::white());
}

}  // namespace engine
