/*
 * Builds the Bullet shape for a collider at a given scale, along with its volume and the radius of
 * a ball that fits inside. build() picks the builder from the collider's dynamic type. The
 * builders use absolute scale values, so a mirrored object gets the same shape, and they compute
 * volume from the clamped sizes, so a flattened collider still has some.
 */
#include "engine/physics/internal/ColliderShape.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine::internal {

namespace {

// Shapes never shrink below this, so a zero scale or size gives a tiny shape instead of a broken one.
constexpr float kSmallestSize = 1e-4f;
// Bullet's usual collision margin; thin boxes take a smaller one, since a box's margin lies inside it.
constexpr float kBoxMargin = 0.04f;

// Compares magnitudes: -3 and 2 give 3.
float largest(float a, float b) {
  return std::max(std::fabs(a), std::fabs(b));
}

ColliderShape sphere(const SphereCollider& collider, Vector3 scale) {
  // A ball cannot stretch along one axis, so radius 0.5 at scale (1, -3, 2) becomes 1.5 all round.
  const float radius =
      std::max(kSmallestSize, collider.radius() * largest(largest(scale.x, scale.y), scale.z));
  return {std::make_unique<btSphereShape>(radius), 4.0f / 3.0f * mathf::kPi * radius * radius * radius,
          radius};
}

ColliderShape box(const BoxCollider& collider, Vector3 scale) {
  const Vector3 size = collider.size();
  const btVector3 half(std::max(kSmallestSize, std::fabs(size.x * scale.x) * 0.5f),
                       std::max(kSmallestSize, std::fabs(size.y * scale.y) * 0.5f),
                       std::max(kSmallestSize, std::fabs(size.z * scale.z) * 0.5f));
  const float smallestHalf = std::min({half.x(), half.y(), half.z()});
  auto shape = std::make_unique<btBoxShape>(half);
  // At most half the smallest half extent, so the margin always leaves a core: a half extent of
  // 0.02 gets 0.01, while 0.5 gets the full 0.04.
  shape->setMargin(std::min(kBoxMargin, smallestHalf * 0.5f));
  return {std::move(shape), 8.0f * half.x() * half.y() * half.z(), smallestHalf};
}

ColliderShape capsule(const CapsuleCollider& collider, Vector3 scale) {
  // Scale along the capsule's axis stretches its height; the larger of the other two scales its
  // radius, which keeps the section round.
  float axial = 1.0f;
  float radial = 1.0f;
  switch (collider.direction()) {
    case CapsuleCollider::Axis::X:
      axial = std::fabs(scale.x);
      radial = largest(scale.y, scale.z);
      break;
    case CapsuleCollider::Axis::Y:
      axial = std::fabs(scale.y);
      radial = largest(scale.x, scale.z);
      break;
    case CapsuleCollider::Axis::Z:
      axial = std::fabs(scale.z);
      radial = largest(scale.x, scale.y);
      break;
  }
  // Clamped before the straight part is derived from it. At unit scale, height 2 and radius 0.5
  // leave 1 straight; height 0.5 leaves 0, a ball 1 tall.
  const float radius = std::max(kSmallestSize, collider.radius() * radial);
  // Bullet measures the straight part only; our height counts both caps.
  const float straight = std::max(0.0f, collider.height() * axial - 2.0f * radius);
  std::unique_ptr<btCollisionShape> shape;
  switch (collider.direction()) {
    case CapsuleCollider::Axis::X:
      shape = std::make_unique<btCapsuleShapeX>(radius, straight);
      break;
    case CapsuleCollider::Axis::Y:
      shape = std::make_unique<btCapsuleShape>(radius, straight);
      break;
    case CapsuleCollider::Axis::Z:
      shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
      break;
  }
  // A cylinder plus two half balls: radius 0.5 and straight 1 give about 1.31.
  const float volume = mathf::kPi * radius * radius * (straight + 4.0f / 3.0f * radius);
  return {std::move(shape), volume, radius};
}

}  // namespace

ColliderShape ColliderShape::build(const Collider& collider, Vector3 scale) {
  if (const auto* s = dynamic_cast<const SphereCollider*>(&collider)) return sphere(*s, scale);
  if (const auto* b = dynamic_cast<const BoxCollider*>(&collider)) return box(*b, scale);
  if (const auto* c = dynamic_cast<const CapsuleCollider*>(&collider)) return capsule(*c, scale);
  // Stops debug builds; with asserts off, the caller gets an empty result.
  assert(false && "a collider type the physics cannot build");
  return {};
}

}  // namespace engine::internal
