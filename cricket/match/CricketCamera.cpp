/*
 * Follows a struck ball by sliding and widening an orthographic view without turning it. onStart
 * records the resting view; onLateFrame works out the wanted look-at point and half height from
 * that rest, then eases towards them, and back to rest once no struck ball is in play.
 */
#include "cricket/match/CricketCamera.h"

#include <algorithm>
#include <cmath>

#include "cricket/match/Ball1.h"
#include "cricket/match/GameManager1.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace cricket {

namespace {

// Where a ray from `from` along `direction` meets the ground.
engine::Vector3 onTheGround(engine::Vector3 from, engine::Vector3 direction) {
  // From height 6 with direction.y -0.5 the ground is 12 along; a level ray returns its own start.
  const float along = direction.y != 0.0f ? -from.y / direction.y : 0.0f;
  return from + direction * along;
}

// How far `offset` lies beyond `free` either way, with its sign.
float beyond(float offset, float free) {
  // Offset -7 with 5 free gives -2; within the free range it is 0, so the view stays still.
  const float past = std::max(0.0f, std::abs(offset) - free);
  return offset < 0.0f ? -past : past;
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
  auto* camera = getComponent<engine::Camera>();
  const float aspect = camera != nullptr ? camera->aspect() : 1.0f;
  // Half the height needed to fit restWidth across, so a narrow screen sees more height instead of
  // losing the sides.
  const float restHalfHeight = std::max(restHalfHeight_, restWidth * 0.5f / aspect);
  engine::Vector3 wanted = restLookAt_;
  float halfHeight = restHalfHeight;
  const Ball1* flying = ball.get();
  // Without a director, a ball in play counts as struck.
  const bool struck = !director || director->pitchWasHit();
  if (flying != nullptr && flying->gameObject().activeInHierarchy() && struck) {
    // The ball as the resting view sees it: across and up the screen from its middle.
    const engine::Vector3 away = flying->transform().position() - restLookAt_;
    const float across =
        beyond(engine::Vector3::dot(away, transform().right()), restHalfHeight * aspect * freeShare);
    const float up = beyond(engine::Vector3::dot(away, transform().up()), restHalfHeight * freeShare);
    wanted = restLookAt_ + transform().right() * across + transform().up() * up;
    const float past = std::max(std::abs(across), std::abs(up));
    halfHeight = std::min(widestHalfHeight, restHalfHeight + past * widenPerUnit);
  }
  // Exponential easing makes the pace independent of frame rate: two half-length frames close the
  // same share of the gap as one whole frame.
  const float step = 1.0f - std::exp(-easing * gameObject().world().time().deltaTime());
  lookAt_ = lookAt_ + (wanted - lookAt_) * step;
  transform().setPosition(lookAt_ - transform().forward() * distance_);
  if (camera != nullptr) {
    camera->setOrthographicSize(camera->orthographicSize() +
                                (halfHeight - camera->orthographicSize()) * step);
  }
}

}  // namespace cricket
