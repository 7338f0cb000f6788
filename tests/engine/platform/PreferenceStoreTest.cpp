/*
 * Exercises PreferenceStore inside one process: what survives a save, how damaged or blocked files
 * are treated, when changes are written and how stores sharing a file are merged. Setters change
 * the store in memory and mark it dirty; save() or flushIfDue() carries the changes to disk. Tests
 * therefore often open a second store on the same path, so that they check the file and not the
 * first store's memory. log::Capture and the trace file show how often something was reported.
 */
#include "engine/platform/PreferenceStore.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

using Kind = PreferenceStore::Kind;

// GoogleTest builds a new fixture for each test, so each one starts with a folder of its own.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return folder_ / "prefs.json"; }

  std::filesystem::path lockFile() const { return folder_ / "prefs.json.lock"; }

  // The files of the folder other than the preferences file itself and its lock file.
  std::vector<std::filesystem::path> others() const {
    // Anything listed here is a file set aside, a leftover temporary file or one the test made
    // itself. Directory order is unspecified, so callers count the entries, sort them or expect
    // exactly one.
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      if (entry.path() != file() && entry.path() != lockFile()) found.push_back(entry.path());
    }
    return found;
  }

  tests::TempFolder folder_;
};

TEST_F(PreferenceStoreTest, MissingFileGivesAnEmptyStoreSilently) {
  // The capture has to exist before the store opens, or a message from open() would be missed.
  log::Capture capture;
  PreferenceStore store;
  EXPECT_TRUE(store.open(file()));
  EXPECT_TRUE(store.keys().empty());
  EXPECT_EQ(store.getInt("coins", 5), 5);
  EXPECT_EQ(store.getString("name", "none"), "none");
  EXPECT_TRUE(capture.lines().empty());
  EXPECT_TRUE(store.save());
  EXPECT_FALSE(std::filesystem::exists(file())) << "nothing changed, so nothing to write";
}

TEST_F(PreferenceStoreTest, ValuesComeBackExactlyAfterSaveAndOpen) {
  // The lengths 10 and 4 are spelled out because a string built from a plain literal would stop at
  // the first NUL. JSON text must be UTF-8, so the key and value with bytes such as 0xff test that
  // the store has another way to write them.
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"plain", "Ann"},
      {"with \"quotes\" and \\", "say \"hi\" \\ bye"},
      {"line\nbreak", "first\nsecond\r\n\ttabbed"},
      {"ünïcødé ⚽", "日本 Ελλάδα 🏏"},
      {std::string("nul\0inside", 10), std::string("a\0b\0", 4)},
      {"controls", "\x01\x02\x1b\x1f\x7f"},
      {"not utf-8 \xff", "\xfe\xff\xc3"},
      {"", "empty key"},
      {"empty text", ""},
  };
  // JSON has no number for infinity or NaN, and a decimal could lose the last bit of a value such
  // as 1/3, so these must come back with the same bits.
  const std::vector<std::pair<std::string, float>> floats = {
      {"tenth", 0.1f},
      {"negative zero", -0.0f},
      {"tiny", std::numeric_limits<float>::denorm_min()},
      {"smallest normal", std::numeric_limits<float>::min()},
      {"huge", std::numeric_limits<float>::max()},
      {"minus huge", -std::numeric_limits<float>::max()},
      {"infinity", std::numeric_limits<float>::infinity()},
      {"nan payload", std::bit_cast<float>(0x7fc00001u)},
      {"third", 1.0f / 3.0f},
  };
  // Two of the keys differ only in case and must stay separate.
  const std::vector<std::pair<std::string, int>> ints = {
      {"min", INT_MIN}, {"max", INT_MAX}, {"zero", 0}, {"Zero", -1}};

  PreferenceStore store;
  store.open(file());
  for (const auto& [key, value] : texts) store.setString(key, value);
  for (const auto& [key, value] : floats) store.setFloat(key, value);
  for (const auto& [key, value] : ints) store.setInt(key, value);
  ASSERT_TRUE(store.save());

  PreferenceStore reopened;
  ASSERT_TRUE(reopened.open(file()));
  EXPECT_EQ(reopened.keys(), store.keys());
  for (const auto& [key, value] : texts) {
    EXPECT_EQ(reopened.kindOf(key), Kind::Text) << key;
    EXPECT_EQ(reopened.getString(key), value) << key;
  }
  for (const auto& [key, value] : floats) {
    EXPECT_EQ(reopened.kindOf(key), Kind::Float) << key;
    // Bits are compared because NaN is unequal to itself and -0.0 equals 0.0. The fallback 99 is
    // not among the stored values, so a missing key cannot pass.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reopened.getFloat(key, 99.0f)),
              std::bit_cast<std::uint32_t>(value))
        << key;
  }
  for (const auto& [key, value] : ints) {
    EXPECT_EQ(reopened.kindOf(key), Kind::Int) << key;
    EXPECT_EQ(reopened.getInt(key, 99), value) << key;
  }
  EXPECT_FALSE(reopened.dirty());
}

TEST_F(PreferenceStoreTest, SettingAnotherKindReplacesTheKey) {
  PreferenceStore store;
  // No file is opened here: the store also works purely in memory.
  store.setFloat("volume", 0.5f);
  store.setInt("volume", 2);
  EXPECT_EQ(store.kindOf("volume"), Kind::Int);
  EXPECT_EQ(store.getInt("volume"), 2);
  // A getter of another kind returns its fallback and converts nothing, so the stored int 2 does
  // not come back as 2.0.
  EXPECT_EQ(store.getFloat("volume", -1.0f), -1.0f);
  EXPECT_EQ(store.getString("volume", "x"), "x");
  store.setString("volume", "loud");
  EXPECT_EQ(store.getInt("volume", -1), -1);
  EXPECT_EQ(store.getString("volume"), "loud");
  EXPECT_EQ(store.keys(), std::vector<std::string>{"volume"});

  EXPECT_FALSE(store.hasKey("Volume")) << "keys are case-sensitive";
  EXPECT_EQ(store.kindOf("Volume"), Kind::None);
  store.deleteKey("volume");
  EXPECT_FALSE(store.hasKey("volume"));
  store.setInt("a", 1);
  store.setInt("b", 2);
  store.deleteAll();
  EXPECT_TRUE(store.keys().empty());
}

// The parameter is the point at which a save is cut off; the test runs once for each value listed
// below.
class PreferenceStoreCrashTest : public PreferenceStoreTest,
                                 public ::testing::WithParamInterface<PreferenceStore::SaveFault> {};

TEST_P(PreferenceStoreCrashTest, AWriteCutOffBeforeTheRenameKeepsThePreviousFile) {
  PreferenceStore store;
  store.open(file());
  store.setInt("coins", 100);
  store.setString("team", "France");
  ASSERT_TRUE(store.save());
  const std::string previous = tests::TempFolder::read(file());

  store.setInt("coins", 250);
  // The long text makes sure that even a partly written temporary file holds a recognisable piece
  // of the new content.
  store.setString("team", std::string(4000, 'x'));
  store.injectSaveFault(GetParam());
  EXPECT_FALSE(store.save());
  // The store stays dirty after the failure, which is what lets a later save try again.
  EXPECT_TRUE(store.dirty());

  EXPECT_EQ(tests::TempFolder::read(file()), previous);
  ASSERT_EQ(others().size(), 1u) << "the cut-off temporary file is left behind";
  // Read before the next store opens, because opening removes temporary files left by cut-off
  // saves.
  const std::string cutOff = tests::TempFolder::read(others()[0]);
  EXPECT_NE(cutOff.find("xxxx"), std::string::npos) << "the new content had started to reach the disk";
  PreferenceStore afterCrash;
  EXPECT_TRUE(afterCrash.open(file()));
  EXPECT_EQ(afterCrash.getInt("coins"), 100);
  EXPECT_EQ(afterCrash.getString("team"), "France");

  // The fault hits one save only; the next one goes through.
  EXPECT_TRUE(store.save());
  PreferenceStore afterRetry;
  afterRetry.open(file());
  EXPECT_EQ(afterRetry.getInt("coins"), 250);
}

INSTANTIATE_TEST_SUITE_P(Faults, PreferenceStoreCrashTest,
                         ::testing::Values(PreferenceStore::SaveFault::MidWrite,
                                           PreferenceStore::SaveFault::BeforeRename));

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
  // Takes the bytes of a real save, so the first two rows below are cut from what the store itself
  // writes.
  std::string valid;
  {
    PreferenceStore store;
    store.open(file());
    store.setInt("coins", 7);
    store.setFloat("volume", 0.25f);
    store.setString("name", "Ann");
    ASSERT_TRUE(store.save());
    valid = tests::TempFolder::read(file());
  }
  // Some rows sit right at a limit: 2147483648 is INT_MAX + 1, and 18446744073709551615 would turn
  // into -1 if squeezed into an int. "3fc0000g" has one digit that is not hex, and "abc" has an
  // odd number of digits, so it does not make whole bytes. Repeated fields and bytes after a NUL
  // are included because a lenient parser would accept them silently. A file of zero bytes counts
  // as damaged, unlike a missing one.
  const std::vector<std::pair<const char*, std::string>> damaged = {
      {"cut in half", valid.substr(0, valid.size() / 2)},
      {"cut before the last brace", valid.substr(0, valid.rfind('}'))},
      {"empty", ""},
      {"not JSON", "coins=7\n"},
      {"an array", "[]"},
      {"another version", R"({"version": 2, "entries": []})"},
      {"version as text", R"({"version": "1", "entries": []})"},
      {"unknown kind", R"({"version": 1, "entries": [{"key": "a", "kind": "bool", "value": true}]})"},
      {"int out of range",
       R"({"version": 1, "entries": [{"key": "a", "kind": "int", "value": 2147483648}]})"},
      {"real as int", R"({"version": 1, "entries": [{"key": "a", "kind": "int", "value": 1.5}]})"},
      {"float without bits", R"({"version": 1, "entries": [{"key": "a", "kind": "float", "value": 1.5}]})"},
      {"bad bits", R"({"version": 1, "entries": [{"key": "a", "kind": "float", "bits": "3fc0000g"}]})"},
      {"bad hex text", R"({"version": 1, "entries": [{"key": "a", "kind": "text", "valueHex": "abc"}]})"},
      {"repeated key", R"({"version": 1, "entries": [{"key": "a", "kind": "int", "value": 1},
                                                    {"key": "a", "kind": "int", "value": 2}]})"},
      {"int beyond 64 bits unsigned",
       R"({"version": 1, "entries": [{"key": "a", "kind": "int", "value": 18446744073709551615}]})"},
      {"number beyond any double",
       R"({"version": 1, "entries": [{"key": "a", "kind": "int", "value": 1e400}]})"},
      {"field repeated in an entry",
       R"({"version": 1, "entries": [{"key": "a", "kind": "int", "value": 1, "value": 2}]})"},
      {"repeated version", R"({"version": 1, "version": 1, "entries": []})"},
      {"bytes after a NUL", std::string(R"({"version": 1, "entries": []})") + '\0' + "trailing"},
  };
  for (const auto& [what, content] : damaged) {
    SCOPED_TRACE(what);
    folder_.write("prefs.json", content);
    // A new capture for each row, so that exactly one warning can be asked for.
    log::Capture capture;
    PreferenceStore store;
    EXPECT_FALSE(store.open(file()));
    EXPECT_TRUE(store.keys().empty());
    EXPECT_EQ(store.getInt("coins", -1), -1);

    // The damaged file must be gone from its place, since the save below has to create a new one
    // there.
    ASSERT_FALSE(std::filesystem::exists(file()));
    const auto aside = others();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(aside[0].filename().string().find("prefs.json.corrupt-"), std::string::npos);
    EXPECT_EQ(tests::TempFolder::read(aside[0]), content) << "the damaged file is kept as it was";
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, log::Level::Warning);
    // The warning has to name both the original path and the place the file was moved to.
    EXPECT_NE(capture.lines()[0].text.find(file().string()), std::string::npos);
    EXPECT_NE(capture.lines()[0].text.find(aside[0].string()), std::string::npos);

    // The store carries on and writes a good file again.
    store.setInt("coins", 8);
    ASSERT_TRUE(store.save());
    PreferenceStore reopened;
    EXPECT_TRUE(reopened.open(file()));
    EXPECT_EQ(reopened.getInt("coins"), 8);
    // Both files are removed so that the next row again finds exactly one file set aside.
    std::filesystem::remove(aside[0]);
    std::filesystem::remove(file());
  }
}

TEST_F(PreferenceStoreTest, ADamagedEntryCostsOnlyItselfAndTheRestIsSavedAgain) {
  // Of the five entries two survive. The float has a value but no bits, and both entries for the
  // repeated key are dropped, the first as well as the second.
  const std::string content = R"({"version": 1, "entries": [
      {"key": "coins", "kind": "int", "value": 500},
      {"key": "volume", "kind": "float", "value": 0.5},
      {"key": "name", "kind": "text", "value": "Ann"},
      {"key": "twice", "kind": "int", "value": 1},
      {"key": "twice", "kind": "int", "value": 2}]})";
  folder_.write("prefs.json", content);
  log::Capture capture;
  PreferenceStore store;
  EXPECT_FALSE(store.open(file())) << "still reported as damaged";
  EXPECT_EQ(store.keys(), (std::vector<std::string>{"coins", "name"}))
      << "a repeated key has no value to trust";
  const auto aside = others();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(tests::TempFolder::read(aside[0]), content) << "the damaged file is kept as it was";
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].text.find("keeping the 2 entries"), std::string::npos);

  // The file was moved aside, so the surviving entries exist only in memory. The store is dirty
  // straight after opening, and save() writes them without any setter being called.
  EXPECT_TRUE(store.dirty());
  ASSERT_TRUE(store.save());
  PreferenceStore reopened;
  EXPECT_TRUE(reopened.open(file()));
  EXPECT_EQ(reopened.getInt("coins"), 500);
  EXPECT_EQ(reopened.getString("name"), "Ann");
}

TEST_F(PreferenceStoreTest, TwoDamagedFilesInOneSecondAreBothKept) {
  // The two rounds normally fall within the same second. If both files were set aside under one
  // name, the second would replace the first and only one would be left.
  for (int i = 0; i < 2; ++i) {
    // Appended rather than "{" + ...: GCC 12 at -O3 reports a false overlap in that concatenation.
    std::string damaged = "{";
    damaged += std::to_string(i);
    folder_.write("prefs.json", damaged);
    PreferenceStore store;
    EXPECT_FALSE(store.open(file()));
  }
  EXPECT_EQ(others().size(), 2u);
}

TEST_F(PreferenceStoreTest, AChangeIsFlushedOnceItIsOneSecondOld) {
  PreferenceStore store;
  store.open(file());

  // Ten frames of 0.1 s add up to a hair under one second, and that counts as one second.
  store.setInt("coins", 1);
  // The store is handed the time in seconds by its caller. The age of a change counts from the
  // first flushIfDue() that sees it, here at 0.0.
  double now = 0.0;
  store.flushIfDue(now);
  for (int frame = 0; frame < 9; ++frame) store.flushIfDue(now += 0.1);
  EXPECT_FALSE(std::filesystem::exists(file()));
  store.flushIfDue(now += 0.1);
  // Shows that the sum really falls short of 1.0, so the flush depends on the store allowing for
  // rounding.
  ASSERT_LT(now, 1.0);
  EXPECT_TRUE(std::filesystem::exists(file()));
  EXPECT_FALSE(store.dirty());

  store.setInt("coins", 2);
  // The wait for this change starts here at 10.0 and not at the previous flush, so it is due at
  // 11.0: 10.99 is still too early.
  store.flushIfDue(10.0);
  store.flushIfDue(10.5);
  store.setInt("coins", 3);  // a later change does not push the first one back
  store.flushIfDue(10.99);
  PreferenceStore beforeFlush;
  beforeFlush.open(file());
  // The file still holds the value from the first flush, which shows that nothing was written
  // before the second was up.
  EXPECT_EQ(beforeFlush.getInt("coins"), 1);
  store.flushIfDue(11.0);
  EXPECT_FALSE(store.dirty());
  PreferenceStore afterFlush;
  afterFlush.open(file());
  EXPECT_EQ(afterFlush.getInt("coins"), 3);

  // With nothing changed, no frame writes.
  std::filesystem::remove(file());
  // The file was just removed, so any write would bring it back. Thirty frames of 0.1 s make three
  // seconds, well past the one-second wait.
  for (int frame = 0; frame < 30; ++frame) store.flushIfDue(now += 0.1);
  EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(PreferenceStoreTest, OnlyRealChangesAreTracedAndMarkTheStoreDirty) {
  const std::filesystem::path traceFile = folder_ / "trace.jsonl";
  // Opened before the first change, so that all changes of this test are traced.
  ASSERT_TRUE(trace::open(traceFile));
  PreferenceStore store;
  store.open(file());
  store.setInt("coins", 1);
  store.setFloat("volume", 0.1f);
  store.setString("name", "Zoë \"Z\"");
  ASSERT_TRUE(store.save());

  // Setting equal values again and deleting a missing key must add no trace line and leave the
  // store clean.
  store.setInt("coins", 1);
  store.setFloat("volume", 0.1f);
  store.setString("name", "Zoë \"Z\"");
  store.deleteKey("missing");
  EXPECT_FALSE(store.dirty());

  store.setFloat("volume", 0.0f);
  store.setFloat("volume", -0.0f);  // another bit pattern, so another value
  store.setInt("name", 3);          // same key, another kind
  store.deleteKey("coins");
  EXPECT_TRUE(store.dirty());
  // The trace is closed before it is read back, so that its lines are complete in the file.
  trace::close();

  std::vector<nlohmann::json> lines;
  std::ifstream in(traceFile);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  // Three changes before the save and four after it make seven lines. The volume is expected as
  // the decimal 0.1; the float widened to double would be about 0.1000000015 and would not match.
  // A deletion appears as kind "none" with no value.
  const std::vector<nlohmann::json> expected = {
      {{"key", "coins"}, {"kind", "int"}, {"value", 1}},
      {{"key", "volume"}, {"kind", "float"}, {"value", 0.1}},
      {{"key", "name"}, {"kind", "text"}, {"value", "Zoë \"Z\""}},
      {{"key", "volume"}, {"kind", "float"}, {"value", 0.0}},
      {{"key", "volume"}, {"kind", "float"}, {"value", -0.0}},
      {{"key", "name"}, {"kind", "int"}, {"value", 3}},
      {{"key", "coins"}, {"kind", "none"}},
  };
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]["event"], "pref") << i;
    for (const auto& [field, value] : expected[i].items())
      EXPECT_EQ(lines[i][field], value) << i << " " << field;
    // The loop above visits only expected fields, so this also catches a value on the line for the
    // deletion.
    EXPECT_EQ(lines[i].contains("value"), expected[i].contains("value")) << i;
  }
  EXPECT_TRUE(std::signbit(lines[4]["value"].get<double>()));
}

TEST_F(PreferenceStoreTest, TheFirstSaveMakesTheFoldersOnTheWay) {
  // Neither "new" nor "new/data" exists yet; opening copes with that, and save() creates both.
  const std::filesystem::path nested = folder_ / "new/data/prefs.json";
  PreferenceStore store;
  store.open(nested);
  store.setInt("coins", 3);
  ASSERT_TRUE(store.save());
  PreferenceStore reopened;
  reopened.open(nested);
  EXPECT_EQ(reopened.getInt("coins"), 3);
}

TEST_F(PreferenceStoreTest, AFailedSaveIsReportedOnceAndRetriedLater) {
  // A plain file stands where the folder should be, so a save to this path cannot succeed.
  const std::filesystem::path blocked = folder_.write("not-a-folder", "x") / "prefs.json";
  log::Capture capture;
  PreferenceStore store;
  store.open(blocked);
  store.setInt("coins", 1);
  EXPECT_FALSE(store.save());
  EXPECT_FALSE(store.save());
  // These calls take the flush past its one-second mark as well. The change stays pending, and the
  // log still holds a single error for all the attempts.
  store.flushIfDue(0.0);
  store.flushIfDue(1.0);
  EXPECT_TRUE(store.dirty());
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, log::Level::Error);
  EXPECT_NE(capture.lines()[0].text.find(blocked.string()), std::string::npos);
}

TEST_F(PreferenceStoreTest, SomethingUnreadableInPlaceOfTheFileIsNeverOverwritten) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    std::filesystem::file_type type;
  };
  // Opening a FIFO for reading normally waits until someone writes to it, so a store that simply
  // opened the path could hang here.
  const Case cases[] = {
      {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       std::filesystem::file_type::fifo},
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
       std::filesystem::file_type::directory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make(file());
    log::Capture capture;
    PreferenceStore store;
    // open() returns false for damage only. Something it cannot read gives true, an empty store
    // and one logged error.
    EXPECT_TRUE(store.open(file())) << "not damage: nothing was read";
    EXPECT_TRUE(store.keys().empty());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, log::Level::Error);

    store.setInt("coins", 1);
    EXPECT_FALSE(store.save());
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(store.dirty());
    // One line comes from open() and one from the two refused saves together.
    ASSERT_EQ(capture.lines().size(), 2u) << "one error for the refused saves";
    EXPECT_NE(capture.lines()[1].text.find(file().string()), std::string::npos);
    // symlink_status looks at the path itself without following a link.
    EXPECT_EQ(std::filesystem::symlink_status(file()).type(), c.type) << "left where it was";
    EXPECT_TRUE(others().empty()) << "nothing set aside, nothing left behind";
    std::filesystem::remove(file());

    // Once it is gone, the changes made meanwhile reach a file of their own.
    EXPECT_TRUE(store.save());
    // No setter was called after the refused saves, so the value found here is the change that
    // stayed pending through them.
    PreferenceStore reopened;
    reopened.open(file());
    EXPECT_EQ(reopened.getInt("coins"), 1);
    std::filesystem::remove(file());
  }
}

TEST_F(PreferenceStoreTest, StoresSharingAFileKeepEachOthersKeys) {
  PreferenceStore game;
  game.open(file());
  game.setInt("coins", 10);
  game.setString("kept", "yes");
  ASSERT_TRUE(game.save());

  // A second process opens the file, changes some keys and saves while the game keeps running.
  PreferenceStore command;
  command.open(file());
  command.setInt("bonus", 5);
  command.deleteKey("kept");
  ASSERT_TRUE(command.save());

  // The game's memory still has "kept" and knows nothing of "bonus". Its save applies only its own
  // change since the last save to the file as it is now, so the other store's addition and
  // deletion both stand.
  game.setInt("coins", 11);
  ASSERT_TRUE(game.save());
  EXPECT_EQ(game.getInt("bonus"), 5) << "the store holds the merged contents after saving";
  EXPECT_FALSE(game.hasKey("kept"));

  PreferenceStore reopened;
  reopened.open(file());
  EXPECT_EQ(reopened.keys(), (std::vector<std::string>{"bonus", "coins"}));
  EXPECT_EQ(reopened.getInt("coins"), 11);

  // A reset clears the keys the other process added since, too.
  command.setInt("late", 1);
  ASSERT_TRUE(command.save());
  // deleteAll() covers whatever the file holds when the save happens, including "late", which this
  // store has never seen. A key set after the reset is kept.
  game.deleteAll();
  game.setInt("fresh", 1);
  ASSERT_TRUE(game.save());
  PreferenceStore afterReset;
  afterReset.open(file());
  EXPECT_EQ(afterReset.keys(), std::vector<std::string>{"fresh"});
}

TEST_F(PreferenceStoreTest, CountersStopAtTheLimitsInsteadOfWrapping) {
  struct Case {
    std::optional<int> stored;
    int amount;
    int expected;
  };
  // The sum stops at INT_MAX or INT_MIN, since overflow of a signed int is undefined in C++. A
  // missing key counts as 0, and -3 + INT_MAX still fits, so it must come out exact and not be cut
  // to the limit.
  const Case cases[] = {
      {INT_MAX, 1, INT_MAX}, {INT_MAX - 1, 5, INT_MAX}, {INT_MIN, -1, INT_MIN},
      {41, 1, 42},           {std::nullopt, 1, 1},      {-3, INT_MAX, INT_MAX - 3},
  };
  for (const Case& c : cases) {
    PreferenceStore store;
    if (c.stored) store.setInt("Goals", *c.stored);
    store.addInt("Goals", c.amount);
    EXPECT_EQ(store.getInt("Goals"), c.expected) << (c.stored ? *c.stored : 0) << " + " << c.amount;
  }
  // A value of another kind counts as 0 and is replaced by an int, so adding 2 to a text gives 2.
  PreferenceStore textStored;
  textStored.setString("Goals", "many");
  textStored.addInt("Goals", 2);
  EXPECT_EQ(textStored.getInt("Goals"), 2);
}

TEST_F(PreferenceStoreTest, TemporaryFilesOfCutOffSavesAreRemovedAtOpen) {
  // Anything that starts with the preferences file's name and ".tmp-" is removed, even with
  // nothing after the dash.
  for (const char* stale : {"prefs.json.tmp-1", "prefs.json.tmp-999999", "prefs.json.tmp-"})
    folder_.write(stale, std::string(1000, 'x'));
  // These two must stay: a damaged file that was set aside, and a temporary file belonging to
  // another file name.
  folder_.write("prefs.json.corrupt-20260101-000000", "{");
  folder_.write("other.json.tmp-1", "not ours");
  PreferenceStore store;
  store.open(file());
  std::vector<std::string> left;
  for (const auto& path : others()) left.push_back(path.filename().string());
  // Directory order is unspecified, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"other.json.tmp-1", "prefs.json.corrupt-20260101-000000"}));
}

}  // namespace
}  // namespace engine
