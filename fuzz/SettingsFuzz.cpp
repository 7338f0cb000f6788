// A settings file in the data folder is outside input: any bytes load, or are reported and ignored,
// without a crash, a leak or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/platform/Settings.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ScratchFolder& folder = ScratchFolder::forThisProcess();
  folder.empty();
  // The same bytes as the build's file and as the user's, which is read over it.
  const auto buildFile = folder.write("build.json", bytes);
  const auto userFile = folder.write("settings.json", bytes);
  engine::Settings settings;
  settings.load(buildFile, userFile);
  FUZZ_CHECK(settings.text("no such key").empty());
  return 0;
}
