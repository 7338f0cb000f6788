/*
 * Runs one endless routine from onStart: place the ball, wait 2 seconds, start the kicker's clip,
 * wait 0.3, kick, then wait 4 for the flight. The direction is worked out at placement and kept in
 * the routine until the kick, so a target moved in between does not change that shot. A missing
 * kicker, keeper or ball skips its own step and the loop goes on.
 */
#include "penalty/ShootTest.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routines.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "football/players/Ball.h"
#include "football/players/GoalKeeperr.h"

namespace penalty {

namespace {

using engine::Vector3;

constexpr float kRestSeconds = 2.0f;
constexpr float kSwingSeconds = 0.3f;
constexpr float kFlightSeconds = 4.0f;

void playClip(engine::GameObject* kicker, const char* clip) {
  if (!kicker) return;
  if (auto* clips = kicker->getComponentInChildren<engine::ClipPlayer>()) clips->play(clip);
}

}  // namespace

void ShootTest::onStart() {
  startRoutine(shots());
}

void ShootTest::onFrame() {
  gameObject().world().time().setTimeScale(scaleTime);
}

engine::Routine ShootTest::shots() {
  engine::Time& time = gameObject().world().time();
  for (;;) {
    // onFrame writes `scaleTime` on each of its calls, so a scale of 1 set here lasts only until
    // the next one.
    time.setTimeScale(1.0f);
    Vector3 direction;
    placeBall(direction);
    co_await engine::seconds(kRestSeconds);
    playClip(player.get(), "shoot");
    co_await engine::seconds(kSwingSeconds);
    kick(direction);
    time.setTimeScale(1.0f);
    co_await engine::seconds(kFlightSeconds);
    // A body left kinematic would not fly at the velocity set by the next kick.
    if (football::Ball* ball = Ball.get()) {
      if (engine::Rigidbody* body = ball->rigidbody()) body->setKinematic(false);
    }
  }
}

void ShootTest::placeBall(Vector3& direction) {
  playClip(player.get(), "rest");
  football::Ball* ball = Ball.get();
  engine::Rigidbody* body = ball ? ball->rigidbody() : nullptr;
  if (body) {
    body->setVelocity(Vector3::zero());
    body->sleep();
    body->transform().setPosition(transform().position());
    body->setPosition(transform().position());
  }
  engine::Random& dice = engine::Random::global();
  // With `random` off, `offset` keeps its value, so the same deviation can be tried shot after
  // shot.
  if (random) offset = Vector3(dice.range(-0.3f, 0.3f), dice.range(0.0f, 0.4f), 0.0f);
  if (const engine::Transform* aim = positionTarget.get())
    direction = (aim->position() - transform().position()).normalized();
  if (ball) ball->owner.reset();
}

void ShootTest::kick(Vector3 direction) {
  if (engine::GameObject* kicker = player.get()) {
    if (auto* sound = kicker->getComponent<engine::AudioSource>()) sound->play();
  }
  if (football::GoalKeeperr* keeper = goalKeeper.get())
    keeper->transform().setPosition(keeper->initial_Position);
  football::Ball* ball = Ball.get();
  engine::Rigidbody* body = ball ? ball->rigidbody() : nullptr;
  if (!body) return;
  // The offset is added to a unit vector before scaling: 0.3 sideways becomes 6 units a second,
  // and the total can exceed kShotSpeed.
  body->setVelocity((direction + offset) * kShotSpeed);
  engine::Random& dice = engine::Random::global();
  body->addTorque(Vector3(dice.range(-kSpin, kSpin), dice.range(-kSpin, kSpin), dice.range(-kSpin, kSpin)));
}

}  // namespace penalty
