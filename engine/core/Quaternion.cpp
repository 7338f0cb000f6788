/*
 * Builds rotations from angles, axes and directions, blends them, and turns them back into Euler
 * angles. The builders and blends normalise what they compute, and slerp expects unit inputs
 * because it reads their dot product as a cosine. Stepping towards a target measures the angle
 * first, then hands a fraction to slerp, which passes nearly equal rotations on to lerp. A
 * quaternion and its negation are the same rotation, so the blends flip one input where that
 * shortens the path.
 */
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quaternion Quaternion::euler(float pitchX, float yawY, float rollZ) {
  const Quaternion qx = angleAxis(pitchX, Vector3::right());
  const Quaternion qy = angleAxis(yawY, Vector3::up());
  const Quaternion qz = angleAxis(rollZ, Vector3::forward());
  // z first, then x, then y: the rightmost factor applies first.
  return qy * qx * qz;
}

// The axis may have any length; a zero axis gives identity. Half the angle is used because a
// quaternion acts on a vector twice: 90 degrees about up gives roughly (0, 0.707, 0, 0.707).
Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
  const Vector3 unit = axis.normalized();
  if (unit.sqrMagnitude() == 0.0f) return identity();
  const float half = degrees * mathf::kDeg2Rad * 0.5f;
  const float s = std::sin(half);
  return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  Vector3 r = Vector3::cross(up, f).normalized();
  if (r.sqrMagnitude() == 0.0f) {
    // Looking straight along `up`: any right axis will do, so pick one that is stable.
    r = Vector3::cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::forward(), f).normalized();
  }
  const Vector3 u = Vector3::cross(f, r);
  // Rotation matrix with columns r, u, f converted to a quaternion.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by four times one quaternion component, so the one picked must not be near
  // zero. Looking along -z with up +y gives a trace of -1, which would make w's divisor 0; m11 is
  // largest there, so s is 4 and q is (0, 1, 0, 0).
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  const float d = Vector3::dot(a, b);
  // For opposite directions the cross product and 1 + d both vanish, so a half turn about an axis
  // perpendicular to `a` is used; up replaces right when `a` lies along x.
  if (d < -0.999999f) {
    Vector3 axis = Vector3::cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::cross(Vector3::up(), a);
    return angleAxis(180.0f, axis);
  }
  const Vector3 c = Vector3::cross(a, b);
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
  t = mathf::clamp01(t);
  float cosine = dot(a, b);
  // Take the short way round.
  if (cosine < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  // Nearly equal inputs would divide by a sine close to 0. This also keeps a dot product rounded
  // above 1 away from acos.
  if (cosine > 0.9995f) return lerp(a, b, t);
  const float theta = std::acos(cosine);
  const float sinTheta = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / sinTheta;
  const float wb = std::sin(t * theta) / sinTheta;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
      .normalized();
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) {
  t = mathf::clamp01(t);
  if (dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
      .normalized();
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float between = angle(from, to);
  // Avoids dividing by 0. As angle() reports less than about 0.16 degrees as 0, the last bit of a
  // turn snaps to `to`. Rotations 90 degrees apart with a limit of 30 give t = 1/3.
  if (between == 0.0f) return to;
  return slerp(from, to, std::min(1.0f, maxDegrees / between));
}

float Quaternion::angle(Quaternion a, Quaternion b) {
  const float d = std::min(std::fabs(dot(a.normalized(), b.normalized())), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * mathf::kRad2Deg;
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of y * x * z: pitch from the rotated forward's height, then yaw and roll.
  const Quaternion q = normalized();
  const float sinPitch = 2.0f * (q.w * q.x - q.y * q.z);
  float pitch, yaw, roll;
  // Facing straight up or down, yaw and roll turn about the same line, so roll is set to 0 and yaw
  // carries both: euler(90, 30, 10) reads back as (90, 20, 0).
  if (std::fabs(sinPitch) > 0.99999f) {
    pitch = std::copysign(90.0f, sinPitch);
    yaw =
        std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * mathf::kRad2Deg;
    roll = 0.0f;
  } else {
    pitch = std::asin(sinPitch) * mathf::kRad2Deg;
    yaw = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * mathf::kRad2Deg;
    roll =
        std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * mathf::kRad2Deg;
  }
  auto wrap = [](float degrees) {
    const float wrapped = std::fmod(degrees + 360.0f, 360.0f);
    return wrapped >= 360.0f ? 0.0f : wrapped;
  };
  return {wrap(pitch), wrap(yaw), wrap(roll)};
}

}  // namespace engine
