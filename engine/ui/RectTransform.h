#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Affine2.h"

namespace engine {

// Places a screen element inside its parent's rectangle, with the origin at the bottom-left. Anchors
// are fractions of the parent's rectangle (min and max equal: a point, so the element keeps its size;
// apart: an edge-to-edge stretch); the offsets say where the corners lie from the anchors, in canvas
// units. Equivalently the pivot (a fraction of the element's own rectangle) sits `anchoredPosition` from
// the anchor point, and `sizeDelta` is how much larger the element is than the anchors' span.
// It sits next to the object's Transform: the parent is the Transform's parent, and the Transform's
// local scale and z rotation scale and turn the element about its pivot; its position is not used.
class RectTransform final : public Component {
 public:
  // Where an element ended up: its rectangle in its layout space and the map from there to pixels.
  struct Placement {
    Affine2 toScreen;
    Rect rect;
  };

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vector2 anchor) { assignNoted(anchorMin_, anchor); }
  void setAnchorMax(Vector2 anchor) { assignNoted(anchorMax_, anchor); }
  // Both anchors at once.
  void setAnchors(Vector2 min, Vector2 max) {
    assignNoted(anchorMin_, min);
    assignNoted(anchorMax_, max);
  }
  void setPivot(Vector2 pivot) { assignNoted(pivot_, pivot); }
  void setAnchoredPosition(Vector2 position) { assignNoted(anchoredPosition_, position); }
  void setSizeDelta(Vector2 size) { assignNoted(sizeDelta_, size); }

  // The bottom-left corner's offset from the lower-left anchor.
  Vector2 offsetMin() const { return anchoredPosition_ - Vector2::scale(sizeDelta_, pivot_); }
  // The top-right corner's offset from the upper-right anchor.
  Vector2 offsetMax() const {
    return anchoredPosition_ + Vector2::scale(sizeDelta_, Vector2::one() - pivot_);
  }
  // Moves the bottom-left corner, keeping the top-right one.
  void setOffsetMin(Vector2 offset);
  // Moves the top-right corner, keeping the bottom-left one.
  void setOffsetMax(Vector2 offset);

  // The rectangle this element takes inside a parent rectangle, in the parent's units.
  Rect rectIn(const Rect& parent) const;
  // Where this element lands inside a parent placed at `parent`.
  Placement placeIn(const Placement& parent) const;

  // Where the element lands on a screen of this size, laid out now through its canvas and every parent:
  // the bounds in pixels. A rect transform outside any canvas is laid out against the whole screen.
  Rect computeScreenRect(Vector2 screenSize) const;
  Placement computePlacement(Vector2 screenSize) const;

  // The placement from the screen interface's last layout (at pointer routing or drawing).
  const Placement& placement() const { return placement_; }
  // The bounds in pixels from the last layout.
  Rect screenRect() const;
  // A screen point in the element's layout space, by the last layout; compare with placement().rect.
  Vector2 screenToLocal(Vector2 screenPoint) const {
    return placement_.toScreen.inverse().apply(screenPoint);
  }
  // True when the screen point falls inside the element's rectangle, as last laid out.
  bool containsScreenPoint(Vector2 screenPoint) const {
    return placement_.toScreen.invertible() && placement_.rect.contains(screenToLocal(screenPoint));
  }

  // Driver side: records the placement a layout gave this element.
  void setPlacement(const Placement& placement) { placement_ = placement; }

  // The bounds in pixels of a rectangle mapped to the screen.
  static Rect bounds(const Placement& placement);

 private:
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100.0f, 100.0f};
  Placement placement_;
};

}  // namespace engine
