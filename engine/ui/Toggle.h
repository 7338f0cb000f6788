#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch: a click flips it; its graphic (the check mark) shows while it is on.
class Toggle : public Selectable {
 public:
  bool isOn() const { return isOn_; }
  // Changes the state and raises onValueChanged when it changed.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on) { isOn_ = on; }
  // The graphic shown while on.
  Graphic* graphic() const { return graphic_.get(); }
  void setGraphic(Graphic* graphic) { graphic_ = graphic; }

  // Raised with the new state.
  Event<bool> onValueChanged;

  void onPointerClick(const PointerEventData& event) override;
  void refreshLook() override;

 private:
  bool isOn_ = false;
  Ref<Graphic> graphic_;
};

}  // namespace engine
