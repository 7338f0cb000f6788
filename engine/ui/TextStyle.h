#pragma once

#include "engine/core/Color.h"
#include "engine/render/TextAnchor.h"

namespace engine {

// How a label of a screen reads: its size in canvas units, colour, weight, alignment in its rect, and
// whether it wraps at the rect's width, as a text does unless told not to.
struct TextStyle {
  int size = 24;
  Color colour = Color::white();
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
};

}  // namespace engine
