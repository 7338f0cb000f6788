// A cricket team file is outside input: any bytes must give a team list (with bad lines skipped) whose
// names carry no line ends and whose colours are the ones the format can say.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cricket/match/TeamData.h"
#include "fuzz/FuzzCheck.h"

namespace {

bool isChannel(float value) {
  return value >= 0.0f && value <= 1.0f;
}

bool isFileColour(const engine::Color& c) {
  return isChannel(c.r) && isChannel(c.g) && isChannel(c.b) && (c.a == 0.0f || c.a == 1.0f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const cricket::Team& team : cricket::TeamData::ReadTeams(text)) {
    FUZZ_CHECK(team.name.find('\n') == std::string::npos);
    FUZZ_CHECK(team.name.empty() || team.name.back() != '\r');
    FUZZ_CHECK(isFileColour(team.jersey) && isFileColour(team.sleeve) && isFileColour(team.skin));
    FUZZ_CHECK(team.skin.a == 1.0f);
    for (const cricket::Player1& player : team.players) {
      FUZZ_CHECK(player.name.size() >= 2 && player.name[1] == '.');
      FUZZ_CHECK(!player.isOut);
    }
  }
  return 0;
}
