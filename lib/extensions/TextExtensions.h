#pragma once

#include <string>
#include <string_view>
#include <vector>

// Operations on texts, file names and folders.
namespace lib {

// The characters from `from` to `to`, both included; positions outside the text are refused.
std::string SubstringFromTo(std::string_view s, int from, int to);
// The position just after the first occurrence of `find`, or -1.
int IndexOfEnd(std::string_view s, std::string_view find);
// The upper-case letters of s, in order.
std::string AsAcronym(std::string_view s);
// "playerScore" -> "Player Score": the first letter raised, a space before every capital not already
// after one.
std::string AsSpacedCamelCase(std::string_view s);
// s with the first occurrence of `part` removed.
std::string Without(std::string_view s, std::string_view part);

// The name after the last '/' or '\\'. A name that would lead out of a folder ("." or "..") gives the
// empty text, so the result can be put after any folder safely.
std::string GetFileNameAndExtensionOnly(std::string_view path);
// That name without its extension (from its last "."); a name with no "." is kept whole.
std::string GetFileNameOnly(std::string_view path);
// The full paths of the folder's own files (not its sub-folders', and not links that may lead out of
// it) whose extension, dot included, is one of `extensions`, compared without regard to case; sorted.
// A folder that cannot be read is logged and gives none.
std::vector<std::string> GetFilesByExtensions(const std::string& folder,
                                              const std::vector<std::string>& extensions);

}  // namespace lib
