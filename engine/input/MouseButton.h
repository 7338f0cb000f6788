#pragma once

namespace engine {

// The mouse buttons by the index the input calls take: 0 left, 1 right, 2 middle.
enum class MouseButton { Left = 0, Right = 1, Middle = 2, Count };

// The number of mouse buttons the input keeps.
inline constexpr int kMouseButtonCount = static_cast<int>(MouseButton::Count);

}  // namespace engine
