/*
 * Records where an object has been and draws those points as a flat ribbon turned towards the
 * camera. Each late frame drops the points that have outlived the trail time, then adds the
 * current position if it is far enough from the last one. Submitting rebuilds the ribbon mesh from
 * the points for the given view and queues it.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/internal/RenderQueue.h"

namespace engine {

// The points and the ribbon are left out: the copy makes its own mesh through the member
// initialiser, since a shared one would be overwritten by both trails.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : RenderComponent(other),
      time_(other.time_),
      startWidth_(other.startWidth_),
      endWidth_(other.endWidth_),
      startColor_(other.startColor_),
      endColor_(other.endColor_),
      minVertexDistance_(other.minVertexDistance_),
      emitting_(other.emitting_) {}

std::shared_ptr<Material> TrailRenderer::defaultMaterial() const {
  // One material serves the trails that have none of their own, and the static keeps it alive
  // behind the raw pointer that submit() queues.
  static const std::shared_ptr<Material> kDefault = Material::create(Material::kSpritesDefault);
  return kDefault;
}

void TrailRenderer::setTime(float seconds) {
  time_ = std::max(0.0f, seconds);
  if (time_ == 0.0f) clear();
}

void TrailRenderer::forgetOlderThan(double now) {
  // With a trail time of 5 at second 12, points born before 7 go. Points are appended in time
  // order, so everything ahead of the first survivor is expired; with no survivor the whole list
  // is erased.
  const double oldest = now - time_;
  const auto firstAlive =
      std::find_if(points_.begin(), points_.end(), [oldest](const Point& p) { return p.born >= oldest; });
  points_.erase(points_.begin(), firstAlive);
}

void TrailRenderer::onLateFrame() {
  const double now = World::current().time().time();
  if (time_ <= 0.0f) {
    points_.clear();
    return;
  }
  forgetOlderThan(now);
  if (!emitting_) return;
  const Vector3 here = transform().position();
  // The empty test comes first because back() needs a point to look at.
  if (points_.empty() || Vector3::distance(points_.back().position, here) >= minVertexDistance_) {
    points_.push_back({here, now});
  }
}

Bounds TrailRenderer::bounds() const {
  Bounds box = Bounds::fromCenterSize(transform().position(), Vector3::zero());
  for (const Point& p : points_) box.encapsulate(p.position);
  // The ribbon reaches half its width to either side of the path, so widths of 1 and 0 grow the
  // box by 0.5 each way.
  const float grow = std::max(startWidth_, endWidth_);
  box.extents += Vector3(grow, grow, grow) * 0.5f;
  return box;
}

void TrailRenderer::submit(RenderQueue& queue, const CameraView& view) {
  if (points_.empty() || time_ <= 0.0f) return;
  const double now = World::current().time().time();
  // The ribbon runs from the oldest point to the object itself, which is the newest end.
  std::vector<Vector3> path;
  std::vector<float> ages;
  for (const Point& p : points_) {
    path.push_back(p.position);
    // Age runs from 0 at birth to 1 at the end of life: a point 2 seconds old in a 5 second trail
    // gets 0.4, and so lies 40% of the way to the end width and colour.
    ages.push_back(std::clamp(float((now - p.born) / time_), 0.0f, 1.0f));
  }
  const Vector3 head = transform().position();
  // An object still on its last point adds nothing, as that would make a segment without length.
  if (Vector3::distance(head, path.back()) > 1e-4f) {
    path.push_back(head);
    ages.push_back(0.0f);
  }
  if (path.size() < 2) return;

  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  std::vector<Vector2> uv;
  std::vector<Vector3> normals;
  std::vector<int> triangles;
  const std::size_t count = path.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The direction runs from the previous point to the next, which smooths the bends; the two
    // ends fall back on their single segment.
    const Vector3 along = (path[std::min(i + 1, count - 1)] - path[i > 0 ? i - 1 : 0]).normalized();
    const Vector3 toCamera = view.orthographic ? -view.forward : (view.position - path[i]).normalized();
    Vector3 side = Vector3::cross(along, toCamera).normalized();
    // A path running straight along the line of sight has no sideways direction of its own, so the
    // camera's right is used.
    if (side.sqrMagnitude() == 0.0f) side = view.right;
    const float width = mathf::lerp(startWidth_, endWidth_, ages[i]);
    const Color color = Color::lerp(startColor_, endColor_, ages[i]);
    vertices.push_back(path[i] + side * (width * 0.5f));
    vertices.push_back(path[i] - side * (width * 0.5f));
    colors.insert(colors.end(), {color, color});
    uv.push_back({ages[i], 0.0f});
    uv.push_back({ages[i], 1.0f});
    normals.insert(normals.end(), {toCamera, toCamera});
    if (i + 1 < count) {
      // Point i owns vertices 2i and 2i + 1. For i = 1 the quad to the next point is made of
      // triangles 2, 3, 5 and 2, 5, 4.
      const int a = static_cast<int>(i * 2);
      triangles.insert(triangles.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
  }
  ribbon_->clear();
  ribbon_->setVertices(std::move(vertices));
  ribbon_->setNormals(std::move(normals));
  ribbon_->setUv(std::move(uv));
  ribbon_->setColors(std::move(colors));
  ribbon_->setTriangles(std::move(triangles));

  DrawItem item;
  item.mesh = ribbon_.get();
  item.material = sharedMaterial() ? sharedMaterial().get() : defaultMaterial().get();
  item.sortingOrder = sortingOrder();
  item.depth = Vector3::dot(ribbon_->bounds().center - view.position, view.forward);
  item.twoSided = true;
  queue.add(item);
}

}  // namespace engine
