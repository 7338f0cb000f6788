#pragma once

#include "engine/app/Runtime.h"
#include "engine/core/World.h"

namespace testing_support {

// A headless runtime for tests: a virtual clock that advances a fixed real time per frame.
class TestWorld {
 public:
  explicit TestWorld(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}

  engine::World& world() { return runtime_.world(); }
  engine::Runtime& runtime() { return runtime_; }
  engine::Time& time() { return runtime_.world().time(); }
  engine::GameObject& create(std::string name = "GameObject") { return world().createObject(std::move(name)); }

  void setFrameSeconds(double seconds) { frameSeconds_ = seconds; }
  // Runs `frames` frames.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime_.runFrame(frameSeconds_);
  }
  // Runs frames until `seconds` more of real time have passed on the virtual clock.
  void stepRealSeconds(double seconds) {
    const double end = time().realTimeSinceStartup() + seconds - 1e-9;
    while (time().realTimeSinceStartup() < end) step();
  }

 private:
  engine::Runtime runtime_;
  double frameSeconds_;
};

}  // namespace testing_support
