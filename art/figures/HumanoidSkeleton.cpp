/*
 * Holds the skeleton as one table of bones and derives everything else from it: lookup by name,
 * bind rotations and the object hierarchy of a figure. The table's order matters, because building
 * goes through it once and attaches each bone to a parent it has already made. Left and right are
 * paired in a separate list, so a new sided bone needs an entry in both.
 */
#include "art/figures/HumanoidSkeleton.h"

#include <string>

#include "engine/core/World.h"

namespace art {

// Positions are relative to the parent and add up along the chain: the head sits at 0.98 + 0.10 +
// 0.20 + 0.24 + 0.08 = 1.60, and a foot at 0.98 - 0.04 - 0.44 - 0.44 = 0.06. The table lives as
// long as the program, so pointers from find stay valid.
const std::vector<HumanoidSkeleton::Bone>& HumanoidSkeleton::bones() {
  static const std::vector<Bone> all = {
      {kPelvis, "", {0.0f, 0.98f, 0.0f}, {}},
      {kSpine, kPelvis, {0.0f, 0.10f, 0.0f}, {}},
      {kChest, kSpine, {0.0f, 0.20f, 0.0f}, {}},
      {kNeck, kChest, {0.0f, 0.24f, 0.0f}, {}},
      {kHead, kNeck, {0.0f, 0.08f, 0.0f}, {0.0f, 0.0f, -90.0f}},
      {kRightClavicle, kChest, {0.07f, 0.20f, 0.0f}, {}},
      {kRightUpperArm, kRightClavicle, {0.12f, 0.0f, 0.0f}, {}},
      {kRightForearm, kRightUpperArm, {0.0f, -0.28f, 0.0f}, {}},
      {kRightHand, kRightForearm, {0.0f, -0.25f, 0.0f}, {}},
      {kLeftClavicle, kChest, {-0.07f, 0.20f, 0.0f}, {}},
      {kLeftUpperArm, kLeftClavicle, {-0.12f, 0.0f, 0.0f}, {}},
      {kLeftForearm, kLeftUpperArm, {0.0f, -0.28f, 0.0f}, {}},
      {kLeftHand, kLeftForearm, {0.0f, -0.25f, 0.0f}, {}},
      {kRightThigh, kPelvis, {0.10f, -0.04f, 0.0f}, {}},
      {kRightCalf, kRightThigh, {0.0f, -0.44f, 0.0f}, {}},
      {kRightFoot, kRightCalf, {0.0f, -0.44f, 0.0f}, {}},
      {kRightToe, kRightFoot, {0.0f, -0.06f, 0.13f}, {}},
      {kLeftThigh, kPelvis, {-0.10f, -0.04f, 0.0f}, {}},
      {kLeftCalf, kLeftThigh, {0.0f, -0.44f, 0.0f}, {}},
      {kLeftFoot, kLeftCalf, {0.0f, -0.44f, 0.0f}, {}},
      {kLeftToe, kLeftFoot, {0.0f, -0.06f, 0.13f}, {}},
  };
  return all;
}

const HumanoidSkeleton::Bone* HumanoidSkeleton::find(std::string_view name) {
  for (const Bone& b : bones()) {
    if (b.name == name) return &b;
  }
  return nullptr;
}

// An unknown name gives the identity, so callers can combine the result without checking it.
engine::Quaternion HumanoidSkeleton::bindRotation(std::string_view name) {
  const Bone* b = find(name);
  return b ? engine::Quaternion::euler(b->bindEuler) : engine::Quaternion::identity();
}

// Looks in both directions, so mirroring twice returns the first name; names outside the pairs,
// unknown ones included, come back unchanged.
std::string_view HumanoidSkeleton::mirror(std::string_view name) {
  static const std::pair<std::string_view, std::string_view> pairs[] = {
      {kRightClavicle, kLeftClavicle}, {kRightUpperArm, kLeftUpperArm},
      {kRightForearm, kLeftForearm},   {kRightHand, kLeftHand},
      {kRightThigh, kLeftThigh},       {kRightCalf, kLeftCalf},
      {kRightFoot, kLeftFoot},         {kRightToe, kLeftToe}};
  for (const auto& [right, left] : pairs) {
    if (name == right) return left;
    if (name == left) return right;
  }
  return name;
}

engine::Transform& HumanoidSkeleton::build(engine::GameObject& figure) {
  engine::World& world = figure.world();
  engine::Transform* pelvis = nullptr;
  for (const Bone& b : bones()) {
    // Parents are searched for by name beneath this figure only, so figures in the same world can
    // share bone names.
    engine::Transform* parent =
        b.parent.empty() ? &figure.transform() : figure.transform().findDeep(b.parent);
    engine::GameObject& bone = world.createObject(std::string(b.name));
    bone.setLayer(figure.layer());
    bone.transform().setParent(parent, false);
    bone.transform().setLocalPosition(b.position);
    bone.transform().setLocalRotation(engine::Quaternion::euler(b.bindEuler));
    if (b.name == kPelvis) pelvis = &bone.transform();
  }
  // Set during the loop because the table contains the pelvis; taking that entry out would leave
  // this null.
  return *pelvis;
}

}  // namespace art
