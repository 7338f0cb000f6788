/*
 * On the frame the left button goes down, casts a ray through the pointer from the chosen camera,
 * or else the main one, and logs the object name for each collider hit; without a camera it does
 * nothing.
 */
#include "lib/relays/WhatIsTheMouseHitting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"

namespace lib {

void WhatIsTheMouseHitting::onFrame() {
  const engine::Input& input = engine::Input::current();
  if (!input.getMouseButtonDown(0)) return;
  engine::Camera* camera = from ? from.get() : engine::Camera::main();
  if (!camera) return;
  const engine::Ray ray = camera->screenPointToRay(input.mousePosition());
  for (const engine::RaycastHit& hit :
       engine::PhysicsWorld::current().raycastAll(ray.origin, ray.direction)) {
    if (hit.collider) engine::log::info("Mouse ray hits " + hit.collider->gameObject().name());
  }
}

}  // namespace lib
