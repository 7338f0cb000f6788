/*
 * Takes a snapshot of a camera's view and tests renderers against it, first by layer, then by
 * bounding box against six planes drawn from the view-projection matrix. Nothing is read from the
 * camera after construction, so a camera that has moved needs a new object.
 */
#include "engine/render/internal/CameraCulling.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponent.h"

namespace engine {

CameraCulling::CameraCulling(const Camera& camera) : cullingMask_(camera.cullingMask()) {
  const Transform& t = camera.transform();
  view_.position = t.position();
  view_.forward = t.forward();
  view_.right = t.right();
  view_.up = t.up();
  view_.view = camera.worldToCameraMatrix();
  view_.projection = camera.projectionMatrix();
  view_.viewProjection = view_.projection * view_.view;
  view_.orthographic = camera.orthographic();
  const Matrix4& m = view_.viewProjection;
  // In clip space a visible point has -w <= x, y, z <= w, so the last matrix row plus row i gives
  // an axis's lower plane and minus row i its upper one. The planes are not normalised, as only
  // the sign of the result counts.
  for (int i = 0; i < 3; ++i) {
    for (int side = 0; side < 2; ++side) {
      auto& plane = planes_[static_cast<std::size_t>(i * 2 + side)];
      const float sign = side == 0 ? 1.0f : -1.0f;
      for (int c = 0; c < 4; ++c) plane[static_cast<std::size_t>(c)] = m.at(3, c) + sign * m.at(i, c);
    }
  }
}

bool CameraCulling::sees(const RenderComponent& component) const {
  const int layer = component.gameObject().layer();
  const bool onLayer = layer >= 0 && layer < 32 && ((cullingMask_ >> layer) & 1u) != 0;
  return onLayer && inside(component.bounds());
}

bool CameraCulling::inside(const Bounds& b) const {
  for (const auto& p : planes_) {
    // How far the box extends along the plane's normal. For the plane x + 5 >= 0, a box centred at
    // x = -6 with extent 2 gives -6 + 5 + 2 = 1 and is kept, since part of it is inside.
    const float reach =
        std::fabs(p[0]) * b.extents.x + std::fabs(p[1]) * b.extents.y + std::fabs(p[2]) * b.extents.z;
    if (p[0] * b.center.x + p[1] * b.center.y + p[2] * b.center.z + p[3] + reach < 0.0f) return false;
  }
  return true;
}

}  // namespace engine
