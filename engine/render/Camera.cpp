/*
 * Works out which cameras draw and in what order, and converts points between world, viewport and
 * screen space. Enabling and disabling a camera adds and removes its id in the shared
 * RenderRegistry, from which allCameras() gets its pointers. The conversions meet in viewport
 * space: the screen side goes through pixelRect(), the world side through halfView(), whose width
 * depends on aspect(). Results are worked out on each call, so a changed screen size, rectangle or
 * transform shows at once.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/render/internal/RenderRegistry.h"

namespace engine {

namespace {

// The half extents of the view at distance 1 (perspective) or at any distance (orthographic).
Vector2 halfView(const Camera& camera) {
  const float aspect = camera.aspect();
  if (camera.orthographic()) return {camera.orthographicSize() * aspect, camera.orthographicSize()};
  // The angle is the full vertical one, hence the half: 60 degrees gives tan 30 = 0.577, and at an
  // aspect of 16:9 a half width of about 1.026.
  const float tanHalf = std::tan(camera.fieldOfView() * mathf::kDeg2Rad * 0.5f);
  return {tanHalf * aspect, tanHalf};
}

}  // namespace

// The list is sorted by depth, so the lowest tagged camera wins, and without a tag the one drawn
// first.
Camera* Camera::main() {
  const std::vector<Camera*> cameras = allCameras();
  for (Camera* camera : cameras) {
    if (camera->gameObject().tag() == "MainCamera") return camera;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::allCameras() {
  RenderRegistry& registry = RenderRegistry::global();
  std::vector<Camera*> cameras = registry.resolve<Camera>(registry.cameras);
  // A stable sort keeps cameras of equal depth in the registry's order, so their overlap does not
  // flicker between frames.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  return cameras;
}

void Camera::onEnable() {
  RenderRegistry::global().add(RenderRegistry::global().cameras, id());
}
void Camera::onDisable() {
  RenderRegistry::global().remove(RenderRegistry::global().cameras, id());
}

// Clamps the edges, not the size: edges at -0.25 and 0.75 on a screen 1000 pixels wide give 0 to
// 750.
Rect Camera::pixelRect() const {
  const float w = float(Screen::width());
  const float h = float(Screen::height());
  const float x0 = std::clamp(rect_.xMin(), 0.0f, 1.0f);
  const float y0 = std::clamp(rect_.yMin(), 0.0f, 1.0f);
  const float x1 = std::clamp(rect_.xMax(), 0.0f, 1.0f);
  const float y1 = std::clamp(rect_.yMax(), 0.0f, 1.0f);
  return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  // An empty rectangle counts as square, which avoids a division by zero.
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // The object's scale is left out on purpose, since it would stretch the view.
  const Matrix4 cameraToWorld = Matrix4::trs(t.position(), t.rotation(), Vector3::one());
  // Our view looks along +z; OpenGL's camera space looks along -z.
  return Matrix4::scale({1, 1, -1}) * cameraToWorld.inverse();
}

Matrix4 Camera::projectionMatrix() const {
  if (orthographic_) {
    const Vector2 half = halfView(*this);
    return Matrix4::orthographic(-half.x, half.x, -half.y, half.y, near_, far_);
  }
  return Matrix4::perspective(fieldOfView_, aspect(), near_, far_);
}

// With a half height of 0.577, a point 10 ahead and 5.77 up lands at y = 1, the top edge. In
// perspective a point behind the camera has its x and y mirrored by the negative divisor, so
// callers should check that z is positive.
Vector3 Camera::worldToViewportPoint(Vector3 world) const {
  const Transform& t = transform();
  const Vector3 local = Quaternion::inverse(t.rotation()) * (world - t.position());
  const Vector2 half = halfView(*this);
  // Perspective divides by the distance; a point exactly on the camera plane has no projection.
  const float scale = orthographic_ ? 1.0f : (std::fabs(local.z) > 1e-12f ? local.z : 1e-12f);
  const float x = local.x / (scale * half.x);
  const float y = local.y / (scale * half.y);
  return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, local.z};
}

// Undoes worldToViewportPoint(): 0.75 becomes 0.5 of the half extent, times the distance in
// perspective. In orthographic views z only moves the point along the view.
Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
  const Vector2 half = halfView(*this);
  const float distance = orthographic_ ? 1.0f : viewport.z;
  const Vector3 local{(viewport.x * 2.0f - 1.0f) * half.x * distance,
                      (viewport.y * 2.0f - 1.0f) * half.y * distance, viewport.z};
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
  const Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
  const Rect r = pixelRect();
  // An empty rectangle divides by 1 instead of 0.
  const float w = r.width > 0.0f ? r.width : 1.0f;
  const float h = r.height > 0.0f ? r.height : 1.0f;
  return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
  return viewportToScreenPoint(worldToViewportPoint(world));
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
  return viewportToWorldPoint(screenToViewportPoint(screen));
}

// The given z is replaced by near_. Orthographic rays are parallel; perspective rays fan out from
// the camera's position, so near_ must not be 0 or the direction vanishes.
Ray Camera::viewportPointToRay(Vector3 viewport) const {
  const Vector3 onNear = viewportToWorldPoint({viewport.x, viewport.y, near_});
  if (orthographic_) return Ray(onNear, transform().forward());
  return Ray(onNear, onNear - transform().position());
}

Ray Camera::screenPointToRay(Vector3 screen) const {
  return viewportPointToRay(screenToViewportPoint(screen));
}

}  // namespace engine
