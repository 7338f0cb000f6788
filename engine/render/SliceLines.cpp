/*
 * Works out the four cutting lines along each axis, for the drawn rectangle and for the texture,
 * and hands out the cells between them. cut() fills the lines; cell() and textureCell() then take
 * the same column and row, so a drawn slice and its piece of texture match.
 */
#include "engine/render/SliceLines.h"

#include <algorithm>

namespace engine {

namespace {

// The lines from `from` to `to` with the two borders inside them, shrunk together to fit.
std::array<float, 4> fitLines(float from, float to, float lowBorder, float highBorder) {
  const float fit = std::min(1.0f, (to - from) / std::max(1e-6f, lowBorder + highBorder));
  return {from, from + lowBorder * fit, to - highBorder * fit, to};
}

}  // namespace

SliceLines SliceLines::cut(const Rect& target, const Borders& borders, const Rect& texture,
                           const Borders& textureBorders) {
  SliceLines lines;
  lines.xs = fitLines(target.xMin(), target.xMax(), borders.left, borders.right);
  lines.ys = fitLines(target.yMin(), target.yMax(), borders.bottom, borders.top);
  lines.us = {texture.xMin(), texture.xMin() + textureBorders.left, texture.xMax() - textureBorders.right,
              texture.xMax()};
  lines.vs = {texture.yMin(), texture.yMin() + textureBorders.bottom, texture.yMax() - textureBorders.top,
              texture.yMax()};
  return lines;
}

Rect SliceLines::cell(int column, int row) const {
  // Reads line column + 1 as well, so an index of 3 would run past the array.
  return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

Rect SliceLines::textureCell(int column, int row) const {
  return {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
}

}  // namespace engine
