#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace football {

// A national team's file: its kit colours and its line-up, in the order the file gives them. Reading
// stops at the first entry that breaks the format; what came before it is kept, so a damaged file
// still configures the players it reached.
class TeamSheet {
 public:
  // The most colours a file may give.
  static constexpr std::size_t kMaxColors = 8;
  // The range a colour channel is kept in; a value outside it is clamped (logged).
  static constexpr float kMaxChannel = 255.0f;
  // The range a running speed factor is kept in (the teams run at about 1); a value outside it is
  // clamped (logged), so a file cannot stop a team dead with a negative speed or fling it off the pitch.
  static constexpr float kMinSpeed = 0.0f;
  static constexpr float kMaxSpeed = 3.0f;

  // One line-up entry; entry 0 is the keeper's line.
  struct Entry {
    std::string name;
    std::string skin;
    float speed = 0.0f;
    std::string type;
  };

  // Colours as read: each channel divided by 255, alpha 1.
  std::vector<engine::Color> colors;
  std::vector<Entry> entries;
  // What stopped the reading; empty when the whole file was read.
  std::string fault;

  bool complete() const { return fault.empty(); }

  // Reads a team file's text.
  static TeamSheet read(std::string_view xml);

  // True for a stored team name that can name a file: letters, digits, spaces, '_' and '-' only, not empty.
  // Stored texts reach resource paths, so anything else falls back on the default team.
  static bool isPlainTeamName(std::string_view name);
};

}  // namespace football
