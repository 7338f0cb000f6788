#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace scenes::shootout {

// The keeping view of the shoot-out, from the back of the net toward each new spot, and the hint for the
// player's role of the turn. The camera director places the kicking view and the camera switch picks the
// view; this opens the swipe once the first view is in place.
class ShootOutViews final : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> back;
  // The hints for the player's two roles, each shown with its view.
  engine::Ref<engine::GameObject> kickingHint;
  engine::Ref<engine::GameObject> keepingHint;
  // The match's result: while it shows, no hint does, nor the computer shooter's level, whose keys would
  // fight the result's for the arrows.
  engine::Ref<engine::GameObject> resultPanel;
  engine::Ref<engine::GameObject> levelPanel;
  // The keeping view stands at the back of the net and looks this far from the goal toward the ball, at this
  // height.
  engine::Vector3 backPosition{0.0f, 1.95f, 2.05f};
  float backLookShare = 0.45f;
  float backLookHeight = 0.7f;
  // Seconds after the start before the first swipe counts.
  float openSwipeAfter = 0.5f;

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
  void onLateFrame() override;

 private:
  void follow();
  void showHint(bool kicking);
  engine::SubscriptionToken turnToken_ = 0;
  engine::SubscriptionToken controlToken_ = 0;
};

}  // namespace scenes::shootout
