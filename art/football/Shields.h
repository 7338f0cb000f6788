#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace art {

// The crests of the national teams, painted in code: a shield in the team's shirt and trim colours with
// a gold rim, the team's three-letter code on a band across the top and a ball below it.
class Shields {
 public:
  // The size of a crest's texture in pixels.
  static constexpr int kWidth = 128;
  static constexpr int kHeight = 148;

  // The three-letter code a team is known by on screen ("GER" for "Germany", "USA" for "EEUU"); the
  // first three letters in capitals for a name outside the seven national teams.
  static std::string code(std::string_view teamName);

  // The crest of a team whose shirt is `shirt` and whose trim is `trim`.
  static std::shared_ptr<engine::Sprite> make(std::string_view teamName, engine::Color shirt,
                                              engine::Color trim);
};

}  // namespace art
