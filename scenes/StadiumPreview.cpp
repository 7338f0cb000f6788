/*
 * Builds the stadium in the two shirt colours, then adds one tagged camera that is placed first
 * and aimed second.
 */
#include "scenes/StadiumPreview.h"

#include "art/football/Stadium.h"
#include "engine/render/Camera.h"

namespace scenes {

namespace {

// The match camera's usual place: behind one touchline, high, looking across to the far stand.
constexpr engine::Vector3 kCameraPosition{-16.0f, 13.0f, -6.0f};
constexpr engine::Vector3 kLookAt{2.0f, 0.0f, 4.0f};
constexpr float kFieldOfView = 50.0f;
constexpr engine::Color kHomeShirts{0.05f, 0.2f, 0.65f};
constexpr engine::Color kAwayShirts{0.9f, 0.1f, 0.12f};

}  // namespace

void buildStadiumPreview(engine::World& world) {
  art::Stadium::build(world, kHomeShirts, kAwayShirts);
  engine::GameObject& cameraObject = world.createObject("Main Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.transform().setPosition(kCameraPosition);
  // Has to follow setPosition: the turn is worked out from where the camera stands, so moving it
  // afterwards would leave it pointing off kLookAt.
  cameraObject.transform().lookAt(kLookAt);
  engine::Camera& camera = cameraObject.addComponent<engine::Camera>();
  camera.setFieldOfView(kFieldOfView);
  camera.setNearClipPlane(0.5f);
  camera.setFarClipPlane(250.0f);
}

}  // namespace scenes
