#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

// Conversions between the runtime's math types and Bullet's. Both use the same axes and the same
// quaternion algebra, so values pass through unchanged: no handedness flip, no scaling.
namespace engine::internal {

inline btVector3 toBullet(Vector3 v) {
  return {v.x, v.y, v.z};
}
inline btQuaternion toBullet(Quaternion q) {
  return {q.x, q.y, q.z, q.w};
}
inline btTransform toBullet(Vector3 position, Quaternion rotation) {
  return btTransform(toBullet(rotation), toBullet(position));
}
inline Vector3 fromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline Quaternion fromBullet(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}

}  // namespace engine::internal
