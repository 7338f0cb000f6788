#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Vector3.h"
#include "football/match/CoreGame.h"

namespace engine {
class AudioClip;
class CapsuleCollider;
class ClipPlayer;
class Collider;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace football {

class Ball;
class Goal;

// The computer-controlled goalkeeper of either team: waits in its goal facing the ball, comes out for a
// loose ball or an opposing carrier, catches low, middle or high, dives at shots and throws the ball out.
// Movement is kinematic; the ball is carried at the hand while the keeper holds it.
class GoalKeeperr final : public engine::Behaviour {
 public:
  enum class GoalKeeper_State : int {
    RESTING = 0,               // in goal, facing the ball
    GO_ORIGIN_GOALKEEPER = 1,  // walking or running back home
    STOLE_BALL = 2,            // coming out for the ball
    GET_BALL = 3,              // catching at chest height
    GET_BALL_DOWN = 4,         // gathering a low ball
    GET_BALL_UP = 5,           // catching a high ball
    UP_WITH_BALL = 6,          // getting up after a low gather
    PASS_HAND = 7,             // throwing the ball out to a team-mate
    SAQUE_PUERTA = 8,          // goal kick, driven by the director
    JUMP_LEFT = 9,             // diving left, high
    JUMP_RIGHT = 10,           // diving right, high
    JUMP_LEFT_RASO = 11,       // diving left, low
    JUMP_RIGHT_RASO = 12,      // diving right, low
  };

  // Heights of the ball in the keeper's frame that split low, middle and high catches.
  static constexpr float kLowCatchBelow = 0.35f;
  static constexpr float kMiddleCatchAbove = 0.34f;
  static constexpr float kHighCatchAbove = 1.3f;
  // Where the standing collider's centre sits above the keeper's feet.
  static constexpr float kStandingCentreHeight = 0.91f;
  // The four diving saves, by name.
  static constexpr std::string_view kDiveClips[] = {"gk_clear_left_up", "gk_clear_left_down",
                                                    "gk_clear_right_up", "gk_clear_right_down"};

  static void reflect(engine::TypeBuilder<GoalKeeperr>& t);

  GoalKeeperr() = default;
  GoalKeeperr(const GoalKeeperr&) = default;

  GoalKeeper_State state = GoalKeeper_State::RESTING;
  float accelerationValue = 3.0f;
  float currentAcceleration = 0.0f;
  engine::Vector3 initial_Position;
  float altura = 0.0f;
  engine::Ref<engine::Transform> hand_bone;
  engine::Ref<engine::Transform> headTransform;
  engine::Quaternion initialRotation;
  float timeToSacar = 1.0f;
  bool despeje = false;
  float distanceToJump = 0.0f;
  engine::Ref<engine::GameObject> candidatePlayer;
  engine::Ref<Goal> goal;
  engine::Ref<engine::Transform> centro_campo;
  std::shared_ptr<engine::AudioClip> hitGround;
  std::shared_ptr<engine::AudioClip> kick;
  engine::Ref<engine::ParticleSystem> smoke;
  std::vector<engine::Ref<engine::GameObject>> players;
  std::vector<engine::Ref<engine::GameObject>> oponents;
  engine::Ref<CoreGame> coreGame;
  engine::Ref<football::Ball> Ball;
  // The colliders on the figure's hands. They touch the ball only during a dive, where the hands reach
  // out beyond the body; standing, the body alone catches.
  std::vector<engine::Ref<engine::Collider>> diveHands;

  GoalKeeper_State GetState() const { return state; }
  void SetState(GoalKeeper_State s) { state = s; }

  // Chooses the team-mate the throw goes to, hands it the ball and tells it a pass is coming; returns
  // where it stands.
  engine::Vector3 SetPlayerToPassWithHand();
  // Clip event of the dives: the keeper lands.
  void _eventHitGround();

  // The clip player of the keeper's figure, or null.
  engine::ClipPlayer* animation() const;
  // The keeper's body collider, or null.
  engine::CapsuleCollider* capsule() const;
  // True while one of the diving saves plays.
  bool isDiving() const;
  // True for the local team's keeper.
  bool isLocal() const;

  // The catch for a ball touching the keeper at this height in its frame; none at exactly the top of
  // the middle catch.
  static std::optional<GoalKeeper_State> catchFor(float height);
  // The clip that goes with a catch or a dive state.
  static std::string_view clipFor(GoalKeeper_State s);
  // How fast the keeper comes out for the ball at each difficulty.
  static float comeOutSpeedFor(CoreGame::LevelOfDifficulty difficulty);
  // True for the states of a catch, a held ball, a throw, a goal kick or a dive: a touch then is no catch.
  static bool isBusyWithBall(GoalKeeper_State s);
  static bool isDive(GoalKeeper_State s);

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onLateFrame() override;
  void onContactEnter(const engine::Contact& contact) override;
  void onContactStay(const engine::Contact& contact) override;

 private:
  void stepResting();
  void stepGoOrigin();
  void stepStoleBall();
  void stepGetBall(std::string_view clip, float reach);
  void stepGetBallDown();
  void stepUpWithBall();
  void stepPassHand();
  void stepDive();

  // A touch of the ball in open play: remembered as the last touch, and caught unless busy.
  void touchBall();
  void standingCollider();
  void divingCollider();
  // Puts the diving body where the figure's dive pose has it: it rises and falls with the figure.
  void followDive();
  void setDiveHands(bool on);
  void walkOrRun();
  void accelerate();
  void moveForward(float factor);
  // Puts the ball at the hand plus `reach` along `along`, with the hand's rotation.
  void holdBallAtHand(engine::Vector3 along, float reach);
  void setBallKinematic(bool kinematic);
  bool ballKinematic() const;
  void ownBall();
  void play(std::string_view clip);
  bool isPlaying(std::string_view clip) const;
  float normalizedTime(std::string_view clip) const;
  void setSmoke(bool on);
  void playSound(const std::shared_ptr<engine::AudioClip>& clip);
  engine::Rigidbody* ballBody() const;
  engine::Vector3 ballPosition() const;
  CoreGame::LevelOfDifficulty difficulty() const;

  float colliderRadius_ = 0.0f;
  engine::Ref<engine::Transform> leftFoot_;
  engine::Ref<engine::Transform> rightFoot_;
};

}  // namespace football
