#include "football/players/RotateSelector.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "football/match/CoreGame.h"
#include "football/match/Tags.h"
#include "football/players/Ball.h"

namespace football {

namespace {

// Turns a marker that looks along the steering direction so that its picture, drawn pointing down
// its own up axis, lies flat and points that way.
constexpr engine::Vector3 kModelTurn{90.0f, 180.0f, 0.0f};

}  // namespace

void RotateSelector::onStart() {
  coreGame = gameObject().world().findObjectOfType<CoreGame>();
  // Until the player first steers, the marker lies flat pointing up the screen.
  if (const CoreGame* director = coreGame.get()) pointAlong(*director, 0.0f, 1.0f);
}

void RotateSelector::onFrame() {
  const CoreGame* director = coreGame.get();
  const football::Ball* ball = director ? director->Ball.get() : nullptr;
  if (!ball) return;
  const float h = ball->fHorizontal;
  const float v = ball->fVertical;
  if (h == 0.0f && v == 0.0f) return;
  pointAlong(*director, h, v);
}

void RotateSelector::pointAlong(const CoreGame& director, float h, float v) {
  // The director sits on the match camera, so its axes are the screen's.
  const engine::Transform& camera = director.transform();
  engine::Vector3 target = transform().position() + camera.right() * h + camera.forward() * v;
  target.y = transform().position().y;
  transform().lookAt(target, engine::Vector3::up());
  transform().rotate(kModelTurn);
}

void RotateSelector::onLateFrame() {
  // After every frame step, the ball's pick of this frame included.
  showUnderThePlayerInOpenPlay();
}

void RotateSelector::showUnderThePlayerInOpenPlay() {
  engine::GameObject* shown = drawing.get();
  if (!shown) return;
  const CoreGame* director = coreGame.get();
  const bool openPlay = director && !director->end && director->state == CoreGame::InGameState::PLAYING;
  // The ball moves the marker only while the stick drives one of the home players: before the first
  // pick, and while nobody can be picked, the marker stands where it was left, under nobody.
  const football::Ball* ball = director ? director->Ball.get() : nullptr;
  const engine::GameObject* driven = ball ? ball->inputPlayer.get() : nullptr;
  const bool show = openPlay && player && driven && driven->compareTag(kTagPlayerTeam1);
  if (shown->activeSelf() != show) shown->setActive(show);
}

}  // namespace football
