#pragma once

#include "engine/core/Color.h"

namespace engine {

// The colours a selectable multiplies its target graphic by in each of its states.
struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
  // Scales every state colour, so a block can brighten past white.
  float colorMultiplier = 1.0f;
};

}  // namespace engine
