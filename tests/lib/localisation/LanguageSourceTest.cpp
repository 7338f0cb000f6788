/*
 * Feeds small texts to the parser of language sources and checks the table or the error that comes
 * back, then holds the shipped files against their sources. A source has lines of the form "number
 * = text", and parse turns them into a table indexed by number, in which a number not given stays
 * empty. The last test reads from the engine's asset folder, so it depends on the real data and
 * not just on the code.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/Resources.h"
#include "lib/localisation/LanguageFile.h"
#include "lib/localisation/LanguageSource.h"

namespace {

using lib::LanguageSource::Error;
using lib::LanguageSource::parse;

TEST(LanguageSourceTest, EntriesAreReadByNumberWithCommentsBlanksAndGapsAllowed) {
  // The highest number sets the size, so entry 10 makes eleven slots whatever the order of the
  // lines. Spaces around a text and the carriage return are dropped, while the two spaces inside
  // "Two  words" have to survive.
  const lib::Translation table = parse("# a comment\r\n\n2 = Two  words \r\n0=Zero\n  10 =  \n");
  ASSERT_EQ(table.strings.size(), 11u);
  EXPECT_EQ(table.strings[0], "Zero");
  EXPECT_FALSE(table.strings[1].has_value()) << "a number not given stays missing";
  EXPECT_EQ(table.strings[2], "Two  words");
  EXPECT_EQ(table.strings[10], "") << "an empty text is a text";
}

TEST(LanguageSourceTest, LinesThatAreNoEntryAreRefusedWithTheirLineNumber) {
  struct Case {
    const char* source;
    const char* message;
  };
  // Entry numbers are plain digits below 10000: a sign, a trailing letter or an empty number is
  // refused. A repeated number is reported at its second line, so a later text can't silently
  // replace an earlier one.
  for (const Case& c : {Case{"0 = a\nno equals sign", "line 2: expected"},
                        Case{"x = a", "line 1: \"x\" is not"}, Case{"-1 = a", "\"-1\" is not"},
                        Case{"10000 = a", "\"10000\" is not"}, Case{"3a = a", "\"3a\" is not"},
                        Case{"= a", "\"\" is not"}, Case{"1 = a\n1 = b", "line 2: entry 1 is given twice"}}) {
    try {
      parse(c.source);
      // Reached only if parse did not throw. The failure is recorded without ending the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.source;
    } catch (const Error& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

// The shipped language files must be what the tool makes of their sources, and every language must
// have the same entries, so no screen shows a marker in one language only.
TEST(LanguageSourceTest, ShippedLanguageFilesMatchTheirSources) {
  const auto folder = engine::Resources::global().assetsRoot() / "Languages";
  std::optional<lib::Translation> english;
  for (const char* language : {"English", "Spanish"}) {
    SCOPED_TRACE(language);
    // Both files are opened as binary so the comparison sees the exact bytes, with no conversion
    // of line ends.
    std::ifstream source(folder / (std::string(language) + ".lang"), std::ios::binary);
    std::ifstream file(folder / (std::string(language) + ".bytes"), std::ios::binary);
    ASSERT_TRUE(source && file);
    std::stringstream text;
    text << source.rdbuf();
    const std::vector<std::uint8_t> shipped{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(shipped, lib::LanguageFile::fromSource(text.str())) << "run make_language_files on the source";

    const lib::Translation table = parse(text.str());
    // The first language in the list becomes the reference for those after it, so English has to
    // come first.
    if (!english) english = table;
    // Equal sizes have to be settled before the loop below, which indexes both tables with the
    // same number.
    ASSERT_EQ(table.strings.size(), english->strings.size());
    for (std::size_t i = 0; i < table.strings.size(); ++i)
      EXPECT_EQ(table.strings[i].has_value(), english->strings[i].has_value()) << "entry " << i;
  }
}

}  // namespace
