/*
 * Checks text slicing, camel case spacing, file names cut from paths, and listing a folder by
 * extension. The text tests compare inputs with expected results and touch nothing outside. The
 * last test builds a folder under the test temp directory, lists it, and removes what it made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "lib/extensions/TextExtensions.h"

namespace {

TEST(TextExtensionsTest, PiecesOfTexts) {
  // Both indexes are included, so 1 to 3 gives three characters.
  EXPECT_EQ(lib::SubstringFromTo("abcdef", 1, 3), "bcd");
  EXPECT_EQ(lib::SubstringFromTo("abcdef", 5, 5), "f");
  // An end just before the start gives an empty text rather than an exception.
  EXPECT_EQ(lib::SubstringFromTo("abcdef", 2, 1), "");
  // The last valid index of "abc" is 2, so an end of 3 throws instead of being cut short.
  EXPECT_THROW(lib::SubstringFromTo("abc", 1, 3), std::out_of_range);
  EXPECT_THROW(lib::SubstringFromTo("abc", -1, 1), std::out_of_range);
  // "lo" fills positions 3 and 4; the answer is the index just after it.
  EXPECT_EQ(lib::IndexOfEnd("hello world", "lo"), 5);
  EXPECT_EQ(lib::IndexOfEnd("hello", "x"), -1);
  EXPECT_EQ(lib::AsAcronym("Turfmark League Cup"), "TLC");
  // One occurrence is removed, the first, and an empty search text leaves the input unchanged.
  EXPECT_EQ(lib::Without("a-b-c", "-"), "ab-c");
  EXPECT_EQ(lib::Without("abc", ""), "abc");
}

TEST(TextExtensionsTest, SpacedCamelCase) {
  // Each capital starts a new word, so HTML falls apart into letters, but an existing space is not
  // doubled.
  const std::vector<std::pair<std::string, std::string>> cases{{"playerScore", "Player Score"},
                                                               {"", ""},
                                                               {"x", "X"},
                                                               {"already Spaced", "Already Spaced"},
                                                               {"HTMLPage", "H T M L Page"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(lib::AsSpacedCamelCase(in), out) << in;
}

TEST(TextExtensionsTest, FileNamesNeverLeadOutOfAFolder) {
  // Both slash kinds separate folders, and only the last extension is dropped. A final "." or ".."
  // yields an empty name, so joining the result to a folder cannot step out of it.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases{
      // path, name and extension, name only
      {"a/b/c.txt", "c.txt", "c"},
      {"a\\b\\c.tar.gz", "c.tar.gz", "c.tar"},
      {"plain", "plain", "plain"},
      {"dir.v2/readme", "readme", "readme"},
      {"a/..", "", ""},
      {"..", "", ""},
      {"a/.", "", ""},
      {"a/", "", ""},
  };
  for (const auto& [path, withExtension, nameOnly] : cases) {
    EXPECT_EQ(lib::GetFileNameAndExtensionOnly(path), withExtension) << path;
    EXPECT_EQ(lib::GetFileNameOnly(path), nameOnly) << path;
  }
}

TEST(TextExtensionsTest, FilesByExtensionsListsOnlyTheFolderOwnFiles) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(testing::TempDir()) / "libf_files_by_extension";
  // Leftovers of an interrupted run would spoil the listing, and create_symlink throws if the link
  // already exists.
  fs::remove_all(folder);
  // The subfolder must exist before the files are written, since ofstream does not create folders.
  fs::create_directories(folder / "sub");
  const fs::path outside = fs::path(testing::TempDir()) / "libf_outside.png";
  for (const fs::path& file :
       {folder / "a.PNG", folder / "b.txt", folder / "c.png", folder / "sub" / "d.png", outside}) {
    std::ofstream(file) << "x";
  }
  // The link has a matching extension but points outside the folder, so it must not be listed.
  fs::create_symlink(outside, folder / "link.png");

  // Extensions match in either case: ".png" finds a.PNG. The expected list is in name order and
  // omits sub/d.png.
  const std::vector<std::string> found = lib::GetFilesByExtensions(folder.string(), {".png", ".JPG"});
  EXPECT_EQ(found, (std::vector<std::string>{(folder / "a.PNG").string(), (folder / "c.png").string()}));
  EXPECT_TRUE(lib::GetFilesByExtensions((folder / "missing").string(), {".png"}).empty());
  // remove_all deletes the link but not its target, so the outside file needs its own removal.
  fs::remove_all(folder);
  fs::remove(outside);
}

}  // namespace
