#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace football {

class Ball;
class CoreGame;

// The match camera, on the main camera's object beside the director: follows the ball, or the player
// holding it, from a fixed offset, easing its position and its look point. It moves only in open play
// and while the conceding keeper takes the ball after a goal, so restarts and celebrations hold still;
// at the human's throw-ins and corners it comes round to frame the taker and where the ball is to go.
class MyCamera final : public engine::Behaviour {
 public:
  // The camera never goes past this x, and stays within this z either side of the halfway line.
  static constexpr float kMaxX = 10.0f;
  static constexpr float kMaxAbsZ = 15.0f;
  // Fractions of the way covered each frame: the position, and the look point for a free or held ball.
  static constexpr float kPositionEase = 0.1f;
  static constexpr float kLookEaseFreeBall = 0.06f;
  static constexpr float kLookEaseHeldBall = 0.03f;
  // At the human's corner the camera looks this far along the goal line from the corner spot towards
  // the corner area...
  static constexpr float kCornerLookTowardsArea = 0.4f;
  // ... from this far infield of that point and this high.
  static constexpr float kCornerCameraBack = 13.0f;
  static constexpr float kCornerCameraHeight = 11.0f;
  // At the human's throw-in it stands back from the point this far from the touchline towards the
  // middle of the pitch, and while he aims looks at the point this far infield of the thrower.
  static constexpr float kThrowInCameraTowardsMiddle = 0.4f;
  static constexpr float kThrowInLookInfield = 1.5f;

  MyCamera() = default;
  MyCamera(const MyCamera&) = default;

  engine::Ref<football::Ball> Ball;
  engine::Vector3 targetOffsetPos;

  void onCreate() override;
  void onLateFrame() override;

  // The point the camera looks at, eased from frame to frame.
  engine::Vector3 lookPoint() const { return oldTarget; }

 private:
  // Frames the throw-in or corner while the human takes one; false (and nothing done) otherwise.
  bool frameHumansRestart();

  engine::Ref<engine::Transform> target;
  engine::Vector3 oldPos;
  engine::Vector3 oldTarget;
  bool hasOwner = false;
  engine::Ref<CoreGame> coreGame;
};

}  // namespace football
