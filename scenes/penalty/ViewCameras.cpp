/*
 * Creates one parent object with two cameras under it and hands all three to the scene
 * description, from which later steps can reach them. Both cameras share the clip range and differ
 * in name, tag and field of view; their positions are not set here.
 */
#include "scenes/penalty/ViewCameras.h"

#include "engine/render/Camera.h"
#include "scenes/penalty/ShootOutViews.h"

namespace scenes::shootout {

namespace {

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

}  // namespace

void ViewCameras::build(ShootOutScene& scene) {
  engine::GameObject& views = scene.world.createObject("Views");
  scene.frontCamera = &camera(scene.world, views, "Kicking view", kFrontFieldOfView);
  scene.frontCamera->gameObject().setTag("MainCamera");
  scene.backCamera = &camera(scene.world, views, "Keeping view", kBackFieldOfView);
  // The views component is given the keeping camera, so that camera has to be built first.
  views.addComponent<ShootOutViews>().back = scene.backCamera;
  scene.views = &views;
}

}  // namespace scenes::shootout
