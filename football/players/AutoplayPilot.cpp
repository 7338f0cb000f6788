#include "football/players/AutoplayPilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "football/match/CoreGame.h"
#include "football/match/Tags.h"
#include "football/players/Ball.h"
#include "football/players/GoalKeeperr.h"
#include "football/players/Joystick_Script.h"
#include "football/players/Pass.h"
#include "football/players/Player.h"
#include "football/players/Shoott.h"

namespace football {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using State = Player::Player_State;
using Match = CoreGame::InGameState;

namespace {

Vector3 flat(Vector3 v) {
  return {v.x, 0.0f, v.z};
}

// The centre of a control laid out on the design screen, on the real screen.
Vector2 buttonCentre(engine::Rect design) {
  return Joystick_Script::layoutRect(design, static_cast<float>(engine::Screen::width()),
                                     static_cast<float>(engine::Screen::height()))
      .center();
}

// How near the line to the team-mate a throw-in's aim point must be, in units along the touchline.
constexpr float kThrowInAimTolerance = 0.03f;

// A keyboard player holds an arrow for an axis deflected further than this.
// tan 22.5 degrees: the arrows then run the nearest of their eight ways.
constexpr float kArrowThreshold = 0.414f;

// A world direction turned by `degrees` about the vertical.
Vector3 turned(Vector3 direction, float degrees) {
  return engine::Quaternion::euler(0.0f, degrees, 0.0f) * direction;
}

}  // namespace

Vector2 AutoplayPilot::stickFor(Vector3 direction, Vector3 cameraRight, Vector3 cameraForward) {
  Vector3 right = flat(cameraRight).normalized();
  Vector3 forward = flat(cameraForward).normalized();
  if (right == Vector3::zero() || forward == Vector3::zero()) {
    right = Vector3::right();
    forward = Vector3::forward();
  }
  const Vector3 d = flat(direction);
  const float h = Vector3::dot(d, right);
  const float v = Vector3::dot(d, forward);
  // Full deflection along the wanted direction: the larger axis at the knob's bound.
  const float largest = std::max(std::fabs(h), std::fabs(v));
  if (largest < 1e-4f) return Vector2::zero();
  return {h / largest, v / largest};
}

void AutoplayPilot::onStart() {
  findControls();
}

void AutoplayPilot::onDestroy() {
  // The scripted fingers and keys live in the input, not in the pilot: they are let go with it, or the
  // next scene would find them still held.
  if (engine::Input::exists()) releaseFingers();
}

void AutoplayPilot::findControls() {
  engine::World& world = engine::World::current();
  if (!coreGame_) coreGame_ = world.findObjectOfType<CoreGame>();
  if (!ball_) ball_ = world.findObjectOfType<football::Ball>();
  if (!joystick_) joystick_ = world.findObjectOfType<Joystick_Script>();
  if (!pass_) pass_ = world.findObjectOfType<Pass>();
  if (!shoot_) shoot_ = world.findObjectOfType<Shoott>();
}

void AutoplayPilot::onFrame() {
  findControls();
  const float dt = engine::World::current().time().deltaTime();
  cooldown_ = std::max(0.0f, cooldown_ - dt);

  // A shot is let go once the button has been held a moment, as a thumb would.
  if (shootDown_) {
    shootHeld_ += dt;
    if (shootHeld_ >= shootHoldSeconds) releaseShoot();
  }

  if (!Pass::firstpass) {
    // The first press of pass is what starts the match; it also counts as a press. The match stands
    // still until it lands, so the pilot presses again, by the real clock, until it has.
    unfreezeWait_ -= engine::World::current().time().unscaledDeltaTime();
    if (unfreezeWait_ <= 0.0f) {
      cooldown_ = 0.0f;
      tapPass();
      unfreezeWait_ = buttonCooldown;
    }
    return;
  }
  if (!coreGame_ || !ball_) return;
  if (coreGame_->end) {
    releaseFingers();
    return;
  }
  if (coreGame_->state == Match::PLAYING) {
    restartTime_ = 0.0f;
    decideOpenPlay(dt);
  } else {
    decideRestart(dt);
  }
}

Player* AutoplayPilot::controlledPlayer() const {
  GameObject* selected = ball_ ? ball_->inputPlayer.get() : nullptr;
  if (!selected || !selected->compareTag(kTagPlayerTeam1)) return nullptr;
  return selected->getComponent<Player>();
}

Vector3 AutoplayPilot::attackedGoal() const {
  if (coreGame_) {
    if (GameObject* keeper = coreGame_->GoalKeeper_Opponent.get()) {
      if (const GoalKeeperr* gk = keeper->getComponent<GoalKeeperr>(); gk && gk->hasStarted()) {
        return gk->initial_Position;
      }
      return keeper->transform().position();
    }
  }
  return Vector3::zero();
}

Vector3 AutoplayPilot::shotTarget() const {
  Vector3 target = attackedGoal();
  const GameObject* keeper = coreGame_ ? coreGame_->GoalKeeper_Opponent.get() : nullptr;
  // Inside the post on the side away from where the keeper stands now.
  const float keeperOffset = keeper ? keeper->transform().position().x - target.x : 0.0f;
  target.x += keeperOffset > 0.0f ? -shotInsidePost : shotInsidePost;
  return target;
}

bool AutoplayPilot::runPointsAtGoal(const engine::Transform& carrier) const {
  const Vector3 goal = attackedGoal();
  const Vector3 from = carrier.position();
  const Vector3 forward = carrier.forward();
  const float toLine = goal.z - from.z;
  if (std::fabs(forward.z) < 1e-3f || toLine / forward.z <= 0.0f) return false;
  const float across = from.x + forward.x * toLine / forward.z - goal.x;
  return std::fabs(across) < shotWidth;
}

const GameObject* AutoplayPilot::openTeamMate(const Player& carrier) const {
  const engine::Transform& self = carrier.transform();
  const GameObject* best = nullptr;
  float bestAngle = 0.0f;
  for (const auto& ref : carrier.players) {
    const GameObject* mate = ref.get();
    if (!mate || mate == &carrier.gameObject()) continue;
    const Vector3 to = flat(mate->transform().position() - self.position());
    // Only a mate the carrier can turn to without giving the ball away behind him.
    const float angle = Vector3::angle(flat(self.forward()), to);
    if (angle > maxPassTurn || !laneClear(self.position(), mate->transform().position())) continue;
    if (!best || angle < bestAngle) {
      best = mate;
      bestAngle = angle;
    }
  }
  return best;
}

bool AutoplayPilot::laneClear(Vector3 from, Vector3 to) const {
  const Vector3 lane = flat(to - from);
  const float length = lane.magnitude();
  if (length < 1e-3f || !coreGame_) return false;
  const Vector3 along = lane / length;
  for (const auto& ref : coreGame_->oponents) {
    if (!ref) continue;
    const Vector3 offset = flat(ref->transform().position() - from);
    const float t = Vector3::dot(offset, along);
    if (t < 0.0f || t > length) continue;
    if ((offset - along * t).magnitude() < laneClearance) return false;
  }
  return true;
}

bool AutoplayPilot::opponentClose(const GameObject& carrier, float distance) const {
  if (!coreGame_) return false;
  const engine::Transform& self = carrier.transform();
  for (const auto& ref : coreGame_->oponents) {
    if (!ref) continue;
    const Vector3 local = self.inverseTransformPoint(ref->transform().position());
    if (local.z > -0.5f && flat(local).magnitude() < distance) return true;
  }
  return false;
}

void AutoplayPilot::decideOpenPlay(float) {
  Player* me = controlledPlayer();
  if (!me || me->state != State::CONTROLLING) {
    steer(Vector2::zero());
    return;
  }
  const engine::Transform& body = me->transform();
  const Vector3 position = body.position();
  const engine::Transform& camera = coreGame_->transform();
  GameObject* owner = ball_->owner.get();
  const Vector3 ballPosition = ball_->transform().position();

  if (owner == &me->gameObject()) {
    const Vector3 aim = shotTarget();
    const Vector3 toAim = flat(aim - position);
    const float distance = toAim.magnitude();
    // Into the area first, then a shot when the run points inside the posts. Pressed, it looks for a
    // team-mate it can pass to past the opponents: it turns to him (the pass goes to the mate the
    // carrier faces most) and passes once he is the one the pass would find.
    const GameObject* open = nullptr;
    if (distance < shootDistance && runPointsAtGoal(body)) {
      pressShoot();
    } else if (distance > shootDistance && opponentClose(me->gameObject(), pressedDistance)) {
      open = openTeamMate(*me);
      if (open && Player::chooseReceiver(body, me->players) == open) tapPass();
    }
    if (open) {
      steer(stickFor(flat(open->transform().position() - position), camera.right(), camera.forward()));
      return;
    }
    // Run at the goal, bending away from an opponent standing in the way.
    Vector3 run = toAim.normalized();
    for (const auto& ref : coreGame_->oponents) {
      if (!ref) continue;
      const Vector3 local = body.inverseTransformPoint(ref->transform().position());
      if (local.z > 0.0f && local.z < 3.0f && std::fabs(local.x) < 1.2f) {
        run = turned(run, local.x > 0.0f ? -40.0f : 40.0f);
        break;
      }
    }
    steer(stickFor(run, camera.right(), camera.forward()));
    return;
  }

  if (owner && owner->compareTag(kTagOponentTeam)) {
    const Vector3 toCarrier = flat(owner->transform().position() - position);
    // A tackle that misses leaves the man out of play while it runs: it goes in only for a ball just
    // in front of him.
    const Vector3 ballAhead = body.inverseTransformPoint(ballPosition);
    if (toCarrier.magnitude() < tackleDistance && ballAhead.z > 0.0f && ballAhead.z < tackleReach &&
        std::fabs(ballAhead.x) < tackleReach * 0.5f)
      tapPass();
    steer(stickFor(toCarrier, camera.right(), camera.forward()));
    return;
  }

  // A free ball: meet it a little ahead of where it rolls.
  Vector3 lead = ballPosition;
  if (const engine::Rigidbody* rb = ball_->rigidbody()) lead += flat(rb->velocity()) * 0.25f;
  const Vector3 toBall = flat(lead - position);
  steer(toBall.magnitude() < 0.2f ? Vector2::zero() : stickFor(toBall, camera.right(), camera.forward()));
}

void AutoplayPilot::decideRestart(float dt) {
  // The human takes a throw-in or corner with pass, after a moment of aim.
  const Player* taker = nullptr;
  for (const auto& ref : coreGame_->players) {
    const Player* p = ref ? ref->getComponent<Player>() : nullptr;
    if (p && (p->state == State::SAQUE_BANDA || p->state == State::SAQUE_CORNER)) taker = p;
  }
  const bool aiming =
      coreGame_->state == Match::SAQUE_BANDA_APUNTANDO || coreGame_->state == Match::CORNER_APUNTANDO;
  if (!aiming || !taker) {
    steer(Vector2::zero());
    restartTime_ = 0.0f;
    return;
  }
  steer(coreGame_->state == Match::SAQUE_BANDA_APUNTANDO ? Vector2(throwInAim(*taker), 0.0f)
                                                         : Vector2::zero());
  restartTime_ += dt;
  if (restartTime_ >= restartAimSeconds) {
    tapPass();
    restartTime_ = 0.0f;
  }
}

float AutoplayPilot::throwInAim(const Player& thrower) const {
  // The stick slides the aim point along the touchline (z) by a tenth of its deflection a frame; the
  // aim point keeps its distance across the pitch (x), so it lies on the line to a team-mate when its
  // z is in proportion. The mate is the nearest one, as a thrower looks for the man closest to him.
  const Vector3 from = thrower.transform().position();
  const GameObject* mate = nullptr;
  for (const auto& ref : thrower.players) {
    if (!ref || ref.get() == &thrower.gameObject()) continue;
    if (!mate || Vector3::distance(ref->transform().position(), from) <
                     Vector3::distance(mate->transform().position(), from)) {
      mate = ref.get();
    }
  }
  if (!mate) return 0.0f;
  const Vector3 aim = coreGame_->target_saque_banda;
  const Vector3 to = mate->transform().position() - from;
  if (std::fabs(to.x) < 1.0f) return 0.0f;
  const float wantedZ = from.z + (aim.x - from.x) * to.z / to.x;
  // The stick acts a few frames late: a gentle, settling push, and none once the aim is close enough.
  const float off = wantedZ - aim.z;
  return std::fabs(off) < kThrowInAimTolerance ? 0.0f : std::clamp(off * 2.0f, -1.0f, 1.0f);
}

void AutoplayPilot::steer(Vector2 deflection) {
  stick_ = deflection;
  engine::ScriptedInput script;
  if (device == Device::Pad) {
    // Pushed past the pad's dead zone by as much as the input takes off, so the stick reads as meant.
    const auto past = [](float v) {
      return v == 0.0f ? 0.0f
                       : engine::mathf::sign(v) * (engine::Input::kStickDeadZone +
                                                   std::fabs(v) * (1.0f - engine::Input::kStickDeadZone));
    };
    script.setGamepadAxis(engine::GamepadAxis::LeftX, past(deflection.x));
    script.setGamepadAxis(engine::GamepadAxis::LeftY, past(deflection.y));
    return;
  }
  if (device == Device::Keyboard) {
    holdArrows(deflection);
    return;
  }
  if (!joystick_) return;
  const engine::Rect rest = joystick_->defaultRect();
  const Vector2 centre = rest.center();
  if (!stickDown_) {
    // The finger lands on the knob first; the stick follows it from the next frame.
    script.touchDown(kStickFinger, centre);
    stickDown_ = true;
    return;
  }
  // Just inside the knob's bounds, so a full deflection reads as one.
  const Vector2 reach(rest.width * 0.5f * 0.99f, rest.height * 0.5f * 0.99f);
  script.touchMove(kStickFinger,
                   Vector2(centre.x + deflection.x * reach.x, centre.y + deflection.y * reach.y));
}

void AutoplayPilot::holdArrows(Vector2 deflection) {
  // An arrow key is held for each axis deflected well off the middle: eight ways, as a keyboard has.
  using engine::KeyCode;
  const auto way = [](float v) { return v > kArrowThreshold ? 1 : (v < -kArrowThreshold ? -1 : 0); };
  const int wanted[2] = {way(deflection.x), way(deflection.y)};
  const KeyCode keys[2][2] = {{KeyCode::LeftArrow, KeyCode::RightArrow},
                              {KeyCode::DownArrow, KeyCode::UpArrow}};
  engine::ScriptedInput script;
  for (int axis = 0; axis < 2; ++axis) {
    if (wanted[axis] == arrows_[axis]) continue;
    if (arrows_[axis] != 0) script.releaseKey(keys[axis][arrows_[axis] > 0 ? 1 : 0]);
    if (wanted[axis] != 0) script.pressKey(keys[axis][wanted[axis] > 0 ? 1 : 0]);
    arrows_[axis] = wanted[axis];
  }
}

void AutoplayPilot::tapPass() {
  if (cooldown_ > 0.0f) return;
  engine::ScriptedInput script;
  // Down and up in one go: the input spreads them over two frames, a tap of one frame.
  switch (device) {
    case Device::Touch: {
      if (!pass_) return;
      const Vector2 centre = buttonCentre(pass_->pixelInset);
      script.touchDown(kPassFinger, centre);
      script.touchUp(kPassFinger, centre);
      break;
    }
    case Device::Keyboard:
      script.pressKey(engine::KeyCode::Z);
      script.releaseKey(engine::KeyCode::Z);
      break;
    case Device::Pad:
      script.pressGamepadButton(engine::GamepadButton::A);
      script.releaseGamepadButton(engine::GamepadButton::A);
      break;
  }
  cooldown_ = buttonCooldown;
}

void AutoplayPilot::pressShoot() {
  if (cooldown_ > 0.0f || shootDown_) return;
  engine::ScriptedInput script;
  switch (device) {
    case Device::Touch:
      if (!shoot_) return;
      script.touchDown(kShootFinger, buttonCentre(shoot_->pixelInset));
      break;
    case Device::Keyboard:
      script.pressKey(engine::KeyCode::X);
      break;
    case Device::Pad:
      script.pressGamepadButton(engine::GamepadButton::B);
      break;
  }
  shootDown_ = true;
  shootHeld_ = 0.0f;
  cooldown_ = buttonCooldown;
}

void AutoplayPilot::releaseShoot() {
  if (!shootDown_) return;
  engine::ScriptedInput script;
  switch (device) {
    case Device::Touch:
      script.touchUp(kShootFinger, shoot_ ? buttonCentre(shoot_->pixelInset) : Vector2::zero());
      break;
    case Device::Keyboard:
      script.releaseKey(engine::KeyCode::X);
      break;
    case Device::Pad:
      script.releaseGamepadButton(engine::GamepadButton::B);
      break;
  }
  shootDown_ = false;
}

void AutoplayPilot::releaseFingers() {
  releaseShoot();
  steer(Vector2::zero());
  if (stickDown_) {
    engine::ScriptedInput().touchUp(kStickFinger,
                                    joystick_ ? joystick_->defaultRect().center() : Vector2::zero());
  }
  stickDown_ = false;
}

}  // namespace football
