/*
 * Creates the objects that present the shoot-out, the cameras' first and then the sounds'. It
 * takes the cameras, the visible ball, the net's material and the keeper's dress from the scene
 * struct, so the builders that fill those fields have to run before it; it writes nothing back.
 */
#include "scenes/penalty/ShootOutPresentation.h"

#include "engine/render/Camera.h"
#include "penalty/CameraManager.h"
#include "penalty/SimpleSoundLogic.h"
#include "penalty/SlowMotion.h"
#include "penalty/SmoothLookAt.h"
#include "penalty/SoundManager.h"
#include "penalty/SwitchCamera.h"
#include "scenes/penalty/SoundSwitches.h"
#include "scenes/penalty/StadiumSounds.h"

namespace scenes::shootout {

namespace {

// How quickly the flying camera turns to keep the ball in view.
constexpr float kFlightLookDamping = 5.0f;

void cameras(ShootOutScene& scene) {
  engine::World& world = scene.world;
  // A missing camera becomes a null pointer here and is passed on as such to the director and the
  // switch.
  engine::GameObject* front = scene.frontCamera ? &scene.frontCamera->gameObject() : nullptr;
  engine::GameObject* back = scene.backCamera ? &scene.backCamera->gameObject() : nullptr;
  if (front) front->addComponent<penalty::SmoothLookAt>().damping = kFlightLookDamping;

  auto& director =
      world.createObject(penalty::CameraManager::kObjectName).addComponent<penalty::CameraManager>();
  director._cameraMain = front;
  director._cameraMainComponent = scene.frontCamera;
  director._cameraBack = back;
  director._camerasMain = {scene.frontCamera};
  director.Visibleball = scene.visibleBall;

  auto& switcher = world.createObject("SwitchCamera").addComponent<penalty::SwitchCamera>();
  switcher._cameraFront = front;
  switcher._cameraBack = back;
  switcher._matNetGoal = scene.netMaterial;
  switcher._keeperDress = scene.keeperDress;
  // Starts in the kicking view. It follows the fields above, so that the switch has both cameras
  // and the materials when the view is chosen.
  switcher.setIsFront(true);

  world.createObject("SlowMotion").addComponent<penalty::SlowMotion>();
}

void sounds(ShootOutScene& scene) {
  engine::World& world = scene.world;
  // One object carries the effects, the cues and the stadium's sounds.
  engine::GameObject& manager = world.createObject("SoundManager");
  manager.addComponent<penalty::SoundManager>();
  manager.addComponent<penalty::SimpleSoundLogic>();
  manager.addComponent<StadiumSounds>();
  SoundSwitches::build(world);
}

}  // namespace

void ShootOutPresentation::build(ShootOutScene& scene) {
  cameras(scene);
  sounds(scene);
}

}  // namespace scenes::shootout
