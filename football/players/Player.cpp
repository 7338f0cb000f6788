/*
 * Drives an outfield footballer through a per-frame state machine. Each frame onFrame() decays the
 * run level currentAcceleration, lets stepState() move the figure for its current state, then
 * updates the timer that bars him from the ball. Kicks happen in two stages: a state starts a
 * clip, and the clip's event later calls the operation that releases the ball. The shared Ball
 * object links the players, since its owner, inputPlayer and passingDest decide who dribbles, who
 * is steered and who awaits a pass. Contacts hand the ball over or push bodies apart, and
 * onLateFrame() finally restores height and upright posture.
 */
#include "football/players/Player.h"
#include "football/players/FigureClips.h"
#include "football/players/Motion.h"

#include <cmath>
#include <utility>

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "football/match/CoreGame.h"
#include "football/match/Tags.h"
#include "football/players/Ball.h"
#include "football/players/GoalKeeperr.h"

namespace football {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
namespace mathf = engine::mathf;

namespace {

constexpr float kCrossFade = 0.3f;
// The alert chaser turns to the ball carrier over this long.
constexpr float kAlertTurnSeconds = 0.5f;
// Below this speed against the player (units/s) a ball he meets is gathered at the first touch.
constexpr float kGatherAtFirstTouchSpeed = 10.0f;

// An event that calls the player's operation of this name when its clip passes `time`.
engine::ClipEvent clipEvent(float time, const char* operation) {
  engine::ClipEvent event;
  event.time = time;
  event.operation = operation;
  return event;
}

// The result is not unit length and can be zero, so callers normalise it or test its length before
// using it as a direction.
Vector3 horizontal(Vector3 v) {
  return {v.x, 0.0f, v.z};
}

}  // namespace

// Clip events find these operations by string, so each name here must match the one given to
// clipEvent() in onStart().
void Player::reflect(engine::TypeBuilder<Player>& t) {
  t.base<engine::Behaviour>()
      .operation("_eventPass", &Player::_eventPass)
      .operation("_eventShoot", &Player::_eventShoot)
      .operation("_eventTackle", &Player::_eventTackle);
}

// The state changes elsewhere in this file assign state directly and leave prevState alone unless
// they set it themselves. That matters because gatherBall() returns a waiting receiver to
// prevState.
void Player::SetState(Player_State s) {
  prevState = state;
  state = s;
}

bool Player::isLocal() const {
  return gameObject().compareTag(kTagPlayerTeam1);
}

engine::ClipPlayer* Player::animation() const {
  return getComponent<engine::ClipPlayer>();
}

engine::CapsuleCollider* Player::capsule() const {
  return getComponent<engine::CapsuleCollider>();
}

// The power grows with distance only between 4 and 8 units: 3 units gives the floor of 10, 6 units
// gives 15, and 12 units gives the cap of 20.
float Player::passPowerFor(float distance) {
  return mathf::clamp(2.5f * distance, 10.0f, 20.0f);
}

GameObject* Player::chooseReceiver(const engine::Transform& passer,
                                   const std::vector<engine::Ref<GameObject>>& teamMates) {
  GameObject* receiver = nullptr;
  // Larger than any angle between two directions, so the first mate in front is always accepted.
  float bestAngle = 1000.0f;
  for (const auto& ref : teamMates) {
    GameObject* mate = ref.get();
    // The team lists are built by tag and can contain the passer himself, so he is skipped here
    // along with references that no longer resolve.
    if (!mate || mate == &passer.gameObject()) continue;
    const Vector3 local = passer.inverseTransformPoint(mate->transform().position());
    // In the passer's own space z is how far ahead the mate is, so this drops those level with him
    // or behind.
    if (local.z <= 0.0f) continue;
    const float angle = Vector3::angle(passer.forward(), mate->transform().position() - passer.position());
    if (angle < bestAngle) {
      bestAngle = angle;
      receiver = mate;
    }
  }
  return receiver;
}

bool Player::attackerShoots(float angle, float goalLocalZ, float distance, float randomDistanceToShoot,
                            float goalLineDistance) {
  // The comparisons are strict. With a drawn distance of 9, an attacker 8 units away at 10 degrees
  // and 5 units out shoots, but at exactly 4 units out he does not.
  return angle < 20.0f && goalLocalZ > 0.0f && distance < randomDistanceToShoot && goalLineDistance > 4.0f;
}

// A value outside the three levels leaves both references untouched, so the caller's existing
// speeds stay in force.
void Player::computerSpeedsFor(int difficulty, float& chasing, float& attacking) {
  switch (static_cast<CoreGame::LevelOfDifficulty>(difficulty)) {
    case CoreGame::LevelOfDifficulty::EASY:
      chasing = 2.0f;
      attacking = 2.0f;
      break;
    case CoreGame::LevelOfDifficulty::MEDIUM:
      chasing = 4.5f;
      attacking = 5.0f;
      break;
    case CoreGame::LevelOfDifficulty::HARD:
      chasing = 5.5f;
      attacking = 6.0f;
      break;
  }
}

// References already set are kept. Whatever cannot be found yet is looked up again in onStart().
void Player::onCreate() {
  engine::World& world = engine::World::current();
  if (!coreGame) coreGame = world.findObjectOfType<CoreGame>();
  if (!Ball) Ball = world.findObjectOfType<football::Ball>();
  if (engine::ClipPlayer* clips = animation()) clips->stop();
  temporallyUnselectable = false;
  if (engine::CapsuleCollider* body = capsule()) originalCapsuleHeight = body->height();
}

void Player::onStart() {
  engine::World& world = engine::World::current();
  inGame_ = world.find("InGame");
  if (!coreGame && inGame_) coreGame = inGame_->getComponent<CoreGame>();
  if (!coreGame) coreGame = world.findObjectOfType<CoreGame>();
  if (!Ball) Ball = world.findObjectOfType<football::Ball>();

  // The keeper's position is read once, so computerChaser() keeps guarding the same spot however
  // far the keeper moves later.
  if (GameObject* keeper = world.findWithTag(kTagGoalKeeperOpponent)) {
    goalKeeperOponent = keeper->getComponent<GoalKeeperr>();
    keeperStart_ = keeper->transform().position();
  }

  // This has to follow the director lookups above; without a director the speeds keep the values
  // they already have.
  if (coreGame)
    computerSpeedsFor(static_cast<int>(coreGame->difficulty), speedOfOponent, speedOfOponentAttack);
  randomDistanceToShoot = engine::Random::global().range(7.0f, 10.0f);
  // onLateFrame() writes this height back every frame, so the player must already stand at pitch
  // level here.
  altura = transform().position().y;

  // The component's own object may itself be the bone, in which case there is nothing to search
  // for below it.
  hand_bone =
      transform().gameObject().name() == "RightToeBase" ? &transform() : transform().findDeep("RightToeBase");
  headTransform = transform().findDeep("Bip001 Head");

  if (engine::CapsuleCollider* body = capsule()) {
    radiusCapsule = body->radius();
    // A player set up by code may get its body after this component.
    if (originalCapsuleHeight <= 0.0f) originalCapsuleHeight = body->height();
  }
  // Clearing first keeps a repeated start from listing the same figures twice.
  players.clear();
  for (GameObject* p : world.findAllWithTag(kTagPlayerTeam1)) players.emplace_back(p);
  oponents.clear();
  for (GameObject* p : world.findAllWithTag(kTagOponentTeam)) oponents.emplace_back(p);

  resetPosition = transform().position();
  // initialPosition is the working home, which onLateFrame() may shift during play;
  // originalPosition is the fixed one it returns to.
  if (isFieldPlayer(gameObject())) {
    initialPosition = transform().position();
    originalPosition = transform().position();
  }

  if (engine::ClipPlayer* clips = animation()) {
    // The speed for "running" is only a starting value, because onFrame() rewrites it from the
    // current run level.
    const std::pair<const char*, float> speeds[] = {{"retroceder_bucle", 1.5f},
                                                    {"start-run", 1.0f},
                                                    {"arranque_balon", 1.0f},
                                                    {"running", 1.2f},
                                                    {"pass", 2.0f},
                                                    {"rest", 1.0f},
                                                    {"change-direction", 1.3f},
                                                    {"tackle", 2.0f},
                                                    {"shoot", 1.5f},
                                                    {"shoot2", 3.0f}};
    for (const auto& [name, speed] : speeds) {
      if (engine::ClipState* clip = clips->clip(name)) clip->setSpeed(speed);
    }
    // These events do the actual kicking. The states that play the clips only wait for them to
    // end, so without an event the clip would run and the ball would stay at his feet.
    clips->addEvent("tackle", clipEvent(0.5f, "_eventTackle"));
    clips->addEvent("shoot", clipEvent(0.4f, "_eventShoot"));
    clips->addEvent("shoot2", clipEvent(1.3f, "_eventShoot"));
    clips->addEvent("pass", clipEvent(0.5f, "_eventPass"));
  }
  play("rest");

  // onLateFrame() multiplies its look direction by this combined body and head rotation, so it
  // must be taken before the head is first turned.
  const Quaternion head = headTransform ? headTransform->rotation() : Quaternion::identity();
  initialRotation = transform().rotation() * head;
}

void Player::onFrame() {
  const float dt = frameTime();
  // A finished match returns before the state machine and the timers run. In a draw neither side
  // leads, so everyone rests.
  if (coreGame && coreGame->end) {
    const bool localLeads = coreGame->score_local > coreGame->score_visiting;
    const bool visitLeads = coreGame->score_visiting > coreGame->score_local;
    if ((localLeads && isLocal()) || (visitLeads && gameObject().compareTag(kTagOponentTeam))) {
      play("win");
    } else {
      // The others stand still: a run or a walk left looping would carry on on the spot.
      Reposo();
    }
    return;
  }

  // The run level loses 1 per second here, while accelerate() adds accelerationValue, 3 by
  // default. A running player at 0.5 with a 0.02 s frame drops to 0.48 and then rises to 0.54. The
  // clamp acts only here, so the level may pass 1 for the rest of a frame.
  currentAcceleration = mathf::clamp01(currentAcceleration - dt);
  if (engine::ClipPlayer* clips = animation()) {
    if (engine::ClipState* running = clips->clip("running")) running->setSpeed(currentAcceleration + 0.7f);
  }

  // Stamina returns only when he has almost stopped. At 0.09 per second, going from the floor of
  // 0.3 to full takes just under 8 seconds.
  if (currentAcceleration < 0.1f) stamina += 0.09f * dt;
  stamina = mathf::clamp(stamina, 0.3f, 1.0f);

  stepState();

  // The timer decides the flag anew after every step, replacing what a state wrote to it. A kick
  // that sets 2 seconds therefore stops the kicker from gathering his own ball for that long.
  timeToBeSelectable -= dt;
  temporallyUnselectable = timeToBeSelectable >= 0.0f;
}

// One case runs per call, so a state entered inside a case is first stepped on the next frame.
void Player::stepState() {
  const float dt = frameTime();
  switch (state) {
    case Player_State::PREPARE_TO_KICK_OFF:
      if (Ball) faceHorizontally(transform(), Ball->transform().position());
      break;
    case Player_State::RESTING:
      if (Ball) faceHorizontally(transform(), Ball->transform().position());
      Reposo();
      break;
    case Player_State::GO_ORIGIN:
      accelerate();
      SelectWalkOrPlay(currentAcceleration);
      TurnControlPlayer(initialPosition);
      moveForward(3.0f * stamina * Speed * currentAcceleration);
      // A 1 unit radius counts as home, so he need not hit the exact point with a frame-sized
      // step.
      if (Vector3::distance(initialPosition, transform().position()) < 1.0f) {
        state = Player_State::MOVE_AUTOMATIC;
      }
      break;
    case Player_State::CONTROLLING:
      if (isLocal()) humanControl();
      break;
    case Player_State::PASSING:
      if (!isPlaying("pass")) {
        if (Ball) Ball->owner.reset();
        state = Player_State::MOVE_AUTOMATIC;
      }
      break;
    case Player_State::SHOOTING:
      if (!isPlaying("shoot") && !isPlaying("shoot2")) {
        if (Ball) Ball->timeShootButtonPressed = 0.0f;
        state = Player_State::MOVE_AUTOMATIC;
        restoreCapsuleHeight();
      }
      break;
    case Player_State::MOVE_AUTOMATIC:
      positionalPlay();
      break;
    case Player_State::STOLE_BALL:
      computerChaser();
      break;
    case Player_State::OPONENT_ATTACK:
      computerAttacker();
      break;
    case Player_State::TACKLE:
      if (isPlaying("tackle")) {
        const engine::ClipState* tackle = animation()->clip("tackle");
        const float progress = tackle ? tackle->normalizedTime() : 1.0f;
        // The slide fades as the clip advances, and even a standing player slides at half
        // strength. A quarter of the way through with a run level of 0.3, the speed is 10 * 0.75 *
        // 0.5 = 3.75 units per second.
        moveForward(10.0f * (1.0f - progress) * mathf::clamp(currentAcceleration, 0.5f, 1.0f));
      } else {
        if (Ball) Ball->owner.reset();
        restoreCapsuleHeight();
        Reposo();
        temporallyUnselectable = false;
        state = isLocal() ? Player_State::MOVE_AUTOMATIC : Player_State::STOLE_BALL;
      }
      break;
    case Player_State::WAITING_FOR_PASS: {
      // With the default values the first wait may last 1.5 seconds, and running out reloads 10
      // seconds for the next one.
      timeToFinishWaitForPass -= dt;
      if (timeToFinishWaitForPass < 0.0f) {
        timeToFinishWaitForPass = periodTimeToFinishWaitForPass;
        state = Player_State::MOVE_AUTOMATIC;
        playSound(Appriciate);
      }
      if (Ball) {
        const Vector3 local = transform().inverseTransformPoint(Ball->transform().position());
        // He turns at a fixed 180 degrees per second towards the ball's side, which is 3.6 degrees
        // in a 0.02 s frame.
        transform().rotate(Vector3(0.0f, (local.x > 0.0f ? 180.0f : -180.0f) * dt, 0.0f));
      }
      play("rest");
      break;
    }
    case Player_State::CELEBRATION:
      play("win");
      break;
    case Player_State::SAD:
      play("lose");
      break;
    case Player_State::KICK_OFFER:
    case Player_State::ONE_STEP_BACK:
    case Player_State::PICK_BALL:
    case Player_State::CHANGE_DIRECTION:
    case Player_State::SAQUE_BANDA:
    case Player_State::SAQUE_CORNER:
      break;
  }
}

void Player::humanControl() {
  // Once the ball names another input player, this one falls back to positional play, so the stick
  // drives one figure at a time.
  if (!Ball || Ball->inputPlayer.get() != &gameObject()) {
    state = Player_State::MOVE_AUTOMATIC;
    return;
  }
  const float dt = frameTime();
  const float h = Ball->fHorizontal;
  const float v = Ball->fVertical;

  if (h == 0.0f && v == 0.0f) {
    if (currentAcceleration > 0.0f) {
      // With the stick released he coasts while onFrame() drains the run level. From a level of 1
      // with Speed 1 he glides for about a second and covers about 1 unit.
      actualVelocityPlayer = transform().forward() * dt * 2.0f * Speed * currentAcceleration;
      transform().setPosition(transform().position() + actualVelocityPlayer);
      SelectWalkOrPlay(currentAcceleration);
    } else {
      Reposo();
    }
  } else {
    const float m = std::sqrt(h * h + v * v);
    // Acceleration scales with how far the stick is pushed, so half a push builds speed half as
    // fast.
    currentAcceleration += m * accelerationValue * dt;
    oldVelocityPlayer = actualVelocityPlayer;
    // The stick is read relative to the camera, flattened onto the pitch: the camera looks down at
    // the play, and its pitch would otherwise read as a turn the player can never finish.
    Vector3 right = Vector3::right();
    Vector3 forward = Vector3::forward();
    if (coreGame) {
      right = horizontal(coreGame->transform().right()).normalized();
      forward = horizontal(coreGame->transform().forward()).normalized();
    }
    TurnControlPlayer(transform().position() + right * h + forward * v);
    SelectWalkOrPlay(currentAcceleration);
    // Dribbling costs 30 percent of the speed, which lets chasers catch a carrier.
    const float speed = ownsBall() ? Speed * 0.7f : Speed;
    actualVelocityPlayer = transform().forward() * 6.0f * dt * stamina * speed * currentAcceleration;
    transform().setPosition(transform().position() + actualVelocityPlayer);
  }

  // Pass and tackle share one button, and ball ownership picks between them. Clearing
  // pressiPhonePassButton uses up the press that the on-screen button stored on the ball.
  if (Ball->bPassButton && ownsBall()) {
    Ball->timeShootButtonPressed = 0.0f;
    play("pass");
    timeToBeSelectable = 2.0f;
    state = Player_State::PASSING;
    Ball->pressiPhonePassButton = false;
  }
  if (Ball->pressiPhoneShootButtonEnded && ownsBall() && Ball->playerPressing() == &gameObject()) {
    // A shot bar of 33 or more selects "shoot2", whose kick event sits later in its clip than the
    // one in "shoot".
    play(barPosition >= 33 ? "shoot2" : "shoot");
    timeToBeSelectable = 2.0f;
    state = Player_State::SHOOTING;
    Ball->pressiPhoneShootButtonEnded = false;
  }
  if (Ball->bPassButton && !ownsBall()) {
    playSound(skid);
    play("tackle");
    state = Player_State::TACKLE;
    Ball->pressiPhonePassButton = false;
  }
}

void Player::positionalPlay() {
  const float dt = frameTime();
  timeToRemove += dt;
  engine::Transform& self = transform();

  // Beyond his allowed range he only runs home; the ball is ignored until he is back inside it.
  if (Vector3::distance(self.position(), initialPosition) > maxDistanceFromPosition) {
    const Vector3 local = self.inverseTransformPoint(initialPosition);
    const float length = local.magnitude();
    // This is the sideways share of the direction home, from -1 to 1. Home directly to the right
    // gives 1 and a 20 degree turn, while 45 degrees to the right gives about 0.7 and 14 degrees.
    float s = length > 0.0f ? local.x / length : 0.0f;
    // A point exactly behind has no sideways share and would never turn him. The value 10 swings
    // him 200 degrees, and the normal steering then takes over.
    if (s == 0.0f && local.z < 0.0f) s = 10.0f;
    inputSteer = s;
    self.rotate(Vector3(0.0f, s * 20.0f, 0.0f));
    play("running");
    moveForward(5.5f * Speed);
    return;
  }

  if (!Ball) return;
  const Vector3 ballPosition = Ball->transform().position();
  // The goal point lies maxDistanceFromPosition from home, in the direction from the player to the
  // ball. With home at the origin, a range of 20 and the ball due +z of him, it is (0, 0, 20).
  const Vector3 target =
      initialPosition + (ballPosition - self.position()).normalized() * maxDistanceFromPosition;
  if (Vector3::distance(ballPosition, self.position()) <= 1.0f) return;

  const Vector3 local = self.inverseTransformPoint(target);
  const float length = local.magnitude();
  float s = length > 0.0f ? local.x / length : 0.0f;
  if (s == 0.0f && local.z < 0.0f) s = 10.0f;
  inputSteer = s;
  // Only a target to the right turns the player here; one to the left is left to the run home.
  if (s > 0.0f) self.rotate(Vector3(0.0f, s * 20.0f, 0.0f));

  if (Vector3::distance(target, self.position()) < 0.5f) {
    faceHorizontally(transform(), ballPosition);
    play("rest");
    // Restarting the timer makes him stand for more than a second before running again, so small
    // ball movements do not set him twitching.
    timeToRemove = 0.0f;
  } else if (timeToRemove > 1.0f) {
    play("running");
    moveForward(5.5f * Speed);
  }
}

void Player::computerChaser() {
  const float dt = frameTime();
  engine::Transform& self = transform();
  Vector3 p = self.position();
  // The rounded copy serves only the distance test below, so an x of 3.4 is tested as 3; movement
  // still uses the exact position.
  p.x = mathf::roundHalfEven(p.x);
  p.z = mathf::roundHalfEven(p.z);

  dirGeneral = (keeperStart_ - self.position()).normalized();
  accelerate();
  restoreCapsuleHeight();

  if (!Ball) return;
  GameObject* owner = ballOwner();
  const bool localOwns = owner && owner->compareTag(kTagPlayerTeam1);
  // Later lines override earlier ones. He aims at the ball, or at a point 4 units from a local
  // carrier towards the keeper's starting spot to block the way. Once he has waited longer than
  // periodTimeToWaitStole, he goes for the ball itself.
  Vector3 target = Ball->transform().position();
  if (localOwns) target = owner->transform().position() + dirGeneral * 4.0f;
  if (timeToWaitStole > periodTimeToWaitStole) target = Ball->transform().position();

  const auto chase = [&] {
    // Turning comes first because it lowers currentAcceleration, which then selects both the clip
    // and the speed.
    TurnControlPlayer(target);
    SelectWalkOrPlay(currentAcceleration);
    moveForward(speedOfOponent * stamina * Speed * currentAcceleration);
  };
  if (Vector3::distance(target, p) > 1.0f) {
    chase();
  } else {
    // The wait grows only while he is at his target, and a tackle resets it to zero.
    timeToWaitStole += dt;
    if (localOwns) {
      currentAcceleration = 0.0f;
      stamina += dt;
      play("alert");
      const Vector3 look = horizontal(owner->transform().position() - self.position());
      // With both at the same spot there is no direction to look in, so the turn is skipped.
      if (look.sqrMagnitude() > 0.0f) {
        // Each frame closes dt / 0.5 of the angle that is left, 4 percent at 0.02 s, so the turn
        // eases out.
        self.setRotation(Quaternion::slerp(self.rotation(), Quaternion::lookRotation(look),
                                           mathf::clamp01(dt / kAlertTurnSeconds)));
      }
    } else if (!owner) {
      // A loose ball is chased through the last unit too, because only contact makes it his.
      chase();
    }
  }

  if (localOwns && owner != &gameObject()) {
    const Vector3 ballPosition = Ball->transform().position();
    const Vector3 local = self.inverseTransformPoint(ballPosition);
    const bool inReach =
        local.z > 0.0f && local.z < 1.0f && local.x > -2.0f && local.x < 2.0f && local.magnitude() < 1.0f;
    // The draw is repeated on each frame the ball is in reach, so a carrier who lingers close to
    // him is more likely to be tackled.
    if (inReach && engine::Random::global().range(0, 3) == 2) {
      timeToWaitStole = 0.0f;
      play("tackle");
      playSound(skid);
      state = Player_State::TACKLE;
    }
  }
}

void Player::computerAttacker() {
  const float dt = frameTime();
  engine::Transform& self = transform();
  if (!goalPosition) return;
  const Vector3 goal = goalPosition->position();

  accelerate();
  SelectWalkOrPlay(currentAcceleration);
  TurnControlPlayer(goal);
  const float speed = ownsBall() ? Speed * 0.7f : Speed;
  moveForward(speedOfOponentAttack * stamina * speed * currentAcceleration);

  timeToPass -= dt;
  // A pass is considered every 1 to 3 seconds. His own entry in the list has a local z of 0, so it
  // never counts as a mate in front.
  if (timeToPass < 0.0f) {
    timeToPass = engine::Random::global().range(1.0f, 3.0f);
    bool mateInFront = false;
    for (const auto& ref : oponents) {
      if (ref && self.inverseTransformPoint(ref->transform().position()).z > 0.0f) mateInFront = true;
    }
    if (mateInFront) {
      state = Player_State::PASSING;
      play("pass");
      timeToBeSelectable = 2.0f;
    }
  }

  const float d = Vector3::distance(self.position(), goal);
  const float a = Vector3::angle(self.forward(), goal - self.position());
  // In the goal's own space z is the distance out from the goal line, which requires the goal's z
  // axis to point into the pitch.
  const Vector3 g = goalPosition->inverseTransformPoint(self.position());
  // Within 1 unit of the line he always passes. A shot needs more than 4 units, so the check below
  // cannot replace this pass in the same frame.
  if (g.z < 1.0f) {
    timeToPass = engine::Random::global().range(1.0f, 3.0f);
    play("pass");
    timeToBeSelectable = 1.0f;
    prevState = state;
    state = Player_State::PASSING;
  }

  const float goalLocalZ = self.inverseTransformPoint(goal).z;
  if (attackerShoots(a, goalLocalZ, d, randomDistanceToShoot, g.z)) {
    // The new draw is both the range for his next shot and the choice of clip for this one: 8.5
    // plays "shoot2", 7.5 plays "shoot".
    randomDistanceToShoot = engine::Random::global().range(7.0f, 10.0f);
    state = Player_State::SHOOTING;
    play(randomDistanceToShoot > 8.0f ? "shoot2" : "shoot");
    timeToBeSelectable = 1.0f;
    temporallyUnselectable = true;
  }
}

void Player::_eventPass() {
  // The ball may have been lost between the start of the clip and this event, in which case the
  // kick is dropped.
  if (!Ball || !ownsBall()) return;
  playSound(pass_sound);
  Ball->owner.reset();

  GameObject* receiver = chooseReceiver(transform(), isLocal() ? players : oponents);
  // The owner is already cleared at this point, so with nobody in front the ball is left loose
  // without a kick.
  if (!receiver) return;

  faceHorizontally(transform(), receiver->transform().position());
  if (Player* mate = receiver->getComponent<Player>()) mate->state = Player_State::WAITING_FOR_PASS;
  // Control follows the pass: humanControl() drops a player who is no longer the input player.
  Ball->inputPlayer = receiver;

  const Vector3 toReceiver = receiver->transform().position() - Ball->transform().position();
  const Vector3 u = toReceiver.normalized();
  const float power = passPowerFor(toReceiver.magnitude());
  if (engine::Rigidbody* body = Ball->rigidbody()) {
    // A receiver 6 units away along +z at the ball's height gives power 15, so the ball leaves at
    // (0, 3, 18.75).
    body->setVelocity(Vector3(u.x * power / 0.8f, power / 5.0f, u.z * power / 0.8f));
    engine::Random& random = engine::Random::global();
    const float x = random.range(-9000.0f, 9000.0f) * 900.0f;
    const float y = random.range(-9000.0f, 9000.0f) * 900.0f;
    const float z = random.range(-9000.0f, 9000.0f) * 900.0f;
    body->addTorque(Vector3(x, y, z));
  }
  Ball->isPassing = true;
  Ball->passingDest = &receiver->transform();
}

void Player::_eventShoot() {
  if (!Ball) return;
  if (ownsBall()) {
    playSound(pass_sound);
    Ball->owner.reset();
    engine::Random& random = engine::Random::global();
    const float power = isLocal() ? 25.0f : random.range(24.0f, 25.0f);
    const float lift = random.range(4.0f, power * 0.5f);
    // The random yaw is applied before the forward direction is read, so the figure and the ball
    // go astray together by up to 5 degrees.
    transform().rotate(Vector3(0.0f, random.range(-5.0f, 5.0f), 0.0f));
    const Vector3 forward = transform().forward();
    if (engine::Rigidbody* body = Ball->rigidbody()) {
      // For a local player facing +z the ball leaves at 25 forward with a lift between 4 and 12.5.
      body->setVelocity(Vector3(power * forward.x, lift, power * forward.z));
      const float x = random.range(-1000.0f, 1000.0f);
      const float y = random.range(-1000.0f, 1000.0f);
      const float z = random.range(-1000.0f, 1000.0f);
      body->addTorque(Vector3(x, y, z));
    }
    if (isLocal()) barPosition = 0;
  } else {
    barPosition = 0;
  }
}

void Player::_eventTackle() {
  // A tackle knocks the ball on only if the slide has already gathered it through a contact;
  // otherwise the event does nothing.
  if (!Ball || !ownsBall()) return;
  Ball->owner.reset();
  if (engine::Rigidbody* body = Ball->rigidbody()) {
    body->addForce(transform().forward() * 25.0f + Vector3(0.0f, 20.0f, 0.0f), engine::ForceMode::Impulse);
  }
}

void Player::onContactStay(const engine::Contact& contact) {
  GameObject* other = contact.gameObject.get();
  // This repeats while the ball stays against him, so a ball refused at first, for instance during
  // the unselectable time, can still be gathered later.
  if (other && other->compareTag(kTagBall)) gatherBall();
}

void Player::gatherBall() {
  if (temporallyUnselectable || !Ball) return;
  football::Ball& ball = *Ball;
  // The pass ends and the touch is recorded before the state checks, so this also holds for
  // touches that do not win the ball.
  ball.isPassing = false;
  ball.passingDest.reset();
  if (coreGame) coreGame->lastTouched = &gameObject();
  if (state == Player_State::TACKLE) {
    ball.transform().setPosition(ball.transform().position() + transform().forward() * 1.0f);
  }
  // A restart taker's ball is the director's until the director kicks or throws it: gathered, it would
  // be dribbled off the spot and struck by the clip's event (a shot for a corner, a pass for a throw).
  if (state == Player_State::SAQUE_CORNER || state == Player_State::SAQUE_BANDA) return;
  const Vector3 local = transform().inverseTransformPoint(ball.transform().position());
  if (state == Player_State::WAITING_FOR_PASS) {
    // This touch only ends the wait. The ball gets its owner on a later contact, once he is in
    // another state.
    state = prevState;
    prevState = Player_State::WAITING_FOR_PASS;
  } else if (local.y < 0.55f) {
    // Only a ball lower than 0.55 in the player's own space reaches this point; a higher one stays
    // loose.
    ball.transform().setRotation(Quaternion::identity());
    ball.owner = &gameObject();
    // A visitor in mid-tackle keeps his state, so the clip's event can still knock the ball on.
    if (!isLocal() && !isPlaying("tackle")) state = Player_State::OPONENT_ATTACK;
  }
}

void Player::onContactEnter(const engine::Contact& contact) {
  GameObject* other = contact.gameObject.get();
  if (!other) return;
  if (other->compareTag(kTagBall) && Ball) {
    // Whoever touches a passed ball ends the pass, so the intended receiver stops waiting even
    // when someone else intercepts it.
    if (Ball->passingDest) {
      if (Player* receiver = Ball->passingDest->gameObject().getComponent<Player>()) {
        receiver->prevState = receiver->state;
        receiver->state = Player_State::MOVE_AUTOMATIC;
      }
    }
    Ball->isPassing = false;
    Ball->passingDest.reset();
    // A running player pushes the ball away within the step he meets it, so the touch may never last
    // into a second step: a ball met this slowly is his at once. A faster one (a shot, a hard pass)
    // glances off him unless it stays against him.
    if (contact.relativeVelocity.magnitude() < kGatherAtFirstTouchSpeed) gatherBall();
    return;
  }

  const bool scenery = other->compareTag(kTagScenary);
  if (!scenery && !isFieldPlayer(*other)) return;
  if (contact.contacts.empty()) return;
  const engine::ContactPoint& first = contact.contacts.front();
  // A moving player is shifted along the first contact's normal; one with no run level stays put.
  // With a radius of 0.5 and a contact 0.3 from the centre, the shift is 0.5 - 0.3 + 0.1 = 0.3
  // units.
  if (currentAcceleration > 0.0f) {
    Vector3 centre = transform().position();
    if (engine::CapsuleCollider* body = capsule()) centre = transform().transformPoint(body->center());
    const float c = Vector3::distance(first.point, centre);
    transform().setPosition(transform().position() + first.normal * (radiusCapsule - c + 0.1f));
  }
  // Running into scenery stops him and frees the ball, while bumping another player costs neither.
  if (scenery) {
    currentAcceleration = 0.0f;
    if (ownsBall()) Ball->owner.reset();
  }
}

void Player::onLateFrame() {
  // This also keeps local players out of the home shift below, which applies to MIDDLER only.
  if (isLocal()) type = TypePlayer::ATTACKER;

  GameObject* owner = ballOwner();
  if (!owner || owner != &gameObject()) restoreCapsuleHeight();

  if (owner && owner->tag() == gameObject().tag()) {
    if (stamina > 0.6f && type == TypePlayer::MIDDLER) {
      // While his side has the ball, a fit midfielder's home moves level with the carrier and up
      // to 2 units ahead. A carrier at z 10 facing +z gives 12. Only z changes, so he keeps his
      // lane.
      initialPosition.z = owner->transform().position().z + 2.0f * owner->transform().forward().z;
    }
  } else {
    // With a loose ball or the other side in possession, the home snaps back to the fixed one.
    initialPosition = originalPosition;
  }

  if (Ball && headTransform && state != Player_State::STOLE_BALL) {
    const Vector3 ballPosition = Ball->transform().position();
    // The head follows only a ball more than 1 unit ahead, which spares the neck from twisting
    // backwards.
    if (transform().inverseTransformPoint(ballPosition).z > 1.0f) {
      engine::Transform& head = *headTransform;
      const Vector3 look = ballPosition + Vector3::up() - head.position();
      head.setRotation(Quaternion::lookRotation(look) * initialRotation);
      const Vector3 euler = head.eulerAngles();
      head.setEulerAngles(Vector3(euler.x, euler.y, -90.0f));
    }
  }

  Vector3 position = transform().position();
  // Height, pitch and roll are overwritten last, leaving only the yaw and the position on the
  // pitch from movement and collisions.
  position.y = altura;
  transform().setPosition(position);
  transform().setEulerAngles(Vector3(0.0f, transform().eulerAngles().y, 0.0f));
}

void Player::TurnControlPlayer(Vector3 point) {
  engine::Transform& self = transform();
  const float a = Vector3::angle(self.forward(), point - self.position());
  // Sharp turns cost speed: a target at 90 degrees keeps 87.5 percent of the run level per call,
  // and one straight behind keeps 75 percent.
  currentAcceleration *= 1.0f - mathf::clamp(a * 0.25f / 180.0f, 0.0f, 0.5f);
  // The turn is proportional to the angle left, so it slows as he lines up. At 90 degrees and 0.02
  // s it is 6.75 degrees.
  const float turn = a * 0.25f * 15.0f * frameTime();
  const bool toRight = self.inverseTransformPoint(point).x > 0.0f;
  self.rotate(Vector3(0.0f, toRight ? turn : -turn, 0.0f));
}

void Player::SelectWalkOrPlay(float acceleration) {
  if (acceleration <= 0.5f) {
    crossFade("walk");
  } else {
    crossFade(stamina >= 0.5f ? "running" : "runtired");
  }
}

void Player::Reposo() {
  crossFade(stamina < 0.6f ? "tired" : "rest");
}

void Player::accelerate() {
  // There is no upper limit here; onFrame() clamps the level at the start of the next frame.
  currentAcceleration += accelerationValue * frameTime();
}

void Player::moveForward(float factor) {
  // The factor is a speed in units per second along the direction he faces, so callers turn him to
  // steer.
  transform().setPosition(transform().position() + transform().forward() * factor * frameTime());
}

void Player::restoreCapsuleHeight() {
  if (engine::CapsuleCollider* body = capsule()) body->setHeight(originalCapsuleHeight);
}

void Player::playSound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip) return;
  if (engine::AudioSource* source = getComponent<engine::AudioSource>()) source->playOneShot(clip);
}

void Player::play(const char* clip) {
  FigureClips::play(animation(), clip);
}

void Player::crossFade(const char* clip) {
  if (engine::ClipPlayer* clips = animation()) clips->crossFade(clip, kCrossFade);
}

bool Player::isPlaying(const char* clip) const {
  return FigureClips::isPlaying(animation(), clip);
}

bool Player::ownsBall() const {
  // False when there is no ball, so callers may use Ball without a null check once this returns
  // true.
  return Ball && Ball->owner.get() == &gameObject();
}

GameObject* Player::ballOwner() const {
  // Null means either that there is no ball or that nobody has it, so callers that need the ball
  // itself check Ball separately.
  return Ball ? Ball->owner.get() : nullptr;
}

}  // namespace football
