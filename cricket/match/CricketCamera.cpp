#include "cricket/match/CricketCamera.h"

#include <algorithm>
#include <cmath>

#include "cricket/match/Ball1.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace cricket {

namespace {

// Where a ray from `from` along `direction` meets the ground.
engine::Vector3 onTheGround(engine::Vector3 from, engine::Vector3 direction) {
  const float along = direction.y != 0.0f ? -from.y / direction.y : 0.0f;
  return from + direction * along;
}

}  // namespace

void CricketCamera::onStart() {
  const engine::Transform& view = transform();
  restLookAt_ = onTheGround(view.position(), view.forward());
  lookAt_ = restLookAt_;
  distance_ = (view.position() - restLookAt_).magnitude();
  if (const auto* camera = getComponent<engine::Camera>()) restHalfHeight_ = camera->orthographicSize();
}

void CricketCamera::onLateFrame() {
  engine::Vector3 wanted = restLookAt_;
  float halfHeight = restHalfHeight_;
  const Ball1* flying = ball.get();
  if (flying != nullptr && flying->gameObject().activeInHierarchy()) {
    engine::Vector3 groundPoint = flying->transform().position();
    groundPoint.y = 0.0f;
    const engine::Vector3 away = groundPoint - restLookAt_;
    const float distance = away.magnitude();
    if (distance > freeRadius) {
      const float beyond = distance - freeRadius;
      wanted = restLookAt_ + away * (beyond / distance);
      halfHeight = std::min(widestHalfHeight, restHalfHeight_ + beyond * widenPerMetre);
    }
  }
  const float step = 1.0f - std::exp(-easing * gameObject().world().time().deltaTime());
  lookAt_ = lookAt_ + (wanted - lookAt_) * step;
  transform().setPosition(lookAt_ - transform().forward() * distance_);
  if (auto* camera = getComponent<engine::Camera>()) {
    camera->setOrthographicSize(camera->orthographicSize() +
                                (halfHeight - camera->orthographicSize()) * step);
  }
}

}  // namespace cricket
