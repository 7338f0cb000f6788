#pragma once

#include "engine/core/Color.h"

namespace art {

// What a figure wears and looks like: a team's shirt and shorts, and the person inside them.
struct FigureKit {
  engine::Color primary{0.85f, 0.12f, 0.16f};    // the shirt and the sleeves
  engine::Color secondary{0.98f, 0.98f, 0.98f};  // stripes, collar and cuffs
  engine::Color shorts{0.12f, 0.14f, 0.22f};
  engine::Color socks{0.85f, 0.12f, 0.16f};
  engine::Color boots{0.10f, 0.10f, 0.12f};
  engine::Color skin{0.87f, 0.66f, 0.50f};
  engine::Color hair{0.18f, 0.12f, 0.08f};
  // Vertical stripes of the secondary colour on the shirt; 0 for a plain shirt.
  int stripes = 0;
  // A goalkeeper's gloves; bare hands when false.
  bool gloves = false;
  engine::Color gloveColor{0.95f, 0.85f, 0.20f};
};

}  // namespace art
