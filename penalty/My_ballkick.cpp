#include "penalty/My_ballkick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Routines.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "penalty/CameraManager.h"
#include "penalty/Shoot.h"

namespace penalty {

namespace mathf = engine::mathf;

void My_ballkick::reflect(engine::TypeBuilder<My_ballkick>& t) {
  t.base<engine::Behaviour>()
      .operation("Myreset", &My_ballkick::Myreset)
      .operation("resetBall", &My_ballkick::resetBall);
}

void My_ballkick::onCreate() {
  // Every turn, however it was set up, starts without a kick: a flag left over from the last one would fly
  // the camera at once and let the kicker pull the time scale while the next kick waits.
  turnToken_ = Shoot::EventDidPrepareNewTurn.subscribe(*this, [this] { newTurn(); });
}

void My_ballkick::onStart() {
  startRoutine(snap());
  factor = kStartFactor;
}

void My_ballkick::onDestroy() {
  Shoot::EventDidPrepareNewTurn.unsubscribe(turnToken_);
}

engine::Routine My_ballkick::snap() {
  co_await engine::seconds(kSnapDelay);
  if (const engine::Transform* ball = football.get()) transform().setPosition(ball->position());
}

void My_ballkick::resetBall() {
  startRoutine(snap());
}

void My_ballkick::newTurn() {
  kick = false;
  factor = kStartFactor;
  resetBall();
}

void My_ballkick::Myreset() {
  engine::World& world = gameObject().world();
  world.loadScene(world.sceneName());
  kick = false;
  factor = kStartFactor;
}

void My_ballkick::onFrame() {
  if (!kick) return;
  const engine::Transform* ball = football.get();
  if (factor < 1.0f) factor += kFactorStep;
  if (engine::GameObject* director = gameObject().world().find(CameraManager::kObjectName)) {
    if (auto* camera = director->getComponent<CameraManager>()) camera->MoveCameraWhenShoot();
  }
  if (!ball) return;
  transform().setRotation(ball->rotation());
  oldPos = transform().position();
  const engine::Vector3 to = ball->position();
  transform().setPosition(engine::Vector3(mathf::lerp(oldPos.x, to.x, factor),
                                          mathf::lerp(oldPos.y, to.y, factor),
                                          mathf::lerp(oldPos.z, to.z, factor)));
}

}  // namespace penalty
