/*
 * Small calculations on vectors, rectangles, transforms and cameras. Vectors and rectangles come
 * in by value and the changed one is returned, so the caller's own stays as it was; the look
 * functions instead turn the transform they are given. The random functions draw from the engine's
 * shared generator and so advance its state for its other users.
 */
#include "lib/extensions/VectorExtensions.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace lib {

using engine::Vector2;
using engine::Vector3;

Vector2 WithX(Vector2 v, float x) {
  return {x, v.y};
}
Vector2 WithY(Vector2 v, float y) {
  return {v.x, y};
}
Vector3 WithX(Vector3 v, float x) {
  return {x, v.y, v.z};
}
Vector3 WithY(Vector3 v, float y) {
  return {v.x, y, v.z};
}
Vector3 WithZ(Vector3 v, float z) {
  return {v.x, v.y, z};
}
engine::Rect WithX(engine::Rect r, float x) {
  return {x, r.y, r.width, r.height};
}
engine::Rect WithY(engine::Rect r, float y) {
  return {r.x, y, r.width, r.height};
}
engine::Rect WithWidth(engine::Rect r, float width) {
  return {r.x, r.y, width, r.height};
}
engine::Rect WithHeight(engine::Rect r, float height) {
  return {r.x, r.y, r.width, height};
}

Vector2 SwapXY(Vector2 v) {
  return {v.y, v.x};
}
Vector3 SwapXY(Vector3 v) {
  return {v.y, v.x, v.z};
}
Vector3 SwapYZ(Vector3 v) {
  return {v.x, v.z, v.y};
}
Vector3 SwapXZ(Vector3 v) {
  return {v.z, v.y, v.x};
}

Vector3 Scaled(Vector3 v, Vector3 by) {
  return Vector3::scale(v, by);
}

Vector3 Rotate(Vector3 v, Vector3 euler) {
  return engine::Quaternion::euler(euler) * v;
}

Vector3 RandomEach(Vector3 v) {
  // The draws are made in the order x, y, z; another order would give different points from the
  // same generator state.
  engine::Random& random = engine::Random::global();
  const float x = random.range(-v.x, v.x);
  const float y = random.range(-v.y, v.y);
  return {x, y, random.range(-v.z, v.z)};
}

Vector3 RandomInteriorPoint(const engine::Bounds& box) {
  // The extents are half the box's size, so a centre x of 5 with an extent of 1 gives an x between
  // 4 and 6.
  return box.center + RandomEach(box.extents);
}

Vector3 MostSignificantAxis(Vector3 v) {
  const float x = std::fabs(v.x);
  const float y = std::fabs(v.y);
  const float z = std::fabs(v.z);
  // The comparisons are strict, so a tie goes to the later axis: (2, 2, 1) gives (0, 2, 0) and (3,
  // 1, 3) gives (0, 0, 3). The sign is kept.
  if (x > y && x > z) return {v.x, 0, 0};
  if (y > z) return {0, v.y, 0};
  return {0, 0, v.z};
}

float DistanceToLine(Vector3 p, Vector3 a, Vector3 b, float& t, Vector3& closest) {
  return DistanceToLinePrecalc(p, a, b - a, t, closest);
}

float DistanceToLinePrecalc(Vector3 p, Vector3 a, Vector3 a2b, float& t, Vector3& closest) {
  const float lengthSquared = a2b.sqrMagnitude();
  // Dividing by a zero length would make every result NaN.
  t = lengthSquared > 0.0f ? Vector3::dot(p - a, a2b) / lengthSquared : 0.0f;
  // For p = (3, 4, 0), a at the origin and a2b = (2, 0, 0), t is 6 / 4 = 1.5, the closest point is
  // (3, 0, 0), beyond b, and the distance is 4.
  closest = a + a2b * t;
  return (closest - p).magnitude();
}

Vector3 Multiop(const std::function<float(const std::vector<float>&)>& perComponent,
                const std::vector<Vector3>& input) {
  Vector3 result;
  // One buffer serves all three axes and is overwritten for each, so the callback must not keep a
  // reference to it. With empty input the callback still runs three times, on an empty list.
  std::vector<float> values(input.size());
  for (int axis = 0; axis < 3; ++axis) {
    for (std::size_t i = 0; i < input.size(); ++i) values[i] = input[i][axis];
    result[axis] = perComponent(values);
  }
  return result;
}

void LookRightAt(engine::Transform& transform, Vector3 dir) {
  // The extra turn stands on the left of the product, so it is applied after the current rotation.
  transform.setRotation(engine::Quaternion::fromToRotation(transform.right(), dir) * transform.rotation());
}

void LookUpAt(engine::Transform& transform, Vector3 dir) {
  transform.setRotation(engine::Quaternion::fromToRotation(transform.up(), dir) * transform.rotation());
}

std::string ToDetailString(Vector3 v) {
  using engine::text::defaultForm;
  return fmt::format("{}, {}, {}", defaultForm(v.x), defaultForm(v.y), defaultForm(v.z));
}

std::string ToPrettyString(Vector3 v, const std::string& name, int decimals) {
  // Negative counts become 0 because fmt refuses a negative precision.
  const int d = std::max(decimals, 0);
  const std::string values = fmt::format("({:.{}f}, {:.{}f}, {:.{}f})", v.x, d, v.y, d, v.z, d);
  return name.empty() ? values : fmt::format("{}={}", name, values);
}

float UnitHeight(const engine::Camera& camera) {
  // The orthographic size is half the visible height, so a size of 5 gives 10.
  return camera.orthographic() ? 2.0f * camera.orthographicSize() : 0.0f;
}

float UnitWidth(const engine::Camera& camera) {
  // Scales the height by the screen's aspect ratio: a height of 10 on a 200 by 100 screen gives
  // 20. A perspective camera gives 0 through the height.
  return UnitHeight(camera) * float(engine::Screen::width()) / float(engine::Screen::height());
}

}  // namespace lib
