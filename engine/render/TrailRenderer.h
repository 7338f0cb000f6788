#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderComponent.h"

namespace engine {

// A ribbon behind a moving object: the object's position is recorded after every frame's late hooks,
// and each point fades from the start width and colour to the end ones over `time` seconds of game time.
class TrailRenderer : public RenderComponent {
 public:
  TrailRenderer() = default;
  explicit TrailRenderer(std::shared_ptr<Material> material) { setSharedMaterial(std::move(material)); }
  // A copy starts with an empty trail of the same look.
  TrailRenderer(const TrailRenderer& other);

  // How long a point of the trail lives, in seconds; 0 clears the trail and records nothing.
  float time() const { return time_; }
  void setTime(float seconds);
  // The width and colour at the newest end of the trail and at the oldest.
  float startWidth() const { return startWidth_; }
  void setStartWidth(float width) { startWidth_ = width; }
  float endWidth() const { return endWidth_; }
  void setEndWidth(float width) { endWidth_ = width; }
  Color startColor() const { return startColor_; }
  void setStartColor(Color color) { startColor_ = color; }
  Color endColor() const { return endColor_; }
  void setEndColor(Color color) { endColor_ = color; }
  // A new point is recorded once the object is this far from the last one.
  float minVertexDistance() const { return minVertexDistance_; }
  void setMinVertexDistance(float distance) { minVertexDistance_ = distance; }
  // While false no new points are recorded; the old ones still fade.
  bool emitting() const { return emitting_; }
  void setEmitting(bool emitting) { emitting_ = emitting; }

  // Forgets every point.
  void clear() { points_.clear(); }
  // The recorded points, oldest first (the object's own position follows them when drawn).
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 position(int index) const { return points_[static_cast<std::size_t>(index)].position; }

  void onLateFrame() override;
  Bounds bounds() const override;
  void submit(RenderQueue& queue, const CameraView& view) override;

 protected:
  std::shared_ptr<Material> defaultMaterial() const override;

 private:
  struct Point {
    Vector3 position;
    double born = 0.0;
  };
  void forgetOlderThan(double now);

  float time_ = 5.0f;
  float startWidth_ = 1.0f;
  float endWidth_ = 0.0f;
  Color startColor_ = Color::white();
  Color endColor_ = Color::white().withAlpha(0.0f);
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
  std::vector<Point> points_;
  std::shared_ptr<Mesh> ribbon_ = Mesh::create();
};

}  // namespace engine
