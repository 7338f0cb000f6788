#include "cricket/match/TeamData.h"

#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "lib/extensions/ArrayExtensions.h"
#include "lib/extensions/TextExtensions.h"

namespace cricket {

namespace {

constexpr char kTeamMark = '#';
constexpr char kShortNameMark = '/';
constexpr char kPlayerMark = '.';
constexpr std::string_view kSkillTag = "Skill-";
constexpr std::string_view kSleeveTag = "Sleeve-";
constexpr std::string_view kSkinTag = "Skin-";
constexpr std::string_view kJerseyTag = "Jersey-";
constexpr std::size_t kShortNameLength = 3;
constexpr int kMaxChannel = 255;

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The first three characters in capitals; a UTF-8 character is never cut in half. A name shorter than
// that gives all of itself.
std::string abbreviation(std::string_view name) {
  std::string result;
  std::size_t characters = 0;
  for (const char c : name) {
    const bool startsCharacter = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (startsCharacter && characters++ == kShortNameLength) break;
    result += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return result;
}

// A carriage return is never part of a name, wherever the line was cut.
std::string_view withoutTrailingReturns(std::string_view text) {
  while (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  return text;
}

// What a team's line names: "Name/SN" or "Name".
Team startTeam(std::string_view line) {
  Team team;
  const std::string_view named = line.substr(1);
  const std::size_t slash = named.find(kShortNameMark);
  if (slash != std::string_view::npos) {
    team.name = withoutTrailingReturns(named.substr(0, slash));
    team.shortName = named.substr(slash + 1);
  } else {
    team.name = withoutTrailingReturns(named);
    team.shortName = abbreviation(team.name);
  }
  return team;
}

// "r, g, b[, ...]" with whole numbers 0 to 255; the reason it is not one otherwise.
struct ColourReading {
  engine::Color colour;
  std::string fault;
};

ColourReading readColour(std::string_view parts) {
  int channels[3] = {};
  for (int& channel : channels) {
    const std::size_t comma = parts.find(',');
    const std::string_view part = parts.substr(0, comma);
    const std::optional<int> value = TeamData::Parse(part);
    if (!value || *value < 0 || *value > kMaxChannel) {
      const bool missing = trimBlanks(part).empty() && comma == std::string_view::npos;
      return {{},
              missing ? "a colour needs three parts"
                      : fmt::format("\"{}\" is not a colour channel from 0 to 255", part)};
    }
    channel = *value;
    parts = comma == std::string_view::npos ? std::string_view() : parts.substr(comma + 1);
  }
  return {engine::Color(float(channels[0]) / kMaxChannel, float(channels[1]) / kMaxChannel,
                        float(channels[2]) / kMaxChannel, 1.0f),
          {}};
}

// Applies one line to the latest team; the reason when the line breaks the format.
std::string applyLine(Team& team, const std::string& line) {
  const auto colourInto = [&](engine::Color& target, std::string_view tag) -> std::string {
    const ColourReading reading = readColour(lib::Without(line, tag));
    if (reading.fault.empty()) target = reading.colour;
    return reading.fault;
  };
  if (line.find(kSkillTag) != std::string::npos) {
    const std::string number = lib::Without(line, kSkillTag);
    const std::optional<int> skill = TeamData::Parse(number);
    if (!skill) return fmt::format("skill \"{}\" is not a whole number", number);
    team.skill = *skill;
    return {};
  }
  if (line.find(kSleeveTag) != std::string::npos) return colourInto(team.sleeve, kSleeveTag);
  if (line.find(kSkinTag) != std::string::npos) return colourInto(team.skin, kSkinTag);
  if (line.find(kJerseyTag) != std::string::npos) {
    std::string fault = colourInto(team.jersey, kJerseyTag);
    // A sleeve not given yet takes the jersey's colour; a later Sleeve- line still overrides it.
    if (fault.empty() && team.sleeve.a == 0.0f) team.sleeve = team.jersey;
    return fault;
  }
  const std::size_t dot = line.find(kPlayerMark);
  if (dot != std::string::npos) {
    // The player's name keeps the initial before the first ".".
    if (dot == 0) return "a player line needs a character before its \".\"";
    team.players.push_back({line.substr(dot - 1), false});
  }
  return {};
}

}  // namespace

std::optional<int> TeamData::Parse(std::string_view text) {
  text = trimBlanks(text);
  if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<Team> TeamData::ReadTeams(std::string_view text) {
  std::vector<Team> teams;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t feed = text.find('\n');
    std::string line(text.substr(0, feed));
    text = feed == std::string_view::npos ? std::string_view() : text.substr(feed + 1);
    ++lineNumber;
    // Files saved on Windows end their lines with "\r\n": the carriage return is no part of a name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;

    std::string fault;
    if (line.front() == kTeamMark) {
      teams.push_back(startTeam(line));
    } else if (!teams.empty()) {
      fault = applyLine(teams.back(), line);
    } else if (line.find(kSkillTag) != std::string::npos || line.find(kSleeveTag) != std::string::npos ||
               line.find(kSkinTag) != std::string::npos || line.find(kJerseyTag) != std::string::npos) {
      fault = "a team's line before any team";
    }
    if (!fault.empty()) engine::log::warning(fmt::format("Team data line {} skipped: {}", lineNumber, fault));
  }
  return teams;
}

const Team* TeamData::teamAt(int index) {
  const TeamData* data = single.get();
  if (data == nullptr || !lib::IsValidIndexFor(index, data->teams)) return nullptr;
  return &data->teams[static_cast<std::size_t>(index)];
}

void TeamData::onCreate() {
  single = this;
  const std::optional<std::string> text = engine::Resources::global().loadText(readFrom);
  teams = text ? ReadTeams(*text) : std::vector<Team>{};
}

}  // namespace cricket
