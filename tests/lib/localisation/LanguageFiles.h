#pragma once

#include <unistd.h>
#include <filesystem>

#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/Resources.h"
#include "lib/localisation/LanguageFile.h"
#include "lib/localisation/Translator.h"

namespace testing_support {

// A scratch assets folder holding language files written from readable sources, used as the game's
// assets while it lives.
class LanguageFiles {
 public:
  LanguageFiles()
      : root_(std::filesystem::temp_directory_path() / ("languages-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(root_ / "Languages");
    engine::Resources::global().setAssetsRoot(root_);
  }
  ~LanguageFiles() {
    engine::Resources::global().setAssetsRoot({});
    std::filesystem::remove_all(root_);
  }

  void writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(root_ / "Languages" / (name + ".bytes"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  void write(const std::string& name, std::string_view source) {
    writeBytes(name, lib::LanguageFile::fromSource(source));
  }

  // A translator reading "Languages/<name>" for each language number given.
  static std::shared_ptr<lib::Translator> translator(
      std::initializer_list<std::pair<const int, std::string>> files) {
    auto made = std::make_shared<lib::Translator>();
    for (const auto& [language, name] : files) made->languageFiles[language] = "Languages/" + name;
    return made;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace testing_support
