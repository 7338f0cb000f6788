#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
class CapsuleCollider;
class ClipPlayer;
}  // namespace engine

namespace football {

class Ball;
class CoreGame;
class GoalKeeperr;

// An outfield player of either team. Local players ("PlayerTeam1") follow the stick while selected;
// visiting players ("OponentTeam") chase, attack, pass and shoot on their own. Movement is kinematic:
// the position and yaw are written each frame and the body is held at its starting height.
class Player : public engine::Behaviour {
 public:
  // What the player is doing; stepped once per frame by a switch in onFrame.
  enum class Player_State : std::int32_t {
    PREPARE_TO_KICK_OFF = 0,  // facing the ball before play starts
    KICK_OFFER = 1,           // never entered
    RESTING = 2,              // standing, facing the ball (set pieces)
    GO_ORIGIN = 3,            // running back to the home position
    CONTROLLING = 4,          // the local player the stick drives
    PASSING = 5,              // playing "pass"; the kick is the clip's event
    SHOOTING = 6,             // playing "shoot"/"shoot2"; the kick is the clip's event
    MOVE_AUTOMATIC = 7,       // positional play around the home position
    ONE_STEP_BACK = 8,        // never entered
    STOLE_BALL = 9,           // the computer's chaser
    OPONENT_ATTACK = 10,      // the computer's ball carrier running at goal
    PICK_BALL = 11,           // never entered
    CHANGE_DIRECTION = 12,    // never entered
    SAQUE_BANDA = 13,         // taking a throw-in (moved by the director)
    SAQUE_CORNER = 14,        // taking a corner (moved by the director)
    TACKLE = 15,              // sliding; the ball is knocked on by the clip's event
    WAITING_FOR_PASS = 16,    // a pass is on its way to this player
    CELEBRATION = 17,         // own team just scored
    SAD = 18,                 // the other team just scored
  };

  // The role of a field player in positional play and at corners.
  enum class TypePlayer : std::int32_t { DEFENDER = 0, MIDDLER = 1, ATTACKER = 2 };

  static void reflect(engine::TypeBuilder<Player>& t);

  Player() = default;
  Player(const Player&) = default;

  // Scene inputs.
  float accelerationValue = 3.0f;
  std::shared_ptr<engine::AudioClip> skid;
  std::shared_ptr<engine::AudioClip> Appriciate;
  std::shared_ptr<engine::AudioClip> pass_sound;
  std::string Name;
  TypePlayer type = TypePlayer::DEFENDER;
  float Speed = 1.0f;
  engine::Ref<engine::Transform> goalPosition;
  float maxDistanceFromPosition = 20.0f;
  engine::Ref<engine::Transform> hand_bone;
  engine::Ref<engine::Transform> headTransform;

  // Per-player state.
  Player_State state = Player_State::PREPARE_TO_KICK_OFF;
  Player_State prevState = Player_State::PREPARE_TO_KICK_OFF;
  float currentAcceleration = 0.0f;
  float stamina = 1.0f;
  engine::Vector3 initialPosition;
  engine::Vector3 originalPosition;
  engine::Vector3 resetPosition;
  float altura = 0.0f;
  engine::Quaternion initialRotation;
  bool temporallyUnselectable = false;
  float timeToBeSelectable = 1.0f;
  float timeToRemove = 3.0f;
  float timeToPass = 1.0f;
  float randomDistanceToShoot = 0.0f;
  float speedOfOponent = 4.5f;
  float speedOfOponentAttack = 5.0f;
  float timeToWaitStole = 0.0f;
  float periodTimeToWaitStole = 3.0f;
  float timeToFinishWaitForPass = 1.5f;
  float periodTimeToFinishWaitForPass = 10.0f;
  engine::Vector3 dirGeneral;
  float inputSteer = 0.0f;
  engine::Vector3 actualVelocityPlayer;
  engine::Vector3 oldVelocityPlayer;
  int barPosition = 0;
  float originalCapsuleHeight = 0.0f;
  float radiusCapsule = 0.0f;
  std::vector<engine::Ref<engine::GameObject>> players;
  std::vector<engine::Ref<engine::GameObject>> oponents;
  engine::Ref<GoalKeeperr> goalKeeperOponent;
  engine::Ref<CoreGame> coreGame;
  engine::Ref<football::Ball> Ball;

  Player_State GetState() const { return state; }
  // Remembers the old state in prevState.
  void SetState(Player_State s);

  // Clip events: the pass, the shot and the tackle leave the foot at fixed times of their clips.
  void _eventPass();
  void _eventShoot();
  void _eventTackle();

  // The clip player of this figure, or null. It sits on the player's own object, so that its clip
  // events reach the operations below by name.
  engine::ClipPlayer* animation() const;
  // The capsule collider of the body, or null.
  engine::CapsuleCollider* capsule() const;
  // True for players of the human's team.
  bool isLocal() const;

  // The power of a pass over this distance to the receiver.
  static float passPowerFor(float distance);
  // The team-mate a pass from `passer` goes to: the one in front of the passer at the smallest angle
  // from its forward direction; ties keep the earlier one; null when nobody is in front.
  static engine::GameObject* chooseReceiver(const engine::Transform& passer,
                                            const std::vector<engine::Ref<engine::GameObject>>& teamMates);
  // Whether the computer attacker shoots: `angle` to the goal under 20 degrees, the goal in front,
  // `distance` under `randomDistanceToShoot`, and more than 4 units out from the goal line.
  static bool attackerShoots(float angle, float goalLocalZ, float distance, float randomDistanceToShoot,
                             float goalLineDistance);
  // The chasing and attacking speeds for a difficulty value of the director (0 easy, 1 medium, 2 hard).
  static void computerSpeedsFor(int difficulty, float& chasing, float& attacking);

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onLateFrame() override;
  void onContactEnter(const engine::Contact& contact) override;
  void onContactStay(const engine::Contact& contact) override;

 private:
  void humanControl();
  void positionalPlay();
  void computerChaser();
  void computerAttacker();
  void stepState();
  // A touch of the ball: it is his to dribble, unless he may not have it now (a restart he takes, a pass
  // he waits for).
  void gatherBall();

  void TurnControlPlayer(engine::Vector3 point);
  void SelectWalkOrPlay(float acceleration);
  void Reposo();
  void accelerate();
  void moveForward(float factor);
  void restoreCapsuleHeight();
  void playSound(const std::shared_ptr<engine::AudioClip>& clip);
  void play(const char* clip);
  void crossFade(const char* clip);
  bool isPlaying(const char* clip) const;
  bool ownsBall() const;
  engine::GameObject* ballOwner() const;

  engine::Ref<engine::GameObject> inGame_;
  // Where the visiting keeper stood when play began: the chaser stands between the ball and that goal.
  engine::Vector3 keeperStart_;
};

}  // namespace football
