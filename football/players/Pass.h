#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace engine {
class Texture;
}  // namespace engine

namespace football {

class Ball;

// The on-screen pass button. The match stands still (time scale almost 0) from the first frame until
// the player first uses a control; a touch that begins on the button presses pass on the ball.
class Pass : public engine::Behaviour {
 public:
  // The time scale the match waits at until the first control is used.
  static constexpr float kFrozenTimeScale = 0.000001f;

  // False until the player first uses a control; passes get slow motion only after it.
  static inline bool firstpass = false;

  Pass() = default;
  Pass(const Pass&) = default;

  // Scene inputs.
  std::shared_ptr<engine::Texture> texture;
  engine::Rect pixelInset{680.0f, 40.0f, 90.0f, 90.0f};  // on the 800 x 600 design screen
  engine::Ref<football::Ball> ball;                      // found by the tag "Ball" when unset

  // The button's rectangle on the screen now.
  engine::Rect screenRect() const { return screenRect_; }

  void onStart() override;
  void onFrame() override;
  void onOverlay(engine::Overlay& overlay) override;

 private:
  engine::Rect screenRect_;
  bool held_ = false;
};

}  // namespace football
