#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "football/players/FreshTouches.h"

namespace engine {
class Texture;
}  // namespace engine

namespace football {

// The on-screen stick: a knob drawn on the left of the screen that follows the finger latched to it.
// `position` is the knob's offset from rest in [-1, 1] per axis, after the dead zone. Laid out on a
// design screen of 800 x 600 and scaled to the real one.
class Joystick_Script : public engine::Behaviour {
 public:
  Joystick_Script() = default;
  Joystick_Script(const Joystick_Script&) = default;

  // Scene inputs.
  std::shared_ptr<engine::Texture> texture;               // the knob
  std::shared_ptr<engine::Texture> background;            // the ring under the knob; optional
  engine::Rect pixelInset{20.0f, 20.0f, 120.0f, 120.0f};  // on the 800 x 600 design screen
  bool touchPad = false;
  engine::Rect touchZone;  // in touch-pad mode the area that catches touches, in screen pixels
  engine::Vector2 deadZone;
  bool normalize = false;
  bool fadeGUI = false;
  float tapTimeDelta = 0.3f;
  // The stick comes to where a finger lands anywhere on the left half, and goes home when it lifts.
  bool floating = false;

  // Read by the ball every frame.
  engine::Vector2 position;
  int tapCount = 0;

  // Lays the stick out again for the screen as it is now (done when created and when the screen changes).
  void layout();
  // Releases the finger held by this stick and puts the knob back.
  void resetJoystick();
  // Holds this finger (released if it was held by another stick).
  void latchedFinger(int fingerId);
  bool isFingerDown() const { return lastFingerId_ != -1; }
  // The knob's rectangle on the screen now.
  engine::Rect knobRect() const { return gui_; }
  // The knob's rest rectangle on the screen.
  engine::Rect defaultRect() const { return defaultRect_; }

  // A stick component after the dead zone: 0 below it; with `normalize` the rest rescaled to [0, 1].
  static float applyDeadZone(float value, float deadZone, bool normalize);
  // A design-screen rectangle on a real screen: x and sizes by width / 800, y by height / 600, square.
  static engine::Rect layoutRect(engine::Rect design, float screenWidth, float screenHeight);

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onOverlay(engine::Overlay& overlay) override;

 private:
  // Puts the knob's rest, and its travel round it, at this rectangle.
  void restAt(engine::Rect rest);

  std::vector<engine::Ref<Joystick_Script>> joysticks_;
  FreshTouches fresh_;
  engine::Rect homeRect_;
  engine::Rect defaultRect_;
  engine::Rect gui_;
  engine::Vector2 guiTouchOffset_;
  engine::Vector2 guiCenter_;
  engine::Vector2 guiBoundaryMin_;
  engine::Vector2 guiBoundaryMax_;
  engine::Vector2 fingerDownPosition_;
  int lastFingerId_ = -1;
  float tapTimeWindow_ = 0.0f;
  float laidOutWidth_ = 0.0f;
  float laidOutHeight_ = 0.0f;
};

}  // namespace football
