#pragma once

#include <filesystem>
#include <ostream>
#include <span>
#include <string>

namespace engine {

// `turfmark prefs ...`: reads and edits the preferences file of a data folder. `args` are the words
// after "prefs": list | get KEY | set KEY int|float|text VALUE | reset. Returns the exit code: 0 done,
// 1 failed (unknown key, file not written), 2 bad usage or a value that does not fit its kind.
int runPrefsCommand(std::span<const std::string> args, const std::filesystem::path& dataDir,
                    std::ostream& out, std::ostream& err);

}  // namespace engine
