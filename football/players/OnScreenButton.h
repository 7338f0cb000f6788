#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "football/players/FreshTouches.h"

namespace engine {
class Texture;
}  // namespace engine

namespace football {

class Ball;

// What the pass and shoot buttons share: a rectangle of the 800 x 600 design screen laid out on the real
// one, the touches that fall on it, and its picture drawn over the match, brighter while it is held.
class OnScreenButton : public engine::Behaviour {
 public:
  // Scene inputs.
  std::shared_ptr<engine::Texture> texture;
  engine::Rect pixelInset;           // on the 800 x 600 design screen
  engine::Ref<football::Ball> ball;  // found by the tag "Ball" when unset

  // The button's rectangle on the screen now.
  engine::Rect screenRect() const { return screenRect_; }

  void onOverlay(engine::Overlay& overlay) override;

 protected:
  explicit OnScreenButton(engine::Rect inset) : pixelInset(inset) {}
  OnScreenButton(const OnScreenButton&) = default;

  void findBall();
  // Lays the button out for the screen of this frame and returns the match's touches on it; the button
  // counts as held while one of them stays down. Called once a frame.
  std::vector<engine::Touch> touchesOnButton();

 private:
  engine::Rect screenRect_;
  FreshTouches fresh_;
  bool held_ = false;
};

}  // namespace football
