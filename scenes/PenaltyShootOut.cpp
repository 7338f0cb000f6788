#include "scenes/PenaltyShootOut.h"

#include "engine/app/LaunchOptions.h"
#include "engine/render/Camera.h"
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
#include "scenes/penalty/ShootOutScene.h"
#include "scenes/penalty/ShootOutViews.h"
#include "scenes/penalty/ShotBall.h"
#include "shell/AdsManager.h"
#include "shell/AdvertCloser.h"
#include "shell/adInitialize.h"

namespace scenes {

namespace {

using shootout::ShootOutScene;

constexpr float kFrontFieldOfView = 42.0f;
constexpr float kBackFieldOfView = 54.0f;
constexpr float kNearClip = 0.1f;
constexpr float kFarClip = 400.0f;

engine::Camera& camera(engine::World& world, engine::GameObject& parent, const char* name,
                       float fieldOfView) {
  engine::GameObject& object = world.createObject(name);
  object.transform().setParent(&parent.transform(), false);
  auto& lens = object.addComponent<engine::Camera>();
  lens.setFieldOfView(fieldOfView);
  lens.setNearClipPlane(kNearClip);
  lens.setFarClipPlane(kFarClip);
  return lens;
}

void buildViews(ShootOutScene& scene) {
  engine::GameObject& views = scene.world.createObject("Views");
  scene.frontCamera = &camera(scene.world, views, "Kicking view", kFrontFieldOfView);
  scene.frontCamera->gameObject().setTag("MainCamera");
  scene.backCamera = &camera(scene.world, views, "Keeping view", kBackFieldOfView);
  auto& switcher = views.addComponent<shootout::ShootOutViews>();
  switcher.front = scene.frontCamera;
  switcher.back = scene.backCamera;
  scene.views = &views;
}

void buildServices(ShootOutScene& scene) {
  engine::World& world = scene.world;
  world.createObject("AdsManager").addComponent<shell::AdsManager>();
  world.createObject("Ad set-up").addComponent<shell::adInitialize>();
  engine::GameObject& logic = world.createObject(penalty::SimpleMatchLogic::kObjectName);
  scene.logic = &logic.addComponent<penalty::SimpleMatchLogic>();
  // After the keeper, so that a held control outlasts the keeper's own stop each frame.
  world.createObject("Keeper controls").addComponent<shootout::KeeperControls>();
  if (engine::launchOptions().autoplay) {
    engine::GameObject& autoplay = world.createObject("Autoplay");
    autoplay.addComponent<penalty::ShootOutPilot>();
    autoplay.addComponent<shell::AdvertCloser>();
  }
}

}  // namespace

void buildPenaltyShootOut(engine::World& world) {
  ShootOutScene scene(world);
  buildViews(scene);
  shootout::GoalEnd::build(scene);
  shootout::GoalNet::build(scene);
  shootout::ShotBall::build(scene);
  shootout::Keeper::build(scene);
  shootout::Replays::build(scene);
  shootout::Kickers::build(scene);
  shootout::DefensiveWall::build(scene);
  buildServices(scene);
  shootout::ShootOutHud::build(scene);
}

}  // namespace scenes
