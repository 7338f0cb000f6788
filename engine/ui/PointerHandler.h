#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// A behaviour that also derives from this receives the pointer events of the screen interface that
// reach its object: those whose top-most raycast target is the object or a child of it with no nearer
// handler. Override only the events needed. A press that ends over the object it began on is a click;
// one dragged off and released elsewhere is not.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void onPointerEnter(const PointerEventData&) {}
  virtual void onPointerExit(const PointerEventData&) {}
  virtual void onPointerDown(const PointerEventData&) {}
  virtual void onPointerUp(const PointerEventData&) {}
  virtual void onPointerClick(const PointerEventData&) {}
  virtual void onBeginDrag(const PointerEventData&) {}
  virtual void onDrag(const PointerEventData&) {}
  virtual void onEndDrag(const PointerEventData&) {}

 protected:
  PointerHandler() = default;
  PointerHandler(const PointerHandler&) = default;
  PointerHandler& operator=(const PointerHandler&) = default;
};

}  // namespace engine
