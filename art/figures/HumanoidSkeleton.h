#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace art {

// The bones of every figure of the game, named as the game looks them up ("Bip001 Head", "Bip001 R Hand",
// "RightToeBase"). A figure stands on its origin facing +z, about 1.8 units tall; in the bind pose the
// arms hang down and the legs are straight. Clips key local rotations as offset × bind rotation.
class HumanoidSkeleton {
 public:
  struct Bone {
    std::string_view name;
    std::string_view parent;  // empty: the figure's own object
    engine::Vector3 position;
    // The head's frame is rolled a quarter turn, as the game expects when it sets the head's angles.
    engine::Vector3 bindEuler;
  };

  static constexpr std::string_view kPelvis = "Bip001 Pelvis";
  static constexpr std::string_view kSpine = "Bip001 Spine";
  static constexpr std::string_view kChest = "Bip001 Spine1";
  static constexpr std::string_view kNeck = "Bip001 Neck";
  static constexpr std::string_view kHead = "Bip001 Head";
  static constexpr std::string_view kRightClavicle = "Bip001 R Clavicle";
  static constexpr std::string_view kRightUpperArm = "Bip001 R UpperArm";
  static constexpr std::string_view kRightForearm = "Bip001 R Forearm";
  static constexpr std::string_view kRightHand = "Bip001 R Hand";
  static constexpr std::string_view kLeftClavicle = "Bip001 L Clavicle";
  static constexpr std::string_view kLeftUpperArm = "Bip001 L UpperArm";
  static constexpr std::string_view kLeftForearm = "Bip001 L Forearm";
  static constexpr std::string_view kLeftHand = "Bip001 L Hand";
  static constexpr std::string_view kRightThigh = "Bip001 R Thigh";
  static constexpr std::string_view kRightCalf = "Bip001 R Calf";
  static constexpr std::string_view kRightFoot = "Bip001 R Foot";
  static constexpr std::string_view kRightToe = "RightToeBase";
  static constexpr std::string_view kLeftThigh = "Bip001 L Thigh";
  static constexpr std::string_view kLeftCalf = "Bip001 L Calf";
  static constexpr std::string_view kLeftFoot = "Bip001 L Foot";
  static constexpr std::string_view kLeftToe = "LeftToeBase";

  // Every bone, parents before children.
  static const std::vector<Bone>& bones();
  static const Bone* find(std::string_view name);
  static engine::Quaternion bindRotation(std::string_view name);
  // The bone of the other side ("Bip001 R Hand" for "Bip001 L Hand"); a middle bone is its own mirror.
  static std::string_view mirror(std::string_view name);

  // Adds the bones as child objects of `figure`, in the bind pose; returns the pelvis.
  static engine::Transform& build(engine::GameObject& figure);
};

}  // namespace art
