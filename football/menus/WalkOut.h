#pragma once

#include "engine/core/Behaviour.h"

namespace football {

// A player of the walk-out: walks ahead for a set distance, then stops and stands at rest.
class WalkOut final : public engine::Behaviour {
 public:
  static constexpr const char* kWalkClip = "walk";
  static constexpr const char* kRestClip = "rest";

  // Units per second, and how far to walk.
  float speed = 1.2f;
  float distance = 8.0f;
  // Seconds before setting off, so the line leaves one by one.
  float delay = 0.0f;

  bool arrived() const { return walked_ >= distance; }

  void onStart() override;
  void onFrame() override;

 private:
  float walked_ = 0.0f;
  float waited_ = 0.0f;
  bool walking_ = false;
};

}  // namespace football
