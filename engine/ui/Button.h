#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button: a click (press and release over it) raises onClick while it is interactable.
class Button : public Selectable {
 public:
  // The click list.
  Event<> onClick;

  void onPointerClick(const PointerEventData& event) override;
};

}  // namespace engine
