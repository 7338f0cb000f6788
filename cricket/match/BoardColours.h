#pragma once

#include "engine/core/Color.h"

namespace cricket {

// The colours the cricket mode's boards share, so the batting card and the tournament board look
// like one game.
struct BoardColours {
  // The boards' night-blue background.
  static constexpr engine::Color board = engine::Color::fromBytes(12, 28, 58);
  // Headings.
  static constexpr engine::Color title = engine::Color::fromBytes(255, 214, 90);
  // Column and stage titles.
  static constexpr engine::Color caption = engine::Color::fromBytes(170, 190, 225);
};

}  // namespace cricket
