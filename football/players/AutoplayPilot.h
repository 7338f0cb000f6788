#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace football {

class Ball;
class CoreGame;
class Joystick_Script;
class Pass;
class Shoott;
class Player;

// Plays the human's side with the same stick and buttons a person uses: each frame it decides where
// the stick points and whether to tap pass or press and release shoot, and puts those touches into
// the input as scripted fingers. Its first act is the button press that unfreezes the match. Added to
// the match scene when the run asks for autoplay.
class AutoplayPilot : public engine::Behaviour {
 public:
  // The scripted fingers, numbered apart from any real ones.
  static constexpr std::int64_t kStickFinger = 9001;
  static constexpr std::int64_t kPassFinger = 9002;
  static constexpr std::int64_t kShootFinger = 9003;

  // The controls the pilot plays with: the on-screen stick and buttons, the keyboard (arrows, Z, X) or
  // a pad (left stick, A, B).
  enum class Device { Touch, Keyboard, Pad };

  AutoplayPilot() = default;
  AutoplayPilot(const AutoplayPilot&) = default;

  Device device = Device::Touch;

  // Tuning: how the pilot plays.
  float shootDistance = 7.0f;      // dribbles into the area and shoots from this near the goal
  float shotWidth = 2.4f;          // when its run meets the goal line this near the goal's middle
  float shotInsidePost = 2.0f;     // aims this far from the goal's middle, away from the keeper
  float pressedDistance = 2.5f;    // passes when an opponent is this close in front
  float tackleDistance = 1.6f;     // tackles an opponent carrier this close
  float tackleReach = 1.5f;        // when the ball is this far in front of it at most
  float laneClearance = 1.5f;      // passes only along a line no opponent stands this near
  float maxPassTurn = 100.0f;      // turns at most this far (degrees) to pass to a team-mate
  float buttonCooldown = 0.6f;     // game seconds between two presses of the buttons
  float shootHoldSeconds = 0.1f;   // how long the shoot button is held before the release
  float restartAimSeconds = 1.0f;  // how long a restart is aimed before pass takes it

  // What the pilot decided this frame, for tests and the trace of a run.
  engine::Vector2 stick() const { return stick_; }

  // The stick deflection that runs toward `direction` (a world direction on the pitch) for a camera
  // with these right and forward directions; both axes in [-1, 1].
  static engine::Vector2 stickFor(engine::Vector3 direction, engine::Vector3 cameraRight,
                                  engine::Vector3 cameraForward);

  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  void findControls();
  void decideOpenPlay(float dt);
  void decideRestart(float dt);
  // The stick's sideways deflection that turns a throw-in's aim towards a team-mate.
  float throwInAim(const Player& thrower) const;
  void steer(engine::Vector2 deflection);
  void tapPass();
  void holdArrows(engine::Vector2 deflection);
  void pressShoot();
  void releaseShoot();
  void releaseFingers();
  engine::Vector3 attackedGoal() const;
  // Where a shot goes: inside the post the keeper leaves open.
  engine::Vector3 shotTarget() const;
  // Whether the carrier's run, carried on, crosses the goal line inside the posts.
  bool runPointsAtGoal(const engine::Transform& carrier) const;
  Player* controlledPlayer() const;
  bool opponentClose(const engine::GameObject& carrier, float distance) const;
  // The team-mate the carrier can pass to with the least turn, along a clear line; none if none.
  const engine::GameObject* openTeamMate(const Player& carrier) const;
  // Whether no opponent stands within `laneClearance` of the line between the two points.
  bool laneClear(engine::Vector3 from, engine::Vector3 to) const;

  engine::Ref<CoreGame> coreGame_;
  engine::Ref<football::Ball> ball_;
  engine::Ref<Joystick_Script> joystick_;
  engine::Ref<Pass> pass_;
  engine::Ref<Shoott> shoot_;
  engine::Vector2 stick_;
  bool stickDown_ = false;
  bool shootDown_ = false;
  float unfreezeWait_ = 0.0f;
  int arrows_[2] = {0, 0};  // the arrow held per axis: -1, 0 or 1
  float cooldown_ = 0.0f;
  float shootHeld_ = 0.0f;
  float restartTime_ = 0.0f;
};

}  // namespace football
