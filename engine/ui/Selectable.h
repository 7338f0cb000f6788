#pragma once

#include <set>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// The base of the controls a pointer works: interactable or not, and a look per state shown by
// tinting a target graphic (the graphic on the same object unless another is set).
class Selectable : public Behaviour, public PointerHandler {
 public:
  // What the control shows.
  enum class State { Normal, Highlighted, Pressed, Disabled };

  Selectable() = default;
  // A copy starts untouched by any pointer.
  Selectable(const Selectable& other);

  // A control that is not interactable shows Disabled and ignores pointers (it still blocks them).
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  const ColorBlock& colors() const { return colors_; }
  void setColors(const ColorBlock& colors) { colors_ = colors; }
  // The graphic tinted to show the state.
  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }

  State state() const;
  // True while active, enabled and interactable.
  bool isInteractable() const { return interactable_ && isActiveAndEnabled(); }

  // Driver side: shows the state on the target graphic (and, in controls, their value); the screen
  // interface calls it every frame before it draws.
  virtual void refreshLook();

  void onPointerEnter(const PointerEventData& event) override;
  void onPointerExit(const PointerEventData& event) override;
  void onPointerDown(const PointerEventData& event) override;
  void onPointerUp(const PointerEventData& event) override;
  void onDisable() override;

 private:
  bool interactable_ = true;
  ColorBlock colors_;
  Ref<Graphic> targetGraphic_;
  // The pointers over the control and those pressing it.
  std::set<int> inside_;
  std::set<int> pressing_;
};

}  // namespace engine
