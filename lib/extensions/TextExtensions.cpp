/*
 * Cuts and reshapes texts, takes file names out of paths and lists a folder's files by extension.
 * The text functions build new strings and leave their input alone, working char by char, so a
 * multi-byte character is not seen as one letter. Taking the bare file name builds on taking the
 * full one, so both split paths by the same rule.
 */
#include "lib/extensions/TextExtensions.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace lib {

std::string SubstringFromTo(std::string_view s, int from, int to) {
  const int length = static_cast<int>(s.size());
  // An end one before the start is allowed and gives the empty text: 2 to 1 takes 0 characters,
  // while 1 to 3 takes 3. The checks together also keep `from` at or below the length, which
  // substr needs.
  if (from < 0 || to >= length || to < from - 1) {
    throw std::out_of_range(
        fmt::format("Characters {} to {} are outside a text of length {}", from, to, length));
  }
  return std::string(s.substr(std::size_t(from), std::size_t(to - from + 1)));
}

int IndexOfEnd(std::string_view s, std::string_view find) {
  const std::size_t at = s.find(find);
  return at == std::string_view::npos ? -1 : static_cast<int>(at + find.size());
}

std::string AsAcronym(std::string_view s) {
  std::string acronym;
  for (char c : s) {
    // The cast matters because std::isupper is undefined for negative values, which a plain char
    // can hold.
    if (std::isupper(static_cast<unsigned char>(c))) acronym += c;
  }
  return acronym;
}

std::string AsSpacedCamelCase(std::string_view s) {
  std::string spaced;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (i == 0) {
      spaced += static_cast<char>(std::toupper(c));
      continue;
    }
    // The first character was added before this test, so back() has something to read. Each
    // capital is split off by itself: "myHTTP" becomes "My H T T P".
    if (std::isupper(c) && spaced.back() != ' ') spaced += ' ';
    spaced += s[i];
  }
  return spaced;
}

std::string Without(std::string_view s, std::string_view part) {
  std::string result(s);
  const std::size_t at = result.find(part);
  if (!part.empty() && at != std::string::npos) result.erase(at, part.size());
  return result;
}

std::string GetFileNameAndExtensionOnly(std::string_view path) {
  const std::size_t separator = path.find_last_of("/\\");
  const std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
  if (name == "." || name == "..") return "";
  return std::string(name);
}

std::string GetFileNameOnly(std::string_view path) {
  const std::string name = GetFileNameAndExtensionOnly(path);
  // Only the last dot counts, so "a.tar.gz" gives "a.tar", and a name whose single dot comes
  // first, such as ".profile", gives the empty text.
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

namespace {

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

std::vector<std::string> GetFilesByExtensions(const std::string& folder,
                                              const std::vector<std::string>& extensions) {
  std::vector<std::string> wanted;
  for (const std::string& extension : extensions) wanted.push_back(lowered(extension));

  std::vector<std::string> files;
  std::error_code error;
  // Passing the error code makes a folder that cannot be opened an ordinary result to log here
  // instead of an exception.
  std::filesystem::directory_iterator entries(folder, error);
  if (error) {
    engine::log::warning(fmt::format("Cannot list the files of {}: {}", folder, error.message()));
    return files;
  }
  for (const auto& entry : entries) {
    // symlink_status: a link is not followed, wherever it points.
    if (entry.symlink_status(error).type() != std::filesystem::file_type::regular) continue;
    const std::string extension = lowered(entry.path().extension().string());
    if (std::find(wanted.begin(), wanted.end(), extension) != wanted.end())
      files.push_back(entry.path().string());
  }
  // Directory iteration has no specified order, so sorting keeps the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace lib
