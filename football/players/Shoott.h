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

// The on-screen shoot button: held, it presses shoot on the ball; released, it lets the shot go.
class Shoott : public engine::Behaviour {
 public:
  Shoott() = default;
  Shoott(const Shoott&) = default;

  // Scene inputs.
  std::shared_ptr<engine::Texture> texture;
  engine::Rect pixelInset{680.0f, 150.0f, 90.0f, 90.0f};  // on the 800 x 600 design screen
  engine::Ref<football::Ball> ball;                       // found by the tag "Ball" when unset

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
