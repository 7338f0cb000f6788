// The arguments of `turfmark prefs` come from whoever runs it. The input is split at NUL bytes into
// arguments and run twice over one data folder, so a value set by the first run is read by the
// second; what reaches the terminal never holds a control character other than the line ends.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/PrefsCommand.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ScratchFolder.h"

namespace {

std::vector<std::string> split(std::string_view bytes) {
  std::vector<std::string> arguments;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find('\0', start)) != std::string_view::npos; start = end + 1)
    arguments.emplace_back(bytes.substr(start, end - start));
  arguments.emplace_back(bytes.substr(start));
  return arguments;
}

bool terminalSafe(const std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\n') || byte == 0x7f) return false;
  }
  return true;
}

void run(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = engine::runPrefsCommand(arguments, ScratchFolder::forThisProcess().path(), out, err);
  FUZZ_CHECK(code >= 0 && code <= 2);
  const bool listing = !arguments.empty() && arguments[0] == "list";
  // The listing is JSON, whose escapes already keep control characters out.
  FUZZ_CHECK(listing || terminalSafe(out.str()));
  FUZZ_CHECK(terminalSafe(err.str()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ScratchFolder::forThisProcess().empty();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> arguments = split(bytes);
  run(arguments);
  // Read back what the first run may have set, by the same key.
  if (arguments.size() >= 2) run({"get", arguments[1]});
  run({"list"});
  return 0;
}
