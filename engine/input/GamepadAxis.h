#pragma once

namespace engine {

// An analogue control of a gamepad. Sticks read -1..1 with up and right positive; triggers read 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// The number of gamepad axes, for tables indexed by them.
inline constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);

}  // namespace engine
