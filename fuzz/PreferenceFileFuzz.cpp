// The preference file is outside input. Any bytes either open as a store or are set aside as
// damaged; a store that opened saves and opens again to the same keys, kinds and values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/platform/PreferenceStore.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ScratchFolder.h"

namespace {

constexpr std::string_view kMarker = "written by the fuzz target";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ScratchFolder& folder = ScratchFolder::forThisProcess();
  folder.empty();
  const auto file = folder.write("prefs.json", std::string_view(reinterpret_cast<const char*>(data), size));
  engine::PreferenceStore store;
  if (!store.open(file)) {
    FUZZ_CHECK(store.keys().empty());
    return 0;
  }
  store.setString(kMarker, "yes");
  FUZZ_CHECK(store.save());

  engine::PreferenceStore reopened;
  FUZZ_CHECK(reopened.open(file));
  FUZZ_CHECK(reopened.keys() == store.keys());
  for (const std::string& key : store.keys()) {
    FUZZ_CHECK(reopened.kindOf(key) == store.kindOf(key));
    FUZZ_CHECK(reopened.jsonValue(key) == store.jsonValue(key));
    FUZZ_CHECK(reopened.getString(key) == store.getString(key));
  }
  return 0;
}
