#include "penalty/Goal_Script.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "penalty/Tags.h"

namespace penalty {

namespace {

using engine::Vector3;

// A give smaller than this (half a centimetre) does not show: the net is back at rest.
constexpr float kStill = 0.005f;

}  // namespace

void Goal_Script::onStart() {
  engine::MeshFilter* filter = red.get();
  if (!filter) return;
  const std::shared_ptr<engine::Mesh>& mesh = filter->mesh();
  arrayOriginalVertices = mesh->vertices();
  normals_ = mesh->normals();
  if (normals_.size() != arrayOriginalVertices.size()) {
    mesh->recalculateNormals();
    normals_ = mesh->normals();
  }
  give_.assign(arrayOriginalVertices.size(), 0.0f);
  pushed_.assign(arrayOriginalVertices.size(), 0.0f);
}

void Goal_Script::onTriggerStay(engine::Collider& other) {
  if (!other.gameObject().compareTag(kTagBall)) return;
  if (engine::Rigidbody* body = other.attachedRigidbody()) {
    if (caught_.get() != body) {
      caught_ = body;
      caughtDrag_ = body->drag();
    }
    body->setDrag(kNetDrag);
  }
  press(other.transform().position());
}

void Goal_Script::onTriggerExit(engine::Collider& other) {
  if (!other.gameObject().compareTag(kTagBall)) return;
  letGo();
}

void Goal_Script::onDisable() {
  letGo();
}

void Goal_Script::letGo() {
  // The drag belongs to the net: a ball that leaves it flies as it did before.
  if (engine::Rigidbody* body = caught_.get()) body->setDrag(caughtDrag_);
  caught_.reset();
  std::fill(pushed_.begin(), pushed_.end(), 0.0f);
}

void Goal_Script::press(Vector3 ball) {
  const engine::Transform& net = transform();
  const Vector3 local = net.inverseTransformPoint(ball);
  for (std::size_t i = 0; i < arrayOriginalVertices.size(); ++i) {
    const Vector3 orig = arrayOriginalVertices[i];
    pushed_[i] = 0.0f;
    if ((net.transformPoint(orig) - ball).magnitude() >= kReach) continue;
    const Vector3 off = local - orig;
    // How far the ball's front is past the vertex's face; a ball behind the face leaves it at rest.
    const float depth = Vector3::dot(off, normals_[i]) + ballRadius;
    if (depth <= 0.0f) continue;
    const float aside = (off - normals_[i] * Vector3::dot(off, normals_[i])).magnitude();
    const float hold = slack.size() == arrayOriginalVertices.size() ? slack[i] : 1.0f;
    pushed_[i] = depth * std::exp(-(aside * aside) / (spread * spread)) * hold;
  }
}

void Goal_Script::onFrame() {
  engine::MeshFilter* filter = red.get();
  if (!filter || give_.empty()) return;
  const float dt = gameObject().world().time().deltaTime();
  const float settle = std::exp(-dt / springBackSeconds);
  bool moved = false;
  for (std::size_t i = 0; i < give_.size(); ++i) {
    // Out at once with the ball, back with a spring.
    const float next = pushed_[i] >= give_[i] ? pushed_[i] : pushed_[i] + (give_[i] - pushed_[i]) * settle;
    const float settled = next < kStill ? 0.0f : next;
    moved = moved || settled != give_[i];
    give_[i] = settled;
  }
  if (!moved) return;
  std::vector<Vector3> vertices = arrayOriginalVertices;
  for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] += normals_[i] * give_[i];
  filter->mesh()->setVertices(std::move(vertices));
}

}  // namespace penalty
