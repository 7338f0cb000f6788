#include "football/players/Ball.h"
#include "football/players/Motion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "football/match/CoreGame.h"
#include "football/match/Tags.h"
#include "football/players/Joystick_Script.h"
#include "football/players/Pass.h"
#include "football/players/Player.h"
#include "football/players/RotateSelector.h"

namespace football {

using engine::GameObject;
using engine::Vector3;
using State = Player::Player_State;

namespace {

// The human's selection changes at most this often.
constexpr float kSelectionPeriod = 0.5f;
// Passes in flight play in slow motion once the match is under way.
constexpr float kPassTimeScale = 0.6f;

// States the selection leaves alone: the player finishes its action first.
bool keepsItsAction(State s) {
  return s == State::PASSING || s == State::SHOOTING || s == State::PICK_BALL ||
         s == State::CHANGE_DIRECTION || s == State::TACKLE || s == State::WAITING_FOR_PASS;
}

}  // namespace

void Ball::reflect(engine::TypeBuilder<Ball>& t) {
  t.base<engine::Behaviour>()
      .operation("ActivateNearestPlayer", &Ball::ActivateNearestPlayer)
      .operation("ActivateNearestOponent", &Ball::ActivateNearestOponent);
}

engine::Rigidbody* Ball::rigidbody() const {
  return getComponent<engine::Rigidbody>();
}

GameObject* Ball::nearestToBall(const engine::Transform& ball,
                                const std::vector<engine::Ref<GameObject>>& candidates, float farthest) {
  GameObject* nearest = nullptr;
  float best = farthest;
  for (const auto& ref : candidates) {
    GameObject* candidate = ref.get();
    if (!candidate) continue;
    const Player* player = candidate->getComponent<Player>();
    if (player && player->temporallyUnselectable) continue;
    const float distance = ball.inverseTransformPoint(candidate->transform().position()).magnitude();
    if (distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

void Ball::onCreate() {
  engine::World& world = engine::World::current();
  if (!coreGame) coreGame = world.findObjectOfType<CoreGame>();
  isPassing = false;
  if (!shadowBall) {
    if (GameObject* shadow = world.findWithTag(kTagShadowBall)) shadowBall = &shadow->transform();
  }
}

void Ball::onStart() {
  engine::World& world = engine::World::current();
  if (!coreGame) coreGame = world.findObjectOfType<CoreGame>();
  bShootButton = false;
  if (!joystick) {
    if (GameObject* stick = world.findWithTag(kTagJoystick))
      joystick = stick->getComponent<Joystick_Script>();
  }
  if (!blobPlayerSelected) {
    if (GameObject* marker = world.findWithTag(kTagPlayerSelected)) blobPlayerSelected = &marker->transform();
  }
}

void Ball::onFrame() {
  readControls();

  if (bShootButton) {
    if (owner) setPlayerPressing(owner.get());
    timeShootButtonPressed += frameTime();
  } else {
    timeShootButtonPressed = 0.0f;
  }

  if (coreGame && coreGame->state == CoreGame::InGameState::PLAYING) {
    ActivateNearestPlayer();
    GameObject* holder = owner.get();
    if (!holder || holder->compareTag(kTagPlayerTeam1)) ActivateNearestOponent();
  }
}

void Ball::readControls() {
  if (joystick) {
    fHorizontal = joystick->position.x;
    fVertical = joystick->position.y;
  }
  if (engine::Input::exists()) readDesktopButtons(engine::Input::current());
  bPassButton = pressiPhonePassButton;
  bShootButton = shootKeyHeld_ || pressiPhoneShootButton;
  if (!engine::Input::exists()) return;
  const engine::Input& input = engine::Input::current();
  // On desktop the arrows, WASD and a pad's stick steer as the on-screen stick does, when it is left alone.
  if (fHorizontal == 0.0f && fVertical == 0.0f) {
    fHorizontal = input.getAxis("Horizontal");
    fVertical = input.getAxis("Vertical");
  }
}

void Ball::readDesktopButtons(const engine::Input& input) {
  // The keys and pad buttons work as the on-screen buttons do: a press of pass is one tap of PASS, used
  // up by what it does; shoot is held and the shot leaves on the release. They leave the mouse alone:
  // on desktop the left button is the finger on the stick, so a mouse player steers with it and
  // passes and shoots with the keys at the same time.
  // A press made while the game is paused belongs to the pause menu, not to the match.
  using engine::GamepadButton;
  using engine::KeyCode;
  const bool paused = engine::World::current().time().isPaused();
  const bool passPressed =
      !paused && (input.getKeyDown(KeyCode::Z) || input.getKeyDown(KeyCode::LeftControl) ||
                  input.getGamepadButtonDown(GamepadButton::A));
  bool shootHeld =
      input.getKey(KeyCode::X) || input.getKey(KeyCode::LeftAlt) || input.getGamepadButton(GamepadButton::B);
  const bool shootPressed = input.getKeyDown(KeyCode::X) || input.getKeyDown(KeyCode::LeftAlt) ||
                            input.getGamepadButtonDown(GamepadButton::B);
  if (shootHeld && !shootKeyHeld_ && (paused || !shootPressed)) shootKeyPassedOver_ = true;
  if (shootKeyPassedOver_) {
    if (!shootHeld) shootKeyPassedOver_ = false;
    shootHeld = false;
  }
  if (passPressed) pressiPhonePassButton = true;
  if (shootKeyHeld_ && !shootHeld) pressiPhoneShootButtonEnded = true;
  // A key for either button starts the frozen match as a touch of the button does.
  if (!Pass::firstpass && (passPressed || (shootHeld && !shootKeyHeld_))) {
    Pass::firstpass = true;
    engine::World::current().time().setTimeScale(1.0f);
  }
  shootKeyHeld_ = shootHeld;
}

void Ball::ActivateNearestPlayer() {
  if (!coreGame) return;
  lastInputPlayer = inputPlayer;
  GameObject* nearest = nearestToBall(transform(), coreGame->players, 1000000.0f);

  timeToSelectAgain += frameTime();
  if (timeToSelectAgain > kSelectionPeriod) {
    inputPlayer = nearest;
    timeToSelectAgain = 0.0f;
    lastCandidatePlayer = nearest;
  }

  GameObject* selected = inputPlayer.get();
  GameObject* candidate = lastCandidatePlayer.get();
  if (!selected || !candidate || !selected->compareTag(kTagPlayerTeam1)) return;
  if (blobPlayerSelected) {
    blobPlayerSelected->setPosition(candidate->transform().position() + Vector3(0.0f, 0.1f, 0.0f));
    if (auto* selector = blobPlayerSelected->gameObject().getComponent<RotateSelector>()) {
      selector->player = selected->getComponent<Player>();
    }
  }
  if (Player* player = selected->getComponent<Player>(); player && !keepsItsAction(player->state)) {
    player->state = State::CONTROLLING;
  }
}

void Ball::ActivateNearestOponent() {
  if (!coreGame) return;
  std::vector<engine::Ref<GameObject>> free;
  for (const auto& ref : coreGame->oponents) {
    Player* player = ref ? ref->getComponent<Player>() : nullptr;
    if (!player || player->temporallyUnselectable || player->state == State::TACKLE ||
        player->state == State::WAITING_FOR_PASS) {
      continue;
    }
    player->state = State::MOVE_AUTOMATIC;
    free.push_back(ref);
  }
  if (GameObject* chaser = nearestToBall(transform(), free, 100000.0f)) {
    chaser->getComponent<Player>()->state = State::STOLE_BALL;
  }
}

void Ball::onFixedStep() {
  dribble();
  if (Pass::firstpass) helpPass();
}

void Ball::dribble() {
  GameObject* holder = owner.get();
  Player* player = holder ? holder->getComponent<Player>() : nullptr;
  if (!player || player->state == State::TACKLE) return;
  engine::Transform& self = transform();
  const engine::Transform& feet = holder->transform();

  if (player->currentAcceleration <= 0.1f) {
    if (engine::Rigidbody* body = rigidbody()) body->setAngularVelocity(Vector3::zero());
  } else {
    self.rotate(feet.right(), player->currentAcceleration * 20.0f, engine::Space::World);
  }
  // The ball keeps its own height: the physics keeps it on the grass, while the owner's position is
  // at its feet, under the ball's centre.
  Vector3 target = feet.position() + feet.forward() * 1.0f;
  target.y = self.position().y;
  self.setPosition(Vector3::lerp(self.position(), target, 0.2f));

  if (engine::CapsuleCollider* body = player->capsule())
    body->setHeight(player->originalCapsuleHeight * 0.5f);
}

void Ball::helpPass() {
  engine::Time& time = engine::World::current().time();
  // Once the match is over nobody goes for a pass still in flight: slowed down, it would keep the end
  // of the match in slow motion for good.
  const bool matchOver = coreGame && coreGame->end;
  if (isPassing && passingDest && !matchOver) {
    time.setTimeScale(kPassTimeScale);
    if (engine::Rigidbody* body = rigidbody()) {
      body->addForce((passingDest->position() - transform().position()) * 2.5f);
    }
  } else {
    time.setTimeScale(1.0f);
  }
}

void Ball::onLateFrame() {
  if (!shadowBall) return;
  const Vector3 p = transform().position();
  shadowBall->setPositionAndRotation(Vector3(p.x, 0.1f, p.z), engine::Quaternion::identity());
}

void Ball::onContactEnter(const engine::Contact& contact) {
  const GameObject* other = contact.gameObject.get();
  if (other && other->compareTag(kTagScenary) && owner && !contact.contacts.empty()) {
    float radius = 0.0f;
    if (const auto* sphere = getComponent<engine::SphereCollider>()) radius = sphere->radius();
    transform().setPosition(transform().position() + contact.contacts.front().normal * (1.5f * radius));
  }
  const float speed = contact.relativeVelocity.magnitude();
  if (speed > 1.0f) {
    if (engine::AudioSource* source = getComponent<engine::AudioSource>()) {
      source->setVolume(speed / 30.0f);
      source->play();
    }
  }
}

}  // namespace football
