#pragma once

namespace engine {

// The limbs an animator can reach with inverse kinematics.
enum class IKGoal { LeftHand, RightHand };

}  // namespace engine
