#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
// Sums of decimal steps drift below the exact value (ten steps of 0.1 make 0.99999999999999989).
constexpr double kTimeTolerance = 1e-9;
}  // namespace

void Time::beginFrame(double realSeconds) {
  realSeconds = std::max(0.0, realSeconds);
  realTime_ += realSeconds;
  unscaledDeltaTime_ = static_cast<float>(std::min<double>(realSeconds, maximumDeltaTime_));
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  time_ += deltaTime_;
  ++frameCount_;
}

bool Time::enterNextFixedStep() {
  if (fixedTime_ + fixedDeltaTime_ > time_ + kTimeTolerance) {
    inFixedStep_ = false;
    return false;
  }
  fixedTime_ += fixedDeltaTime_;
  inFixedStep_ = true;
  return true;
}

}  // namespace engine
