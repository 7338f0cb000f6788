#include "scenes/penalty/BodyColliders.h"

#include <cmath>
#include <string_view>

#include "art/figures/HumanoidSkeleton.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace scenes::shootout {

namespace {

using Sk = art::HumanoidSkeleton;

constexpr float kSpineLength = 0.55f;
constexpr float kArmLength = 0.28f;
constexpr float kLegLength = 0.42f;
// The legs are a little thicker than the arms.
constexpr float kLegExtra = 0.02f;

// A ball on the bone when `along` is 0, else a capsule along the bone's y (the spine rises, the limbs
// hang down).
void collide(engine::GameObject& figure, std::string_view bone, float radius, float along) {
  engine::Transform* at = figure.transform().findDeep(bone);
  if (!at) return;
  if (along == 0.0f) {
    at->gameObject().addComponent<engine::SphereCollider>(radius);
    return;
  }
  at->gameObject()
      .addComponent<engine::CapsuleCollider>(radius, std::fabs(along))
      .setCenter(engine::Vector3(0.0f, along / 2.0f, 0.0f));
}

}  // namespace

void BodyColliders::addTo(engine::GameObject& figure) const {
  collide(figure, Sk::kSpine, body, kSpineLength);
  collide(figure, Sk::kHead, head, 0.0f);
  for (std::string_view bone : {Sk::kLeftUpperArm, Sk::kRightUpperArm, Sk::kLeftForearm, Sk::kRightForearm})
    collide(figure, bone, limb, -kArmLength);
  for (std::string_view bone : {Sk::kLeftThigh, Sk::kRightThigh, Sk::kLeftCalf, Sk::kRightCalf})
    collide(figure, bone, limb + kLegExtra, -kLegLength);
  for (std::string_view bone : {Sk::kLeftHand, Sk::kRightHand}) collide(figure, bone, hand, 0.0f);
}

}  // namespace scenes::shootout
