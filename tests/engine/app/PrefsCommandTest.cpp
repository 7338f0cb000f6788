/*
 * Drives runPrefsCommand() as a command line would, with an argument list, a folder and two
 * streams, and checks its exit code, its output and the prefs.json it leaves. The fixture carries
 * only that folder from one call to the next, so a set followed by a get or list shows that the
 * value went through the file. Three outcomes are told apart: 0 for success, 1 for a key that is
 * not stored, and 2 for bad usage or a value that does not fit its kind.
 */
#include "engine/app/PrefsCommand.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/PreferenceStore.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

class PrefsCommandTest : public ::testing::Test {
 protected:
  struct Result {
    int code;
    std::string out;
    std::string err;
  };

  Result run(std::vector<std::string> args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = runPrefsCommand(args, folder_.path(), out, err);
    return {code, out.str(), err.str()};
  }

  // Opens the file in a new store, so a check reads what reached the disk and not what the command
  // printed.
  std::unique_ptr<PreferenceStore> stored() const {
    auto store = std::make_unique<PreferenceStore>();
    store->open(folder_ / "prefs.json");
    return store;
  }

  tests::TempFolder folder_;
};

TEST_F(PrefsCommandTest, SetValuesCanBeListedAndRead) {
  EXPECT_EQ(run({"set", "Coins", "int", "-250"}).code, 0);
  EXPECT_EQ(run({"set", "Volume", "float", "0.1"}).code, 0);
  EXPECT_EQ(run({"set", "Team", "text", "Côte d'Ivoire \"Les Éléphants\""}).code, 0);

  const Result listed = run({"list"});
  EXPECT_EQ(listed.code, 0);
  // Both sides are parsed, so key order and spacing do not matter, but numbers must match as
  // doubles: a float widened to 0.10000000149 in the listing would differ from 0.1.
  EXPECT_EQ(nlohmann::json::parse(listed.out), nlohmann::json::parse(R"({
    "Coins": {"kind": "int", "value": -250},
    "Team": {"kind": "text", "value": "Côte d'Ivoire \"Les Éléphants\""},
    "Volume": {"kind": "float", "value": 0.1}
  })"));
  EXPECT_EQ(run({"get", "Coins"}).out, "-250\n");
  EXPECT_EQ(run({"get", "Volume"}).out, "0.1\n");
  EXPECT_EQ(run({"get", "Team"}).out, "Côte d'Ivoire \"Les Éléphants\"\n");
  EXPECT_EQ(stored()->getFloat("Volume"), 0.1f);

  EXPECT_EQ(run({"set", "Coins", "text", "many"}).code, 0);
  EXPECT_EQ(stored()->kindOf("Coins"), PreferenceStore::Kind::Text);
}

TEST_F(PrefsCommandTest, StoredControlCharactersReachTheTerminalEscaped) {
  // Pairs of stored text and what get prints. The c1 literal is split because a hex escape takes
  // in the hex digits after it, and the nul case states its length of 8 since a plain literal
  // would end at the zero byte. Backslashes are doubled so that a stored backslash cannot be
  // mistaken for the start of an escape.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
      {"line\nbreak\ttab\rreturn", "line\\nbreak\\ttab\\rreturn"},
      {"c1 \xc2\x9b"
       "31m",
       "c1 \\xc2\\x9b31m"},
      {"bad \xff utf-8 \xe2\x82", "bad \\xff utf-8 \\xe2\\x82"},
      {std::string("nul\0del\x7f", 8), "nul\\x00del\\x7f"},
      {"back\\slash", "back\\\\slash"},
      {"Zoë ⚽ 🏏", "Zoë ⚽ 🏏"},
  };
  for (const auto& [stored, shown] : cases) {
    {
      PreferenceStore store;
      store.open(folder_ / "prefs.json");
      store.setString("name", stored);
      ASSERT_TRUE(store.save());
    }
    EXPECT_EQ(run({"get", "name"}).out, shown + "\n");
  }
  // The key in this message comes from the command line and is escaped just like a stored value.
  EXPECT_EQ(run({"get", "\x1b[2J"}).err, "turfmark prefs: no stored key \"\\x1b[2J\"\n");
}

TEST_F(PrefsCommandTest, GettingAnUnknownKeyFails) {
  const Result result = run({"get", "coins"});
  EXPECT_EQ(result.code, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("coins"), std::string::npos);
}

TEST_F(PrefsCommandTest, ValuesThatDoNotFitTheirKindAreRejectedAndNothingIsStored) {
  // 2147483648 is one above the largest 32-bit int, and 1e39 is over the float limit of about
  // 3.4e38, though a double could hold it.
  const std::vector<std::vector<std::string>> bad = {
      {"set", "k", "int", "12x"},        {"set", "k", "int", "1.5"},   {"set", "k", "int", ""},
      {"set", "k", "int", "2147483648"}, {"set", "k", "int", " 1"},    {"set", "k", "float", "abc"},
      {"set", "k", "float", "1e39"},     {"set", "k", "float", "nan"}, {"set", "k", "float", "inf"},
      {"set", "k", "float", "0.5.1"},
  };
  for (const auto& args : bad) {
    const Result result = run(args);
    EXPECT_EQ(result.code, 2) << args[3];
    EXPECT_NE(result.err.find(args[3]), std::string::npos) << args[3];
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << args[3];
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / "prefs.json"));
}

TEST_F(PrefsCommandTest, WrongUsageGivesOneLineAndExitCodeTwo) {
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"frobnicate"},
      {"list", "extra"},
      {"get"},
      {"get", "a", "b"},
      {"set", "k", "int"},
      {"set", "k", "bool", "1"},
      {"reset", "now"},
  };
  for (const auto& args : bad) {
    const Result result = run(args);
    EXPECT_EQ(result.code, 2) << args.size();
    EXPECT_EQ(result.out, "");
    // rfind() from position 0 can match only at the start, so this is a starts-with test.
    EXPECT_EQ(result.err.rfind("usage: turfmark prefs", 0), 0u) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
  }
}

TEST_F(PrefsCommandTest, ResetDeletesEveryKeyFromTheFile) {
  run({"set", "a", "int", "1"});
  run({"set", "b", "text", "x"});
  EXPECT_EQ(run({"reset"}).code, 0);
  EXPECT_TRUE(stored()->keys().empty());
  EXPECT_TRUE(std::filesystem::exists(folder_ / "prefs.json"));
  EXPECT_EQ(nlohmann::json::parse(run({"list"}).out), nlohmann::json::object());
}

}  // namespace
}  // namespace engine
