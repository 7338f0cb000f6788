#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace art {

// The small marks of the tournament board: a tick for a side that won its pairing, a cross for one
// that lost, and the cup beside the final. White where they are to be tinted.
class TournamentMarks {
 public:
  static std::shared_ptr<engine::Sprite> tick();
  static std::shared_ptr<engine::Sprite> cross();
  static std::shared_ptr<engine::Sprite> cup();
};

}  // namespace art
