#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Matrix4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// Which frame a rotation or translation is expressed in.
enum class Space { Self, World };

// Position, rotation and scale of an object within its parent; every game object has exactly one.
class Transform final : public Component {
 public:
  static constexpr bool kCloneable = false;  // copied field by field by the object clone

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalPosition(Vector3 p) {
    localPosition_ = p;
    placementChanged();
  }
  void setLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    placementChanged();
    noteTurnOrScale();
  }
  void setLocalScale(Vector3 s) {
    localScale_ = s;
    placementChanged();
    noteTurnOrScale();
  }
  void setLocalEulerAngles(Vector3 degrees) {
    localRotation_ = Quaternion::euler(degrees);
    placementChanged();
    noteTurnOrScale();
  }

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  // The world scale, exact for uniform scales and for unrotated children.
  Vector3 lossyScale() const;
  void setPosition(Vector3 p);
  void setRotation(Quaternion q);
  void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
  void setPositionAndRotation(Vector3 p, Quaternion q);

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  // Turns the object so that its forward points along `direction`.
  void setForward(Vector3 direction) { setRotation(Quaternion::lookRotation(direction)); }

  Matrix4 localToWorldMatrix() const { return world().matrix; }
  Matrix4 worldToLocalMatrix() const;
  Vector3 transformPoint(Vector3 p) const { return localToWorldMatrix().multiplyPoint3x4(p); }
  Vector3 inverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().multiplyPoint3x4(p); }
  // Rotates a direction from local to world space; scale does not apply.
  Vector3 transformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 inverseTransformDirection(Vector3 d) const { return Quaternion::inverse(rotation()) * d; }
  // Transforms a vector from local to world space, scale included.
  Vector3 transformVector(Vector3 v) const { return localToWorldMatrix().multiplyVector(v); }

  void translate(Vector3 offset, Space space = Space::Self);
  void rotate(Vector3 eulerDegrees, Space space = Space::Self);
  void rotate(Vector3 axis, float degrees, Space space = Space::Self);
  void rotateAround(Vector3 point, Vector3 axis, float degrees);
  void lookAt(Vector3 target, Vector3 worldUp = Vector3::up());
  void lookAt(const Transform& target, Vector3 worldUp = Vector3::up()) {
    lookAt(target.position(), worldUp);
  }

  // Grows with every change that may move, turn or rescale this object in the world: its own
  // setters, and its parents' made after its world placement was read. While it stays the same, a
  // placement read earlier still stands, so code that polls many objects skips the unchanged ones.
  std::uint64_t placementRevision() const { return placementRevision_; }

  Transform* parent() const { return parent_; }
  Transform& root();
  // Moves this object under `parent` (null: to the top level), keeping its world placement or its local one.
  void setParent(Transform* parent, bool keepWorldPlacement = true);
  bool isChildOf(const Transform& ancestor) const;
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int siblingIndex() const;
  // A direct child by name, or a path of names separated by '/'.
  Transform* find(std::string_view path) const;
  // The first descendant with this name, depth first.
  Transform* findDeep(std::string_view name) const;

 private:
  friend class GameObject;
  friend class World;
  Transform() = default;
  // A copy takes the local placement only; the clone rebuilds the hierarchy around it.
  Transform(const Transform& other)
      : Component(other),
        localPosition_(other.localPosition_),
        localRotation_(other.localRotation_),
        localScale_(other.localScale_) {}

  // The world placement, worked out from the chain of parents when first asked for after a change.
  struct WorldPlacement {
    Matrix4 matrix;
    Quaternion rotation;
    Vector3 scale;
  };
  const WorldPlacement& world() const;
  // Marks the world placement of this object and everything below it out of date. An out-of-date
  // object's descendants are always out of date too (a placement is only worked out after its
  // parent's), so marking stops where it finds one.
  void placementChanged();
  // Tells the object's change counter: work made from the hierarchy (a layout) reads turns and scales.
  void noteTurnOrScale();

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  // Physics, animation and game code ask for world placements of deep bones many times a frame;
  // working each out along the whole chain of parents every time was a large share of a frame.
  mutable WorldPlacement world_;
  mutable Matrix4 worldToLocal_;
  mutable bool worldStale_ = true;
  mutable bool worldToLocalStale_ = true;
  std::uint64_t placementRevision_ = 0;
};

}  // namespace engine
