/*
 * Builds a practice scene at the penalty goal by handing one ShootOutScene to each part builder in
 * turn. Unlike the full shoot-out, it adds no replays, defensive wall, services or HUD here, so
 * this builder leaves scene.logic alone.
 */
#include "scenes/PenaltyPractice.h"

#include "scenes/penalty/GoalEnd.h"
#include "scenes/penalty/GoalNet.h"
#include "scenes/penalty/Keeper.h"
#include "scenes/penalty/Kickers.h"
#include "scenes/penalty/PracticeGround.h"
#include "scenes/penalty/ShootOutPresentation.h"
#include "scenes/penalty/ShootOutScene.h"
#include "scenes/penalty/ShotBall.h"
#include "scenes/penalty/ViewCameras.h"

namespace scenes {

void buildPenaltyPractice(engine::World& world) {
  shootout::ShootOutScene scene(world);
  shootout::ViewCameras::build(scene);
  shootout::GoalEnd::build(scene);
  shootout::GoalNet::build(scene);
  shootout::ShotBall::build(scene);
  shootout::Keeper::build(scene);
  shootout::Kickers::build(scene);
  shootout::PracticeGround::build(scene);
  shootout::ShootOutPresentation::build(scene);
}

}  // namespace scenes
