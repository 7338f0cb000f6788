/*
 * Eases a value toward a target like a damped spring, using a polynomial in place of the
 * exponential decay. The caller keeps velocity between calls, one variable per value being
 * smoothed.
 */
#include "engine/core/Mathf.h"

namespace engine::mathf {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  // Limits the distance to the target, and so the speed: with maxSpeed 10 and smoothTime 0.5, a
  // gap of 20 is treated as 5.
  const float change = clamp(current - target, -maxChange, maxChange);
  const float clampedTarget = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = clampedTarget + (change + temp) * decay;
  // Never overshoot the original target.
  if ((target - current > 0.0f) == (result > target)) {
    result = target;
    velocity = (result - target) / deltaTime;
  }
  return result;
}

}  // namespace engine::mathf
