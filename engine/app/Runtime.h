#pragma once

#include "engine/core/World.h"

namespace engine {

// The world and every subsystem, stepped frame by frame in the one frame order of the runtime.
class Runtime {
 public:
  Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  World& world() { return world_; }

  // Runs one frame that took `realSeconds` of real time.
  void runFrame(double realSeconds);

 private:
  World world_;
};

}  // namespace engine
