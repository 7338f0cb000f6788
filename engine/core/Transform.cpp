/*
 * Keeps each object's local placement as the source and derives its world placement from the chain
 * of parents on demand. Setters in world space convert to the parent's frame and end in the local
 * setters, which mark the object and its descendants out of date through placementChanged();
 * world() then recomputes and caches at the next read. setParent() relinks the hierarchy and
 * reports the change to the game object and the world, and the find methods search children by
 * name.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

const Transform::WorldPlacement& Transform::world() const {
  if (worldStale_) {
    const Matrix4 local = Matrix4::trs(localPosition_, localRotation_, localScale_);
    if (parent_) {
      // Asking the parent first brings its whole chain up to date, which keeps the rule that no
      // up-to-date object sits below an out-of-date one.
      const WorldPlacement& above = parent_->world();
      world_ = {above.matrix * local, (above.rotation * localRotation_).normalized(),
                Vector3::scale(above.scale, localScale_)};
    } else {
      world_ = {local, localRotation_, localScale_};
    }
    worldStale_ = false;
  }
  return world_;
}

void Transform::placementChanged() {
  // Counted before the early return: a change while already out of date is still a change.
  ++placementRevision_;
  if (worldStale_) return;
  worldStale_ = true;
  worldToLocalStale_ = true;
  for (Transform* child : children_) child->placementChanged();
}

void Transform::noteTurnOrScale() {
  gameObject().noteChange();
}

Vector3 Transform::position() const {
  return parent_ ? parent_->world().matrix.multiplyPoint3x4(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
  return world().rotation;
}

Vector3 Transform::lossyScale() const {
  return world().scale;
}

Matrix4 Transform::worldToLocalMatrix() const {
  // world() clears only its own flag, so the inverse has a separate one and stays out of date
  // until it is asked for.
  if (worldToLocalStale_ || worldStale_) {
    worldToLocal_ = world().matrix.inverse();
    worldToLocalStale_ = false;
  }
  return worldToLocal_;
}

void Transform::setPosition(Vector3 p) {
  setLocalPosition(parent_ ? parent_->worldToLocalMatrix().multiplyPoint3x4(p) : p);
}

void Transform::setRotation(Quaternion q) {
  // World rotation is parent times local, so the parent's inverse on the left leaves the local
  // part.
  setLocalRotation(parent_ ? Quaternion::inverse(parent_->rotation()) * q : q);
}

void Transform::setPositionAndRotation(Vector3 p, Quaternion q) {
  setPosition(p);
  setRotation(q);
}

void Transform::translate(Vector3 offset, Space space) {
  setPosition(position() + (space == Space::Self ? transformDirection(offset) : offset));
}

void Transform::rotate(Vector3 eulerDegrees, Space space) {
  const Quaternion turn = Quaternion::euler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world branch multiplies on
    // the left to turn about the world's.
    setLocalRotation(localRotation_ * turn);
  } else {
    setRotation(turn * rotation());
  }
}

void Transform::rotate(Vector3 axis, float degrees, Space space) {
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * Quaternion::angleAxis(degrees, axis));
  } else {
    setRotation(Quaternion::angleAxis(degrees, axis) * rotation());
  }
}

void Transform::rotateAround(Vector3 point, Vector3 axis, float degrees) {
  const Quaternion turn = Quaternion::angleAxis(degrees, axis);
  setPosition(point + turn * (position() - point));
  setRotation(turn * rotation());
}

void Transform::lookAt(Vector3 target, Vector3 worldUp) {
  const Vector3 direction = target - position();
  // Within a millionth of a unit the target gives no direction, so the rotation stays as it is.
  if (direction.sqrMagnitude() < 1e-12f) return;
  setRotation(Quaternion::lookRotation(direction, worldUp));
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::setParent(Transform* newParent, bool keepWorldPlacement) {
  if (newParent == parent_) return;
  assert(!(newParent && newParent->isChildOf(*this)) && "an object cannot become its own descendant");
  // Read before the links change, since afterwards these would come from the new parent.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  const bool wasActive = gameObject().activeInHierarchy();

  // Both hierarchies change: the one it leaves and the one it joins (as their last child).
  gameObject().noteChange();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  gameObject().findChangeCounter();
  gameObject().noteChange();
  placementChanged();

  if (keepWorldPlacement) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one();
    // A world scale of 6 under a parent scale of 2 gives a local 3; under a parent scale of 0 the
    // world value is used as it is, to avoid dividing by zero.
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    setLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)});
  }
  // Comes last because it can run hooks, which then see the finished placement.
  gameObject().world().hierarchyActivityChanged(gameObject(), wasActive);
}

Transform* Transform::child(int index) const {
  return index >= 0 && index < childCount() ? children_[static_cast<std::size_t>(index)] : nullptr;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  const auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

Transform* Transform::find(std::string_view path) const {
  const Transform* current = this;
  // Each round takes one name: "arm/hand" finds the child arm, then hand below it. Among equal
  // names the first child wins without trying the others, and an empty path returns null.
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* c : current->children_) {
      if (c->gameObject().name() == name) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return current == this ? nullptr : const_cast<Transform*>(current);
}

Transform* Transform::findDeep(std::string_view name) const {
  for (Transform* c : children_) {
    if (c->gameObject().name() == name) return c;
    if (Transform* found = c->findDeep(name)) return found;
  }
  return nullptr;
}

}  // namespace engine
