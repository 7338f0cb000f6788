#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace cricket {

// Shows how fast its object moves, in metres per second, on the screen beside it.
class ShowSpeed final : public engine::Behaviour {
 public:
  static constexpr float kLabelWidth = 120.0f;
  static constexpr float kLabelHeight = 25.0f;

  float speed() const { return speed_; }

  void onStart() override;
  void onFrame() override;
  void onOverlay(engine::Overlay& overlay) override;

 private:
  engine::Vector3 lastPosition_;
  float speed_ = 0.0f;
};

}  // namespace cricket
