/*
 * Checks how a translator turns an entry number and arguments into text, when it loads its
 * language, and what it shows if that fails. Loading waits for the first GetString, which also
 * subscribes the translator to the static language change event; from then on a switch reloads it
 * until Unload. Failures don't throw but give a marker text, with the cause in the log. As the
 * language is shared by all translators, the fixture sets it back after each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "lib/localisation/Translatable.h"
#include "lib/localisation/Translator.h"
#include "tests/lib/localisation/LanguageFiles.h"

namespace {

using lib::Translator;
using lib::LanguageNumbers::English;
using lib::LanguageNumbers::Spanish;

// Looks for the fragment inside the captured lines whatever their level, so a case need not know
// how severe the message is.
bool loggedSomething(const engine::log::Capture& log, std::string_view fragment) {
  return std::any_of(log.lines().begin(), log.lines().end(), [&](const engine::log::Line& line) {
    return line.text.find(fragment) != std::string::npos;
  });
}

class TranslatorTest : public ::testing::Test {
 protected:
  // Runs before the fixture's files are destroyed, so the switch back to English happens while
  // they still exist.
  void TearDown() override { Translator::setLanguage(English); }
  testing_support::LanguageFiles files;
};

TEST_F(TranslatorTest, EntriesFillTheirPlaceholdersAndShowMarkersForWhatIsMissing) {
  // Number 3 is left out on purpose: the table then has five slots, 0 to 4, with a hole at 3.
  files.write("English",
              "0 = Score: {0} of {1}\n"
              "1 = {2} without one: {0}\n"
              "2 = Two{N}lines {0}{0}\n"
              "4 = after a gap\n");
  auto translator = files.translator({{English, "English"}});
  struct Case {
    int index;
    std::vector<std::string> args;
    std::string expected;
  };
  // A hole and a number outside the table give different markers: 3 is "NULL", while 5 and -1 are
  // "OOB". In entry 0 a missing argument becomes "?", but the "{2}" of entry 1 stays as written
  // even with three arguments given. "{N}" becomes a line break and uses up no argument.
  for (const Case& c :
       {Case{0, {"3", "5"}, "Score: 3 of 5"}, Case{0, {"3"}, "Score: 3 of ?"}, Case{0, {}, "Score: ? of ?"},
        Case{1, {"a", "b", "c"}, "{2} without one: a"}, Case{2, {"x"}, "Two\nlines xx"},
        Case{3, {}, "// NULL //"}, Case{4, {}, "after a gap"}, Case{5, {}, "// OOB: 5 //"},
        Case{-1, {}, "// OOB: -1 //"}}) {
    EXPECT_EQ(translator->GetString(c.index, c.args), c.expected) << "entry " << c.index;
  }
  EXPECT_EQ(std::string(lib::Translatable{}), "// OOB: -1 //") << "a new Translatable names no entry";
  EXPECT_EQ((lib::Translatable{0, translator}.WithArgs({"1", "2"})), "Score: 1 of 2");
}

TEST_F(TranslatorTest, ALanguageSwitchReloadsEachTranslatorInUseOnce) {
  files.write("English", "0 = Play\n");
  files.write("Spanish", "0 = Jugar\n");
  auto used = files.translator({{English, "English"}, {Spanish, "Spanish"}});
  auto unused = files.translator({{English, "English"}, {Spanish, "Spanish"}});
  // Counted relative to what is there already, so listeners from elsewhere don't disturb the
  // check.
  const std::size_t listenersBefore = Translator::onLanguageChanged().subscriberCount();
  EXPECT_EQ(used->GetString(0), "Play");
  // A second read must not subscribe again, or one switch would reload the translator twice.
  used->GetString(0);
  EXPECT_EQ(Translator::onLanguageChanged().subscriberCount(), listenersBefore + 1) << "initialised once";

  int changes = 0;
  const auto token = Translator::onLanguageChanged().subscribe([&] { ++changes; });
  Translator::setLanguage(English);
  EXPECT_EQ(changes, 0) << "the same language is no change";
  Translator::setLanguage(Spanish);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Translator::Language(), Spanish);
  EXPECT_EQ(used->GetString(0), "Jugar");
  EXPECT_EQ(unused->size(), 0u) << "a translator not yet used loads nothing";
  // The listener refers to the local counter, so it has to go before the test returns, and before
  // TearDown may raise the event again.
  Translator::onLanguageChanged().unsubscribe(token);

  // After Unload the switch to English passes the translator by, and it still answers with the
  // Spanish text it had loaded.
  used->Unload();
  Translator::setLanguage(English);
  EXPECT_EQ(used->GetString(0), "Jugar") << "an unloaded translator no longer follows the language";
}

TEST_F(TranslatorTest, DamagedOrMissingLanguageFilesShowTheMarkerAndLogWhy) {
  std::vector<std::uint8_t> truncated = lib::LanguageFile::fromSource("0 = Play\n1 = Quit\n");
  // Half of a valid file starts out correctly and then breaks off, which tests the reader's check
  // for a premature end, unlike the noise below.
  truncated.resize(truncated.size() / 2);
  files.writeBytes("Truncated", truncated);
  files.writeBytes("Noise", {0xff, 0x00, 0x13, 0x37, 0xde, 0xad});
  files.writeBytes("Empty", {});
  struct Case {
    const char* file;
    const char* logged;
  };
  for (const Case& c : {Case{"Truncated", "cannot be read"}, Case{"Noise", "cannot be read"},
                        Case{"Empty", "cannot be read"}, Case{"Absent", "Resource not found"}}) {
    SCOPED_TRACE(c.file);
    // A fresh capture for each case keeps the message of an earlier file from satisfying this one.
    engine::log::Capture log;
    auto translator = files.translator({{English, c.file}});
    EXPECT_EQ(translator->GetString(0), "// OOB: 0 //");
    EXPECT_TRUE(loggedSomething(log, c.logged));
  }
  engine::log::Capture log;
  // English is in force but the translator lists only Spanish, so it fails for want of an entry
  // for the language, not because of the file's content. The name is set before the first read
  // because that read logs it.
  auto onlySpanish = files.translator({{Spanish, "Noise"}});
  onlySpanish->name = "the translator";
  EXPECT_EQ(onlySpanish->GetString(1), "// OOB: 1 //");
  EXPECT_TRUE(log.contains(engine::log::Level::Error, "No language file for language 10 in the translator"));
}

}  // namespace
