// A team file is outside input: any bytes must give a sheet (complete or with a fault), with every
// value inside the ranges the game relies on.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "football/match/TeamSheet.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const football::TeamSheet sheet =
      football::TeamSheet::read(std::string_view(reinterpret_cast<const char*>(data), size));
  FUZZ_CHECK(sheet.colors.size() <= football::TeamSheet::kMaxColors);
  for (const engine::Color& color : sheet.colors) {
    for (const float channel : {color.r, color.g, color.b}) FUZZ_CHECK(channel >= 0.0f && channel <= 1.0f);
    FUZZ_CHECK(color.a == 1.0f);
  }
  for (const football::TeamSheet::Entry& entry : sheet.entries) {
    FUZZ_CHECK(std::isfinite(entry.speed));
    FUZZ_CHECK(entry.speed >= football::TeamSheet::kMinSpeed &&
               entry.speed <= football::TeamSheet::kMaxSpeed);
  }
  return 0;
}
