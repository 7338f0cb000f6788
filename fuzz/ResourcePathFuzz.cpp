// Stored texts such as team names become resource paths. Whatever the text, a path the guard lets
// through names a file inside the assets folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/Resources.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view path(reinterpret_cast<const char*>(data), size);
  if (!engine::Resources::refusal(path).empty()) return 0;
  const std::filesystem::path root = "/assets";
  const std::filesystem::path joined = (root / std::string(path)).lexically_normal();
  FUZZ_CHECK(!joined.lexically_relative(root).empty());
  FUZZ_CHECK(*joined.lexically_relative(root).begin() != "..");
  FUZZ_CHECK(joined != root);
  FUZZ_CHECK(path.find('\0') == std::string_view::npos);
  return 0;
}
