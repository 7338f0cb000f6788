#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// Where a screen element sits in its parent, in canvas units: its anchors (min = max: one point of the
// parent), its pivot, its position from the anchors and its size (with stretched anchors, what it adds
// to the stretch).
struct Placement {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position{};
  Vector2 size{};

  // Anchored at one point of the parent.
  static constexpr Placement at(Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    return {anchor, anchor, pivot, position, size};
  }
  // Stretched over the whole parent, grown by `size` (negative to leave a margin) and moved by `position`.
  static constexpr Placement fill(Vector2 size = {}, Vector2 position = {}) {
    return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, position, size};
  }
};

}  // namespace engine
