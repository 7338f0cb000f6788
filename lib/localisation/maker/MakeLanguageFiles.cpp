/*
 * Command-line tool that converts each named language source into a .bytes file beside it, in
 * argument order. It stops at the first failure with exit code 1, keeping the files already
 * written; without arguments it returns 2.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "lib/localisation/LanguageFile.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: make_language_files SOURCE.lang...\n";
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path source = argv[i];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
      std::cerr << source << ": cannot be read\n";
      return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
      // Converted before the target is opened, since opening truncates it: a source with a bad
      // line leaves an existing file untouched.
      const std::vector<std::uint8_t> bytes = lib::LanguageFile::fromSource(text.str());
      std::filesystem::path target = source;
      target.replace_extension(".bytes");
      std::ofstream out(target, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
      if (!out) {
        std::cerr << target << ": cannot be written\n";
        return 1;
      }
    } catch (const lib::LanguageSource::Error& error) {
      std::cerr << source << ": " << error.what() << "\n";
      return 1;
    }
  }
  return 0;
}
