/*
 * Assembles the shoot-out from part builders that all receive the same ShootOutScene, so what one
 * stores there the later ones can use. buildServices comes in the middle: it creates the match
 * logic and stores it in scene.logic, after the players are built and before the HUD and the
 * presentation.
 */
#include "scenes/PenaltyShootOut.h"

#include "engine/app/LaunchOptions.h"
#include "penalty/ShootOutPilot.h"
#include "penalty/SimpleMatchLogic.h"
#include "scenes/penalty/DefensiveWall.h"
#include "scenes/penalty/GoalEnd.h"
#include "scenes/penalty/GoalNet.h"
#include "scenes/penalty/Keeper.h"
#include "scenes/penalty/KeeperControls.h"
#include "scenes/penalty/Replays.h"
#include "scenes/penalty/Kickers.h"
#include "scenes/penalty/ShootOutHud.h"
#include "scenes/penalty/ShootOutPresentation.h"
#include "scenes/penalty/ShootOutScene.h"
#include "scenes/penalty/ShotBall.h"
#include "scenes/penalty/ViewCameras.h"
#include "shell/AdsManager.h"
#include "shell/AdvertCloser.h"
#include "shell/adInitialize.h"

namespace scenes {

namespace {

using shootout::ShootOutScene;

void buildServices(ShootOutScene& scene) {
  engine::World& world = scene.world;
  world.createObject("AdsManager").addComponent<shell::AdsManager>();
  world.createObject("Ad set-up").addComponent<shell::adInitialize>();
  // The name comes from the logic class's own constant, so a lookup through that constant keeps
  // working if the name changes.
  engine::GameObject& logic = world.createObject(penalty::SimpleMatchLogic::kObjectName);
  scene.logic = &logic.addComponent<penalty::SimpleMatchLogic>();
  // After the keeper, so that a held control outlasts the keeper's own stop each frame.
  world.createObject("Keeper controls").addComponent<shootout::KeeperControls>();
  // The pilot and the advert closer exist only in an autoplay run.
  if (engine::launchOptions().autoplay) {
    engine::GameObject& autoplay = world.createObject("Autoplay");
    autoplay.addComponent<penalty::ShootOutPilot>();
    autoplay.addComponent<shell::AdvertCloser>();
  }
}

}  // namespace

void buildPenaltyShootOut(engine::World& world) {
  ShootOutScene scene(world);
  shootout::ViewCameras::build(scene);
  shootout::GoalEnd::build(scene);
  shootout::GoalNet::build(scene);
  shootout::ShotBall::build(scene);
  shootout::Keeper::build(scene);
  shootout::Replays::build(scene);
  shootout::Kickers::build(scene);
  shootout::DefensiveWall::build(scene);
  // Keep this below Keeper::build, because the keeper controls made in it must come after the
  // keeper.
  buildServices(scene);
  shootout::ShootOutHud::build(scene);
  shootout::ShootOutPresentation::build(scene);
}

}  // namespace scenes
