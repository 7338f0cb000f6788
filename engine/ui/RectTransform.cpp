/*
 * Works out where an element lands, first as a rectangle from its anchors and offsets inside the
 * parent, then as a map to pixels that gathers the scale and turn of each level. The compute
 * methods walk the parents afresh on each call, while screenRect reads the placement last stored.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::setOffsetMin(Vector2 offset) {
  // Read before either field is written, since it depends on both. With pivot 0.5, position 0 and
  // size 100 the far corner is at 50; an offset of -70 gives size 120 and position -10, and the
  // corner stays at 50.
  const Vector2 max = offsetMax();
  const Vector2 size = max - offset;
  assignNoted(sizeDelta_, size);
  assignNoted(anchoredPosition_, offset + Vector2::scale(size, pivot_));
}

void RectTransform::setOffsetMax(Vector2 offset) {
  const Vector2 min = offsetMin();
  const Vector2 size = offset - min;
  assignNoted(sizeDelta_, size);
  assignNoted(anchoredPosition_, min + Vector2::scale(size, pivot_));
}

Rect RectTransform::rectIn(const Rect& parent) const {
  // A parent 400 wide from 0, anchors at 0.25 and 0.75 and offsets of -10 and 10 give 90 to 310.
  const Vector2 min = parent.position() + Vector2::scale(parent.size(), anchorMin_) + offsetMin();
  const Vector2 max = parent.position() + Vector2::scale(parent.size(), anchorMax_) + offsetMax();
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

RectTransform::Placement RectTransform::placeIn(const Placement& parent) const {
  Placement placed{parent.toScreen, rectIn(parent.rect)};
  const Vector3 scale = transform().localScale();
  // Most elements are never turned; reading angles back from the rotation costs more than all the rest
  // of their layout, every frame.
  const bool unturned = transform().localRotation() == Quaternion::identity();
  const float turn = unturned ? 0.0f : transform().localEulerAngles().z;
  if (scale.x != 1.0f || scale.y != 1.0f || turn != 0.0f) {
    const Vector2 pivotPoint = placed.rect.position() + Vector2::scale(placed.rect.size(), pivot_);
    // Scale and turn go into the map, applied before the parent's own, and the rectangle stays
    // upright in layout space. Children start from this map, so they turn and grow with the
    // element.
    placed.toScreen = parent.toScreen * Affine2::about(pivotPoint, {scale.x, scale.y}, turn);
  }
  return placed;
}

RectTransform::Placement RectTransform::computePlacement(Vector2 screenSize) const {
  // The chain from the canvas (or the top) down to this element; plain objects pass their parent's
  // placement through.
  std::vector<const GameObject*> chain;
  const Canvas* canvas = Canvas::rootOf(gameObject());
  for (const Transform* t = &transform(); t; t = t->parent()) {
    chain.push_back(&t->gameObject());
    if (canvas && &t->gameObject() == &canvas->gameObject()) break;
  }
  std::reverse(chain.begin(), chain.end());
  Placement placed;
  if (canvas) {
    placed = {canvas->toScreen(screenSize),
              Rect(0, 0, canvas->sizeFor(screenSize).x, canvas->sizeFor(screenSize).y)};
  } else {
    placed = {Affine2{}, Rect(0, 0, screenSize.x, screenSize.y)};
  }
  for (const GameObject* object : chain) {
    // The canvas's own placement is the starting one, so its rect transform must not be applied
    // again.
    if (canvas && object == &canvas->gameObject()) continue;
    if (const RectTransform* rt = object->getComponent<RectTransform>()) placed = rt->placeIn(placed);
  }
  return placed;
}

Rect RectTransform::computeScreenRect(Vector2 screenSize) const {
  return bounds(computePlacement(screenSize));
}

Rect RectTransform::screenRect() const {
  return bounds(placement_);
}

Rect RectTransform::bounds(const Placement& placement) {
  const Rect& r = placement.rect;
  // All four corners are needed because a turn can make any of them the outermost: a 100 by 100
  // square turned 45 degrees has bounds about 141 wide.
  const Vector2 corners[4] = {
      placement.toScreen.apply({r.xMin(), r.yMin()}), placement.toScreen.apply({r.xMax(), r.yMin()}),
      placement.toScreen.apply({r.xMax(), r.yMax()}), placement.toScreen.apply({r.xMin(), r.yMax()})};
  Vector2 lo = corners[0];
  Vector2 hi = corners[0];
  for (const Vector2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
