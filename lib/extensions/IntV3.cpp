/*
 * Builds, prints and compares whole-number triples, and visits the points of a box.
 */
#include "lib/extensions/IntV3.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Mathf.h"

namespace lib {

namespace {
int signOf(int v) {
  return (v > 0) - (v < 0);
}
}  // namespace

IntV3::IntV3(float xIn, float yIn, float zIn)
    : x(engine::mathf::roundToInt(xIn)),
      y(engine::mathf::roundToInt(yIn)),
      z(engine::mathf::roundToInt(zIn)) {}

IntV3::IntV3(engine::Vector3 v) : IntV3(v.x, v.y, v.z) {}

std::string IntV3::ToString() const {
  return fmt::format("({},{},{})", x, y, z);
}

bool IntV3::Within(IntV3 range) const {
  // The upper bound is exclusive: a range of 3 admits 0 to 2, and a range of zero or less admits
  // nothing.
  return x >= 0 && y >= 0 && z >= 0 && x < range.x && y < range.y && z < range.z;
}

bool IntV3::OrthogonalTo(IntV3 o) const {
  const int equal = (x == o.x) + (y == o.y) + (z == o.z);
  return equal >= 2;
}

int IntV3::sqrMagnitude() const {
  return std::abs(x) + std::abs(y) + std::abs(z);
}

IntV3 IntV3::normalized() const {
  return {signOf(x), signOf(y), signOf(z)};
}

void IntV3::ForEachInCube(IntV3 origin, IntV3 size, const std::function<void(IntV3)>& fn) {
  for (int axis = 0; axis < 3; ++axis) {
    int& start = axis == 0 ? origin.x : (axis == 1 ? origin.y : origin.z);
    int& extent = axis == 0 ? size.x : (axis == 1 ? size.y : size.z);
    // A negative extent is turned round: start 5 with extent -2 becomes start 3 with extent 2,
    // covering 3, 4 and 5.
    if (extent < 0) {
      start += extent;
      extent = -extent;
    }
  }
  // Both ends are included, so size (1,1,1) makes 8 calls and size zero makes one, at the origin.
  for (int i = 0; i <= size.x; ++i) {
    for (int j = 0; j <= size.y; ++j) {
      for (int k = 0; k <= size.z; ++k) fn({origin.x + i, origin.y + j, origin.z + k});
    }
  }
}

}  // namespace lib
