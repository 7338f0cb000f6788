#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Sums of decimal steps drift below the exact value (ten steps of 0.1 make 0.99999999999999989).
constexpr double kTimeTolerance = 1e-9;
}  // namespace

void Time::beginFrame(double realSeconds) {
  realSeconds = std::max(0.0, realSeconds);
  realTime_ += realSeconds;
  unscaledDeltaTime_ = static_cast<float>(std::min<double>(realSeconds, maximumDeltaTime_));
  deltaTime_ = unscaledDeltaTime_ * effectiveTimeScale();
  time_ += deltaTime_;
  fixedStepsThisFrame_ = 0;
  ++frameCount_;
}

bool Time::enterNextFixedStep() {
  inFixedStep_ = false;
  if (fixedTime_ + fixedDeltaTime_ > time_ + kTimeTolerance) return false;
  if (fixedStepsThisFrame_ >= maximumFixedStepsPerFrame_) {
    // Whole steps only, so the fixed steps keep their phase against game time.
    const double owed = std::floor((time_ + kTimeTolerance - fixedTime_) / fixedDeltaTime_);
    fixedTime_ += owed * fixedDeltaTime_;
    if (!backlogDropReported_) {
      backlogDropReported_ = true;
      log::warning("Game time ran " + std::to_string(static_cast<long long>(owed)) +
                   " fixed steps ahead of what a frame may run; the backlog is dropped (reported once)");
    }
    return false;
  }
  fixedTime_ += fixedDeltaTime_;
  ++fixedStepsThisFrame_;
  inFixedStep_ = true;
  return true;
}

bool Time::isPaused(PauseHolder holder) const {
  return holder == PauseHolder::Game ? pausedByGame_ : pausedByApplication_;
}

void Time::setPaused(bool paused, PauseHolder holder) {
  (holder == PauseHolder::Game ? pausedByGame_ : pausedByApplication_) = paused;
}

void Time::startScene() {
  // The fixed steps start in step with the scene's first frame, as they do when the game starts, so
  // a scene plays the same whatever ran before it.
  fixedTime_ = time_;
  timeScale_ = 1.0f;
  speedUp_ = 1.0f;
  pausedByGame_ = false;
}

}  // namespace engine
