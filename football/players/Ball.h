#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace engine {
class Input;
class Rigidbody;
}  // namespace engine

namespace football {

class CoreGame;
class Joystick_Script;

// The football: who possesses it, the human's controls read once per frame, the choice of the
// player the stick drives and of the computer's chaser, dribbling at the owner's feet and help for
// passes in flight. Free, it moves under physics; owned, it is drawn to the owner's feet each step.
class Ball : public engine::Behaviour {
 public:
  static void reflect(engine::TypeBuilder<Ball>& t);

  Ball() = default;
  Ball(const Ball&) = default;

  engine::Ref<engine::GameObject> owner;
  engine::Ref<engine::GameObject> inputPlayer;
  engine::Ref<engine::GameObject> lastInputPlayer;
  engine::Ref<engine::GameObject> lastCandidatePlayer;
  float timeToSelectAgain = 0.0f;
  float fHorizontal = 0.0f;
  float fVertical = 0.0f;
  bool bPassButton = false;
  bool bShootButton = false;
  bool pressiPhonePassButton = false;
  bool pressiPhoneShootButton = false;
  bool pressiPhoneShootButtonEnded = false;
  float timeShootButtonPressed = 0.0f;
  bool isPassing = false;
  engine::Ref<engine::Transform> passingDest;
  engine::Ref<engine::Transform> shadowBall;
  engine::Ref<engine::Transform> blobPlayerSelected;
  engine::Ref<Joystick_Script> joystick;
  engine::Ref<CoreGame> coreGame;

  // The owner at the time the shoot control was held.
  engine::GameObject* playerPressing() const { return playerPressing_.get(); }
  void setPlayerPressing(engine::GameObject* player) { playerPressing_ = player; }

  // The human's selection: at most every half second, the local player nearest the ball.
  void ActivateNearestPlayer();
  // The computer's chaser: every frame, the visiting player nearest the ball.
  void ActivateNearestOponent();

  // The ball's rigid body, or null.
  engine::Rigidbody* rigidbody() const;

  // The candidate nearest the ball (distance of its position in the ball's frame), skipping players
  // that are temporarily unselectable; only strictly nearer replaces, so ties keep the earlier one;
  // nobody at `farthest` or beyond is chosen.
  static engine::GameObject* nearestToBall(const engine::Transform& ball,
                                           const std::vector<engine::Ref<engine::GameObject>>& candidates,
                                           float farthest);

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onFixedStep() override;
  void onLateFrame() override;
  void onContactEnter(const engine::Contact& contact) override;

 private:
  void readControls();
  void readDesktopButtons(const engine::Input& input);
  void dribble();
  void helpPass();

  engine::Ref<engine::GameObject> playerPressing_;
  bool shootKeyHeld_ = false;
  // A shoot key held since before the match could see it go down, or pressed while the game was
  // paused: passed over until it is let go.
  bool shootKeyPassedOver_ = false;
};

}  // namespace football
