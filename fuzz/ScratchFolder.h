#pragma once

#include <filesystem>
#include <system_error>

#include "tests/engine/platform/TempFolder.h"

// The folder of a fuzz target whose code reads and writes files: one per process, on a memory-backed
// file system where there is one (millions of inputs would wear a disk), emptied before each input.
class ScratchFolder : public engine::tests::TempFolder {
 public:
  static ScratchFolder& forThisProcess() {
    static ScratchFolder instance;
    return instance;
  }

  // Removes everything the previous input left.
  void empty() const {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path(), error))
      std::filesystem::remove_all(entry.path(), error);
  }

 private:
  ScratchFolder()
      : TempFolder(std::filesystem::is_directory("/dev/shm") ? "/dev/shm"
                                                             : std::filesystem::temp_directory_path()) {}
};
