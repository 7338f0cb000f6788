#include "football/menus/RotateSelector.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "football/match/CoreGame.h"
#include "football/players/Ball.h"

namespace football::menus {

namespace {

// The arrow's model points along its own up axis; this turn lays it along the direction it looks.
constexpr engine::Vector3 kModelTurn{90.0f, 180.0f, 0.0f};

}  // namespace

void RotateSelector::onStart() {
  coreGame = gameObject().world().findObjectOfType<CoreGame>();
}

void RotateSelector::onFrame() {
  const CoreGame* director = coreGame.get();
  const football::Ball* ball = director ? director->Ball.get() : nullptr;
  if (!ball) return;
  const float h = ball->fHorizontal;
  const float v = ball->fVertical;
  if (h == 0.0f && v == 0.0f) return;
  const engine::Transform& camera = director->transform();
  engine::Vector3 target = transform().position() + camera.right() * h + camera.forward() * v;
  target.y = transform().position().y;
  transform().lookAt(target, engine::Vector3::up());
  transform().rotate(kModelTurn);
}

}  // namespace football::menus
