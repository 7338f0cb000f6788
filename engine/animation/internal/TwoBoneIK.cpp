/*
 * Solves the limb in two steps: the middle joint is bent to set the distance from the upper joint
 * to the end, then the upper joint swings the limb toward the target. The order matters because
 * the swing keeps that distance.
 */
#include "engine/animation/internal/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

namespace engine {

void solveTwoBoneIK(Transform& upper, Transform& middle, Transform& end, Vector3 target) {
  const Vector3 s = upper.position();
  const Vector3 e = middle.position();
  const Vector3 h = end.position();
  const float a = Vector3::distance(s, e);
  const float b = Vector3::distance(e, h);
  // A bone without length has no direction and would make the division below fail.
  if (a < mathf::kEpsilon || b < mathf::kEpsilon) return;

  // Bend the middle joint until the limb spans the distance to the target.
  const float margin = 1e-4f * (a + b);
  // The margin keeps the limb just short of fully straight or fully folded, so a bend plane
  // remains: two bones of length 1 reach from 0.0002 to 1.9998.
  const float reach = std::clamp(Vector3::distance(s, target), std::fabs(a - b) + margin, a + b - margin);
  // The law of cosines gives the inner angle at the middle joint: bones of 3 and 4 with a reach of
  // 5 need 90 degrees.
  const float wanted =
      std::acos(std::clamp((a * a + b * b - reach * reach) / (2.0f * a * b), -1.0f, 1.0f)) * mathf::kRad2Deg;
  const float now = Vector3::angle(s - e, h - e);
  Vector3 axis = Vector3::cross(e - s, h - e);
  const bool straight = axis.sqrMagnitude() < 1e-10f;
  if (straight) axis = upper.rotation() * Vector3::right();
  axis = axis.normalized();

  // The measured angle has no sign, so both turning directions are tried and the one that lands
  // nearer the wanted angle is taken.
  const Quaternion turnA = Quaternion::angleAxis(wanted - now, axis);
  const Quaternion turnB = Quaternion::angleAxis(now - wanted, axis);
  const Vector3 endA = e + turnA * (h - e);
  const Vector3 endB = e + turnB * (h - e);
  const float missA = std::fabs(Vector3::angle(s - e, endA - e) - wanted);
  const float missB = std::fabs(Vector3::angle(s - e, endB - e) - wanted);
  bool useA = missA <= missB;
  if (straight || std::fabs(missA - missB) < 1e-3f) {
    const Vector3 forward = upper.rotation() * Vector3::forward();
    useA = Vector3::dot(endA - e, forward) >= Vector3::dot(endB - e, forward);
  }
  middle.setRotation((useA ? turnA : turnB) * middle.rotation());

  // Then swing the whole limb so its end lies on the line to the target.
  const Vector3 bentEnd = end.position();
  upper.setRotation(Quaternion::fromToRotation(bentEnd - s, target - s) * upper.rotation());
}

}  // namespace engine
