#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace lib {
class AnimatedSprite;
}  // namespace lib

namespace cricket {

// On the bowler's figure: his run to the crease. His running clips run on the spot, so this carries him
// over the ground at their pace while they play, the run-up from his mark and then the first strides of
// the delivery, so that he lands on his delivery stride, where the ball leaves his hand, and his feet
// never slide. Between balls, while the match waits for a tap behind a card, he is back at his mark.
class BowlerRunIn final : public engine::Behaviour {
 public:
  engine::Ref<lib::AnimatedSprite> sprite;
  std::string runUpAnimation = "RunUp";
  std::string deliveryAnimation = "Pitch";
  // The way he runs and how fast (world units a second, the figure's scale included).
  engine::Vector3 direction{-1.0f, 0.0f, 0.0f};
  float speed = 0.0f;
  // How long the run-up plays before the delivery starts, and how long the delivery runs on before
  // the stride.
  float runUpSeconds = 0.0f;
  float deliveryRunSeconds = 0.0f;
  // Where his feet are as he lets go.
  engine::Vector3 stride;

  // Where his run starts.
  engine::Vector3 mark() const;

  void onStart() override;
  void onLateFrame() override;

 private:
  std::string clip_;
  double clipStarted_ = 0.0;
};

}  // namespace cricket
