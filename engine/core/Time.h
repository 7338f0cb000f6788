#pragma once

#include "engine/core/PauseHolder.h"

namespace engine {

// The clocks of a run: game time (scaled), real time, frame and fixed-step counts.
//
// The time scale is the game's to write: a pass slows the match, a kick sets it back to 1. A pause is
// the runtime's: while any holder holds it game time stands still whatever the game writes, and the
// scale last written applies again once every holder has let go.
class Time {
 public:
  // Game seconds since the run began; during a fixed step, the time of that step.
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  // Seconds of game time this frame took; during a fixed step, the fixed step.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  // Real seconds this frame took, capped by the largest frame time and unscaled.
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  // Real seconds since the run began, whatever the time scale.
  double realTimeSinceStartup() const { return realTime_; }
  double fixedTime() const { return fixedTime_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  // The scale the game last set; game time runs at it unless paused.
  float timeScale() const { return timeScale_; }
  // The scale game time runs at now: 0 while paused, else the time scale.
  float effectiveTimeScale() const { return isPaused() ? 0.0f : timeScale_; }
  bool isPaused() const { return pausedByGame_ || pausedByApplication_; }
  bool isPaused(PauseHolder holder) const;
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  long long frameCount() const { return frameCount_; }
  // Frames per second the driver aims for; headless runs step their virtual clock by its inverse.
  int targetFrameRate() const { return targetFrameRate_; }
  bool inFixedStep() const { return inFixedStep_; }

  void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  void setFixedDeltaTime(float step) { fixedDeltaTime_ = step > 1e-5f ? step : 1e-5f; }
  void setMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  // Holds or lets go of the pause for one holder.
  void setPaused(bool paused, PauseHolder holder = PauseHolder::Game);
  // Fixed steps one frame may run at most; a longer backlog (a stall, a large time scale) is dropped,
  // or the steps would take longer than the frame and the next frame would owe more still.
  int maximumFixedStepsPerFrame() const { return maximumFixedStepsPerFrame_; }
  void setMaximumFixedStepsPerFrame(int steps) { maximumFixedStepsPerFrame_ = steps > 1 ? steps : 1; }

  // Driver side: a scene starts at time scale 1, without the game's pause.
  void startScene();

  // Driver side: starts a frame that took `realSeconds` of real time.
  void beginFrame(double realSeconds);
  // Driver side: true while a fixed step of game time is due, entering it.
  bool enterNextFixedStep();
  void leaveFixedStep() { inFixedStep_ = false; }

 private:
  double time_ = 0.0;
  double realTime_ = 0.0;
  double fixedTime_ = 0.0;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float fixedDeltaTime_ = 0.02f;
  float timeScale_ = 1.0f;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  long long frameCount_ = 0;
  int targetFrameRate_ = 60;
  // Enough for a whole largest frame at time scale 1 with the default fixed step.
  int maximumFixedStepsPerFrame_ = 20;
  int fixedStepsThisFrame_ = 0;
  bool backlogDropReported_ = false;
  bool inFixedStep_ = false;
  bool pausedByGame_ = false;
  bool pausedByApplication_ = false;
};

}  // namespace engine
