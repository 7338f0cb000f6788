#pragma once

#include <array>

#include "engine/core/Rect.h"

namespace engine {

// The grid that cuts a rectangle into nine slices: four lines across and four up, on the drawn
// rectangle and on the texture, so the corners keep their size while the edges and the middle take the
// rest. Screen images and meshes both draw their nine-slices from it.
struct SliceLines {
  // Lengths of the four borders, each side's own unit.
  struct Borders {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
  };

  // The lines on the drawn rectangle: left edge, inner left, inner right, right edge; likewise upward.
  std::array<float, 4> xs{};
  std::array<float, 4> ys{};
  // The matching texture coordinates.
  std::array<float, 4> us{};
  std::array<float, 4> vs{};

  // `borders` in the units of `target`, `textureBorders` in texture coordinates. Borders longer
  // together than the rectangle shrink in proportion, so opposite corners meet but never fold over;
  // the texture keeps showing the whole corner.
  static SliceLines cut(const Rect& target, const Borders& borders, const Rect& texture,
                        const Borders& textureBorders);

  // Slice (column, row), each 0..2 from the bottom-left, on the drawn rectangle and on the texture.
  Rect cell(int column, int row) const;
  Rect textureCell(int column, int row) const;
};

}  // namespace engine
