/*
 * Measures angles between vectors and turns or blends 3D vectors by angle. Both angle() functions
 * share angleFromCosine(), and slerp() works through rotateTowards(), which measures with angle()
 * and converts its degrees to radians.
 */
#include <algorithm>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

namespace {

float angleFromCosine(float dot, float lengths) {
  // Vectors of nearly no length have no direction, so the angle counts as 0 instead of dividing by
  // zero.
  if (lengths < 1e-15f) return 0.0f;
  // Rounding can push the quotient just past 1, where acos would return NaN.
  return std::acos(std::clamp(dot / lengths, -1.0f, 1.0f)) * mathf::kRad2Deg;
}

}  // namespace

float Vector2::angle(Vector2 from, Vector2 to) {
  return angleFromCosine(dot(from, to), std::sqrt(from.sqrMagnitude() * to.sqrMagnitude()));
}

float Vector3::angle(Vector3 from, Vector3 to) {
  return angleFromCosine(dot(from, to), std::sqrt(from.sqrMagnitude() * to.sqrMagnitude()));
}

float Vector3::signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  const float unsignedAngle = angle(from, to);
  // From forward (0,0,1) to right (1,0,0) around up gives +90, the reverse -90; a dot product of
  // zero counts as positive.
  return dot(axis, cross(from, to)) < 0.0f ? -unsignedAngle : unsignedAngle;
}

Vector3 Vector3::rotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitude) {
  const float currentLength = current.magnitude();
  const float targetLength = target.magnitude();
  const float length = mathf::moveTowards(currentLength, targetLength, maxMagnitude);
  if (currentLength < mathf::kEpsilon || targetLength < mathf::kEpsilon) {
    // Without two directions there is nothing to turn, so this moves in a straight line.
    return moveTowards(current, target, maxMagnitude);
  }
  const float between = angle(current, target) * mathf::kDeg2Rad;
  const float turn = std::min(between, maxRadians);
  if (between < 1e-6f) return target.normalized() * length;
  Vector3 axis = cross(current, target).normalized();
  if (axis.sqrMagnitude() < 0.5f) axis = cross(current, std::fabs(current.y) < 0.9f ? up() : right()).normalized();
  return Quaternion::angleAxis(turn * mathf::kRad2Deg, axis) * current.normalized() * length;
}

Vector3 Vector3::slerp(Vector3 a, Vector3 b, float t) {
  t = mathf::clamp01(t);
  const float lengthA = a.magnitude();
  const float lengthB = b.magnitude();
  const float length = mathf::lerpUnclamped(lengthA, lengthB, t);
  const float between = angle(a, b) * mathf::kDeg2Rad;
  // A length change of 0 leaves only the turn: for vectors 90 degrees apart, t = 0.25 turns 22.5
  // degrees, and the separately blended length then replaces that of a.
  return rotateTowards(a, b, between * t, 0.0f).normalized() * length;
}

Vector3 Vector3::smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime) {
  return {mathf::smoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
          mathf::smoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
          mathf::smoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

}  // namespace engine
