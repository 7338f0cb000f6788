/*
 * Runs a goalkeeper as a state machine: each frame the current state's step moves the figure, the
 * ball or both, and usually waits for a clip to finish before choosing the next state. Touching
 * the ball starts a catch, while GoalKeeperJumper starts dives by writing `state`. A catch leads
 * to a throw, the throw to the way home and home to rest, from where a nearby loose ball draws the
 * keeper out. Possession is shared through `Ball->owner` and the kinematic flag of the ball's
 * body. The late frame corrects the pose after the animation.
 */
#include "football/players/GoalKeeperr.h"
#include "football/players/FigureClips.h"
#include "football/players/Motion.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "football/match/Tags.h"
#include "football/players/Ball.h"
#include "football/players/Player.h"

namespace football {

namespace {

using engine::Vector3;
using State = GoalKeeperr::GoalKeeper_State;

// The keeper notices the ball inside this distance.
constexpr float kNoticeDistance = 5.0f;
// Home is reached within this distance.
constexpr float kHomeReached = 0.5f;
constexpr float kGoHomeSpeed = 5.0f;
// Above this momentum the keeper runs rather than walks.
constexpr float kRunAbove = 0.5f;
// The throw leaves the hand at this fraction of "gk_throw_up".
constexpr float kThrowRelease = 0.65f;
constexpr float kThrowForce = 350.0f;
// The keeper slides sideways during the first part of a dive only.
constexpr float kDiveSlideUntil = 0.45f;
// The landing sound of a dive, in clip seconds.
constexpr float kHitGroundAt = 0.6f;
// A ball touch is heard when the ball comes in faster than this.
constexpr float kKickSoundSpeed = 2.0f;
// Players pushing each other apart leave this much room.
constexpr float kPushClearance = 0.05f;
// The diving body keeps this far off the grass, as the standing one does, even with the figure lying on
// it: the physics then never has to keep the keeper and the ground apart.
constexpr float kGrassClearance = 0.03f;

}  // namespace

void GoalKeeperr::reflect(engine::TypeBuilder<GoalKeeperr>& t) {
  t.base<engine::Behaviour>()
      .field("accelerationValue", &GoalKeeperr::accelerationValue)
      .field("currentAcceleration", &GoalKeeperr::currentAcceleration)
      .field("timeToSacar", &GoalKeeperr::timeToSacar)
      .field("despeje", &GoalKeeperr::despeje)
      .field("distanceToJump", &GoalKeeperr::distanceToJump)
      .operation("_eventHitGround", &GoalKeeperr::_eventHitGround);
}

std::optional<State> GoalKeeperr::catchFor(float height) {
  std::optional<State> caught;
  if (height < kLowCatchBelow) caught = State::GET_BALL_DOWN;
  // Checked after the low catch on purpose: between 0.34 and 0.35 the middle catch wins.
  if (height > kMiddleCatchAbove && height < kHighCatchAbove) caught = State::GET_BALL;
  if (height > kHighCatchAbove) caught = State::GET_BALL_UP;
  return caught;
}

// Covers the catches and dives, the states that touchBall, stepDive and GoalKeeperJumper ask
// about.
std::string_view GoalKeeperr::clipFor(State s) {
  switch (s) {
    case State::GET_BALL:
      return "gk_save";
    case State::GET_BALL_DOWN:
      return "gk_save_down";
    case State::GET_BALL_UP:
      return "gk_save_up";
    case State::JUMP_LEFT:
      return "gk_clear_left_up";
    case State::JUMP_RIGHT:
      return "gk_clear_right_up";
    case State::JUMP_LEFT_RASO:
      return "gk_clear_left_down";
    case State::JUMP_RIGHT_RASO:
      return "gk_clear_right_down";
    default:
      return {};
  }
}

float GoalKeeperr::comeOutSpeedFor(CoreGame::LevelOfDifficulty difficulty) {
  switch (difficulty) {
    case CoreGame::LevelOfDifficulty::EASY:
      return 2.0f;
    case CoreGame::LevelOfDifficulty::MEDIUM:
      return 3.0f;
    case CoreGame::LevelOfDifficulty::HARD:
      return 4.0f;
  }
  return 3.0f;
}

// Depends on the order in which the states are declared: whatever lies from GET_BALL to
// JUMP_RIGHT_RASO counts as busy, so a state inserted between them becomes busy too.
bool GoalKeeperr::isBusyWithBall(State s) {
  return static_cast<int>(s) >= static_cast<int>(State::GET_BALL) &&
         static_cast<int>(s) <= static_cast<int>(State::JUMP_RIGHT_RASO);
}

bool GoalKeeperr::isDive(State s) {
  return s == State::JUMP_LEFT || s == State::JUMP_RIGHT || s == State::JUMP_LEFT_RASO ||
         s == State::JUMP_RIGHT_RASO;
}

engine::ClipPlayer* GoalKeeperr::animation() const {
  return gameObject().getComponentInChildren<engine::ClipPlayer>();
}

engine::CapsuleCollider* GoalKeeperr::capsule() const {
  return getComponent<engine::CapsuleCollider>();
}

// Goes by the clips being played, whereas isDive goes by the state; the two can differ when the
// state is changed while a dive clip is still running.
bool GoalKeeperr::isDiving() const {
  return std::any_of(std::begin(kDiveClips), std::end(kDiveClips),
                     [this](std::string_view clip) { return isPlaying(clip); });
}

bool GoalKeeperr::isLocal() const {
  return gameObject().compareTag(kTagGoalKeeper);
}

void GoalKeeperr::onCreate() {
  if (!smoke) smoke = gameObject().getComponentInChildren<engine::ParticleSystem>();
  setSmoke(false);
}

void GoalKeeperr::onStart() {
  // onLateFrame writes this height back every frame, so the keeper's own position stays at it even
  // in a high dive, where only the figure and the capsule's centre rise.
  altura = transform().position().y;
  hand_bone = transform().findDeep("Bip001 R Hand");
  headTransform = transform().findDeep("Bip001 Head");
  leftFoot_ = transform().findDeep("Bip001 L Foot");
  rightFoot_ = transform().findDeep("Bip001 R Foot");
  setDiveHands(false);
  if (engine::CapsuleCollider* body = capsule()) colliderRadius_ = body->radius();
  initial_Position = transform().position();
  state = State::RESTING;
  if (engine::ClipPlayer* clips = animation()) {
    for (const char* clip : {"running", "gk_clear_right_up", "gk_clear_left_up"}) {
      if (engine::ClipState* s = clips->clip(clip)) s->setSpeed(1.0f);
    }
    for (std::string_view dive : kDiveClips) {
      // The event finds its handler by name, so this string must match the operation registered in
      // reflect.
      clips->addEvent(dive, engine::ClipEvent{kHitGroundAt, "_eventHitGround", {}, nullptr});
    }
  }
  const engine::Quaternion head = headTransform ? headTransform->rotation() : engine::Quaternion::identity();
  // Taken before the head is first turned; onLateFrame multiplies it into the look rotation to
  // carry the bone's starting orientation along.
  initialRotation = transform().rotation() * head;
  engine::World& world = engine::World::current();
  players.clear();
  oponents.clear();
  for (engine::GameObject* p : world.findAllWithTag(kTagPlayerTeam1)) players.emplace_back(p);
  for (engine::GameObject* p : world.findAllWithTag(kTagOponentTeam)) oponents.emplace_back(p);
  if (!coreGame) coreGame = world.findObjectOfType<CoreGame>();
  if (!Ball) Ball = world.findObjectOfType<football::Ball>();
}

void GoalKeeperr::onFrame() {
  // Decays by one a second, while accelerate adds `accelerationValue` a second in the moving
  // states. A value of 3 therefore gains 2 a second and reaches full speed in half a second; at 1
  // or less the keeper hardly gets going.
  currentAcceleration = engine::mathf::clamp01(currentAcceleration - frameTime());
  if (engine::ClipPlayer* clips = animation()) {
    // The value was just clamped to 0 to 1, so the clip runs at 0.7 to 1.7 times its speed.
    if (engine::ClipState* running = clips->clip("running")) running->setSpeed(currentAcceleration + 0.7f);
  }
  switch (state) {
    case State::RESTING:
      stepResting();
      break;
    case State::GO_ORIGIN_GOALKEEPER:
      stepGoOrigin();
      break;
    case State::STOLE_BALL:
      stepStoleBall();
      break;
    case State::GET_BALL:
      stepGetBall("gk_save", 0.3f);
      break;
    case State::GET_BALL_DOWN:
      stepGetBallDown();
      break;
    case State::GET_BALL_UP:
      stepGetBall("gk_save_up", 0.1f);
      break;
    case State::UP_WITH_BALL:
      stepUpWithBall();
      break;
    case State::PASS_HAND:
      stepPassHand();
      break;
    // Nothing happens per frame here: the state lasts until something outside this switch writes
    // `state`.
    case State::SAQUE_PUERTA:
      break;
    case State::JUMP_LEFT:
    case State::JUMP_RIGHT:
    case State::JUMP_LEFT_RASO:
    case State::JUMP_RIGHT_RASO:
      stepDive();
      break;
  }
}

void GoalKeeperr::stepResting() {
  setSmoke(false);
  standingCollider();
  if (!isPlaying("gk_guard_rest")) play("gk_guard_rest");
  if (!Ball) return;
  faceHorizontally(transform(), ballPosition());
  if (Vector3::distance(transform().position(), ballPosition()) >= kNoticeDistance) return;
  const engine::GameObject* owner = Ball->owner.get();
  const std::string_view otherTeam = isLocal() ? kTagOponentTeam : kTagPlayerTeam1;
  // A free ball or one held by the other side draws the keeper out; with a team-mate on the ball
  // it goes on resting.
  if (!owner || owner->compareTag(otherTeam)) {
    play("rest");
    state = State::STOLE_BALL;
  }
}

void GoalKeeperr::stepGoOrigin() {
  // A keeper sent home may still have the ball in its hands: it lets go. A ball that the director or the
  // other keeper holds still (a restart, a catch) is theirs to release, so it is left alone.
  const engine::GameObject* owner = Ball ? Ball->owner.get() : nullptr;
  const bool openPlay = coreGame && coreGame->state == CoreGame::InGameState::PLAYING;
  if (openPlay && (!owner || owner == &gameObject())) setBallKinematic(false);
  standingCollider();
  walkOrRun();
  // A dive clip may still be running when the keeper is sent home, so it does not turn until that
  // is over.
  if (!isDiving()) faceHorizontally(transform(), initial_Position);
  moveForward(kGoHomeSpeed);
  setSmoke(true);
  accelerate();
  // At full acceleration and 60 frames a second a step is 5 / 60, about 0.08, so the keeper cannot
  // step over a circle of radius 0.5.
  if (Vector3::distance(transform().position(), initial_Position) < kHomeReached) state = State::RESTING;
}

// Has no exit of its own: the chase goes on until touchBall makes a catch or other code writes
// `state`.
void GoalKeeperr::stepStoleBall() {
  standingCollider();
  walkOrRun();
  if (Ball) {
    Vector3 target = ballPosition();
    if (engine::GameObject* owner = Ball->owner.get()) {
      if (const Player* holder = owner->getComponent<Player>()) {
        // Aims ahead of the holder rather than at the ball: with a `currentAcceleration` of 0.8
        // the target lies 0.8 units further along the way the holder faces.
        target += owner->transform().forward() * holder->currentAcceleration;
      }
    }
    faceHorizontally(transform(), target);
  }
  moveForward(comeOutSpeedFor(difficulty()));
  setSmoke(true);
  accelerate();
}

void GoalKeeperr::stepGetBall(std::string_view clip, float reach) {
  // While kinematic, the ball stays where the hand puts it instead of being moved by physics.
  // stepPassHand also reads this flag as the sign that the throw is still to come, so a catch must
  // reach it with the flag set.
  setBallKinematic(true);
  holdBallAtHand(transform().forward(), reach);
  if (!isPlaying(clip)) {
    timeToSacar = engine::Random::global().range(1.0f, 2.0f);
    play("gk_throw_up");
    state = State::PASS_HAND;
  }
}

// The low catch takes a longer way to the throw: the keeper gets up first, and the ball's body is
// made kinematic in UP_WITH_BALL, not here.
void GoalKeeperr::stepGetBallDown() {
  holdBallAtHand(transform().forward(), 0.3f);
  ownBall();
  if (!isPlaying("gk_save_down")) {
    play("gk_raise_ball");
    state = State::UP_WITH_BALL;
  }
}

void GoalKeeperr::stepUpWithBall() {
  setSmoke(false);
  if (isPlaying("gk_raise_ball")) {
    ownBall();
    holdBallAtHand(Vector3::zero(), 0.0f);
    if (centro_campo) faceHorizontally(transform(), centro_campo->position());
    return;
  }
  setBallKinematic(true);
  holdBallAtHand(transform().forward(), 0.3f);
  // Counts down only once the getting-up clip is over, starting from the time drawn at an earlier
  // catch or throw. The new time drawn below serves a later wait, not this one.
  timeToSacar -= frameTime();
  if (timeToSacar < 0.0f) {
    timeToSacar = engine::Random::global().range(2.0f, 3.0f);
    play("gk_throw_up");
    state = State::PASS_HAND;
  }
}

void GoalKeeperr::stepPassHand() {
  if (centro_campo) faceHorizontally(transform(), centro_campo->position());
  ownBall();
  setSmoke(false);
  // A kinematic ball is one not yet thrown. The release clears the flag, so later frames of the
  // same clip skip this block and the force is applied once.
  if (ballKinematic()) {
    // A figure without the throw clip reads as 1.0 here and releases the ball at once.
    if (normalizedTime("gk_throw_up") < kThrowRelease) {
      holdBallAtHand(Vector3::zero(), 0.0f);
    } else {
      // Choosing the receiver also makes it the ball's owner; onLateFrame gives the ball back to
      // the keeper in the same frame.
      const Vector3 receiver = SetPlayerToPassWithHand();
      setBallKinematic(false);
      // The vector is not normalized, so the push grows with distance: a receiver 10 units away
      // gets a force of 3500, one 20 away gets 7000. The body must have stopped being kinematic
      // first, or the force would not move it.
      if (engine::Rigidbody* body = ballBody()) body->addForce((receiver - ballPosition()) * kThrowForce);
    }
  }
  if (!isPlaying("gk_throw_up")) {
    // Until the clip ends the keeper still counts as owner, although the ball may already be in
    // flight.
    if (Ball) Ball->owner = nullptr;
    state = State::GO_ORIGIN_GOALKEEPER;
  }
}

void GoalKeeperr::stepDive() {
  const std::string_view clip = clipFor(state);
  divingCollider();
  if (normalizedTime(clip) < kDiveSlideUntil) {
    const float side = (state == State::JUMP_LEFT || state == State::JUMP_LEFT_RASO) ? -1.0f : 1.0f;
    // `distanceToJump` acts as a speed here: at 2.0 and 60 frames a second the keeper slides about
    // 0.033 units a frame.
    transform().setPosition(transform().position() +
                            transform().right() * (side * frameTime() * distanceToJump));
  } else {
    // Once the slide is over, normal speed is set again, ending any slow motion in force.
    engine::World::current().time().setTimeScale(1.0f);
  }
  // touchBall sets `despeje` when the ball meets the keeper during a dive; from then on the ball
  // sticks to the hand until the dive ends.
  if (despeje) {
    ownBall();
    setBallKinematic(true);
    if (hand_bone) holdBallAtHand(hand_bone->forward(), 0.2f);
  }
  // A dive that got the ball goes on to the throw, one that missed it goes after the ball. The
  // flag is cleared only after this choice, so that the next dive starts without it.
  if (!isPlaying(clip)) {
    if (despeje) {
      timeToSacar = engine::Random::global().range(1.0f, 2.0f);
      play("gk_throw_up");
      state = State::PASS_HAND;
    } else {
      play("rest");
      state = State::STOLE_BALL;
    }
    standingCollider();
    despeje = false;
  }
}

// Falls back step by step: the chosen candidate, the first player of the keeper's own side, the
// midfield point, and last a point just ahead of the keeper. With a receiver found it also hands
// over ownership and sets the player waiting, so call it only when the ball is really being
// released.
Vector3 GoalKeeperr::SetPlayerToPassWithHand() {
  engine::GameObject* receiver = candidatePlayer.get();
  if (!receiver) {
    const auto& team = isLocal() ? players : oponents;
    if (!team.empty()) receiver = team.front().get();
  }
  if (!receiver)
    return centro_campo ? centro_campo->position() : transform().position() + transform().forward();
  if (Ball) Ball->owner = receiver;
  if (Player* mate = receiver->getComponent<Player>()) mate->SetState(Player::Player_State::WAITING_FOR_PASS);
  return receiver->transform().position();
}

void GoalKeeperr::_eventHitGround() {
  playSound(hitGround);
}

void GoalKeeperr::onLateFrame() {
  // The head follows the ball only while it is in front of the keeper; behind, the animation's own
  // pose stands.
  if (Ball && headTransform && transform().inverseTransformPoint(ballPosition()).z > 0.0f) {
    engine::Transform& head = *headTransform;
    const Vector3 look = ballPosition() + Vector3::up() - head.position();
    // A zero vector has no direction to build a rotation from.
    if (look.sqrMagnitude() > 0.0f) {
      head.setRotation(engine::Quaternion::lookRotation(look) * initialRotation);
      const Vector3 euler = head.eulerAngles();
      // Keeps the pitch and turn of the look but holds the roll fixed, so the head does not tilt
      // as it follows the ball.
      head.setEulerAngles({euler.x, euler.y, -90.0f});
    }
  }
  // The receiver of a throw holds the ball for the rest of the frame it was chosen in; the keeper takes
  // it back before the next physics step, so the ball flies under the throw instead of being drawn to
  // the receiver's feet.
  if (state == State::PASS_HAND) ownBall();
  Vector3 position = transform().position();
  position.y = altura;
  transform().setPosition(position);
  // Keeps the turn alone, so neither a collision nor a sloping aim leaves the keeper leaning. This
  // has to precede followDive, which measures the figure in the keeper's frame.
  transform().setRotation(engine::Quaternion::euler(0.0f, transform().eulerAngles().y, 0.0f));
  // After the animation, so that the next physics step meets the body where this frame shows it.
  if (isDive(state)) followDive();
}

void GoalKeeperr::onContactEnter(const engine::Contact& contact) {
  const engine::GameObject* other = contact.gameObject.get();
  if (!other) return;
  if (other->compareTag(kTagBall)) {
    // The sound of the touch goes by the state the ball found the keeper in, before a catch changes it.
    const engine::Rigidbody* body = ballBody();
    const bool quiet =
        state == State::STOLE_BALL || state == State::UP_WITH_BALL || state == State::PASS_HAND;
    if (body && !body->isKinematic() && !quiet && contact.relativeVelocity.magnitude() > kKickSoundSpeed) {
      playSound(kick);
    }
    touchBall();
    return;
  }
  // Only the body pushes: the push is measured from the body's centre.
  if (isFieldPlayer(*other) && !contact.contacts.empty() && contact.thisCollider.get() == capsule()) {
    const engine::ContactPoint& first = contact.contacts.front();
    // Only a moving keeper is shifted; one standing still holds its place when a player runs into
    // it.
    if (currentAcceleration > 0.0f) {
      Vector3 normal = first.normal;
      normal.y = 0.0f;
      Vector3 centre = transform().position();
      if (const engine::CapsuleCollider* body = capsule())
        centre = transform().transformPoint(body->center());
      // With a radius of 0.5 and a contact 0.45 from the centre, the keeper moves 0.5 - 0.45 +
      // 0.05 = 0.10 along the flattened normal.
      const float overlap = colliderRadius_ - Vector3::distance(first.point, centre) + kPushClearance;
      transform().setPosition(transform().position() + normal.normalized() * overlap);
    }
    currentAcceleration = 0.0f;
  }
}

void GoalKeeperr::onContactStay(const engine::Contact& contact) {
  // A ball already resting against the keeper brings no new enter event, so a touch ignored while
  // play was stopped is tried again here.
  if (contact.gameObject && contact.gameObject->compareTag(kTagBall)) touchBall();
}

void GoalKeeperr::touchBall() {
  if (!coreGame || coreGame->state != CoreGame::InGameState::PLAYING || !Ball) return;
  // Recorded before the busy check, so a touch during a dive or with the ball in hand counts as
  // the last one too.
  coreGame->lastTouched = &gameObject();
  if (isDive(state)) despeje = true;
  // Without this, the repeated contacts of a held ball would restart the catch and its clip again
  // and again.
  if (isBusyWithBall(state)) return;
  // The height is measured from the keeper's own origin to the ball's centre, not to the point of
  // contact.
  const std::optional<State> caught = catchFor(transform().inverseTransformPoint(ballPosition()).y);
  playSound(kick);
  if (!caught) return;
  // Clip and state change together, because the catch steps move on as soon as their clip is not
  // playing.
  play(clipFor(*caught));
  state = *caught;
  ownBall();
}

void GoalKeeperr::standingCollider() {
  if (engine::CapsuleCollider* body = capsule()) {
    body->setDirection(engine::CapsuleCollider::Axis::Y);
    body->setCenter({0.0f, kStandingCentreHeight, 0.0f});
  }
  setDiveHands(false);
}

// Only turns the capsule on its side; its centre is set by followDive, once the animation has
// placed the bones.
void GoalKeeperr::divingCollider() {
  if (engine::CapsuleCollider* body = capsule()) body->setDirection(engine::CapsuleCollider::Axis::X);
  setDiveHands(true);
}

void GoalKeeperr::followDive() {
  engine::CapsuleCollider* body = capsule();
  if (!body || !headTransform || !leftFoot_ || !rightFoot_) return;
  // The body lies sideways, as long as the figure; its middle is halfway from the head to the feet, so
  // it climbs with the figure in a high dive and comes down with it as it lands.
  const Vector3 feet = (leftFoot_->position() + rightFoot_->position()) * 0.5f;
  Vector3 middle = transform().inverseTransformPoint((headTransform->position() + feet) * 0.5f);
  // With a radius of 0.3 the centre stays at 0.33 or higher above the keeper's origin.
  middle.y = std::max(middle.y, body->radius() + kGrassClearance);
  body->setCenter(middle);
}

void GoalKeeperr::setDiveHands(bool on) {
  for (const engine::Ref<engine::Collider>& hand : diveHands) {
    if (engine::Collider* collider = hand.get()) collider->setEnabled(on);
  }
}

void GoalKeeperr::walkOrRun() {
  engine::ClipPlayer* clips = animation();
  if (!clips) return;
  clips->crossFade(currentAcceleration > kRunAbove ? "running" : "walk");
}

void GoalKeeperr::accelerate() {
  currentAcceleration += accelerationValue * frameTime();
}

void GoalKeeperr::moveForward(float factor) {
  // The speed is the factor scaled by the acceleration: 5 at 0.6 gives 3 units a second, and at
  // zero the keeper stands.
  transform().setPosition(transform().position() +
                          transform().forward() * (factor * frameTime() * currentAcceleration));
}

void GoalKeeperr::holdBallAtHand(Vector3 along, float reach) {
  if (!Ball || !hand_bone) return;
  // A zero `along` puts the ball exactly at the hand bone; otherwise it sits `reach` units from it
  // in that direction.
  Ball->transform().setPositionAndRotation(hand_bone->position() + along * reach, hand_bone->rotation());
}

void GoalKeeperr::setBallKinematic(bool kinematic) {
  if (engine::Rigidbody* body = ballBody()) body->setKinematic(kinematic);
}

bool GoalKeeperr::ballKinematic() const {
  const engine::Rigidbody* body = ballBody();
  // A missing body reads as not kinematic, so stepPassHand then just waits for its clip to end
  // without a throw.
  return body && body->isKinematic();
}

void GoalKeeperr::ownBall() {
  if (Ball) Ball->owner = &gameObject();
}

void GoalKeeperr::play(std::string_view clip) {
  FigureClips::play(animation(), clip);
}

bool GoalKeeperr::isPlaying(std::string_view clip) const {
  return FigureClips::isPlaying(animation(), clip);
}

float GoalKeeperr::normalizedTime(std::string_view clip) const {
  return FigureClips::normalizedTime(animation(), clip);
}

void GoalKeeperr::setSmoke(bool on) {
  engine::ParticleSystem* dust = smoke.get();
  if (!dust) return;
  // Acts on a change only, so the steps can call it every frame without restarting the effect.
  if (on && !dust->isPlaying()) dust->play();
  if (!on && dust->isPlaying()) dust->stop();
}

void GoalKeeperr::playSound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip) return;
  if (engine::AudioSource* source = getComponent<engine::AudioSource>()) source->playOneShot(clip);
}

engine::Rigidbody* GoalKeeperr::ballBody() const {
  return Ball ? Ball->rigidbody() : nullptr;
}

Vector3 GoalKeeperr::ballPosition() const {
  return Ball ? Ball->transform().position() : Vector3::zero();
}

CoreGame::LevelOfDifficulty GoalKeeperr::difficulty() const {
  return coreGame ? coreGame->difficulty : CoreGame::LevelOfDifficulty::MEDIUM;
}

}  // namespace football
