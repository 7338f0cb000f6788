/*
 * Checks how settings are layered from three sources: values compiled in, the build's file over
 * them, and the user's file on top. The fixture gives the first two layers different texts for the
 * same keys, so a value read back tells which layer it came from. Each test prepares the files,
 * opens a log capture, calls load and then compares both the values and the number of lines
 * logged. A file that cannot be used drops out as a whole, and the layers that remain still
 * answer.
 */
#include "engine/platform/Settings.h"

#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

// An application's keys, as it names them to the settings.
constexpr const char* kPrivacyPolicyUrl = "privacyPolicyUrl";
constexpr const char* kBannerAdUnitId = "bannerAdUnitId";
constexpr const char* kVideoAdId = "videoAdId";

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() {
    // The built-in table is static and so shared by the whole process; setting it here gives each
    // test the same start.
    Settings::setBuiltIn({{kPrivacyPolicyUrl, "https://turfmark.example/privacy"},
                          {kBannerAdUnitId, "banner-0001"},
                          {kVideoAdId, "video-0001"}});
    // The member was constructed before this body ran, so it is replaced by one made after the
    // built-in table was set.
    settings_ = Settings();
    nlohmann::json build = nlohmann::json::object();
    // Every built-in key gets a value of the form "build videoAdId", which cannot be mistaken for
    // the compiled-in "video-0001".
    for (const auto& [key, value] : Settings::builtIn()) build[key] = "build " + key;
    buildContent_ = build.dump();
    buildFile_ = folder_.write("assets/settings.json", buildContent_);
  }

  // Only names the path: neither the file nor its data folder exists until a test creates them.
  std::filesystem::path userFile() const { return folder_ / "data/settings.json"; }

  tests::TempFolder folder_;
  // Kept so that a test which overwrites the build's file can put it back.
  std::string buildContent_;
  std::filesystem::path buildFile_;
  Settings settings_;
};

TEST_F(SettingsTest, TheUsersFileOverridesKeyByKey) {
  folder_.write("data/settings.json", R"({"privacyPolicyUrl": "https://turfmark.example/mine"})");
  log::Capture capture;
  settings_.load(buildFile_, userFile());
  EXPECT_EQ(settings_.text(kPrivacyPolicyUrl), "https://turfmark.example/mine");
  EXPECT_EQ(settings_.text(kBannerAdUnitId), "build bannerAdUnitId");
  EXPECT_EQ(settings_.text("noSuchKey"), "");
  EXPECT_TRUE(capture.lines().empty());
}

// A user's file is optional, so its absence is not logged, unlike that of the build's file.
TEST_F(SettingsTest, WithoutAUserFileTheBuildsValuesHold) {
  log::Capture capture;
  settings_.load(buildFile_, userFile());
  for (const auto& [key, value] : Settings::builtIn()) EXPECT_EQ(settings_.text(key), "build " + key);
  EXPECT_TRUE(capture.lines().empty());
}

// Each content is tried first as the user's file and then as the build's. The last two cases put a
// valid bannerAdUnitId before the bad value, so a loader that applied keys as it went would let
// "mine" through. 1e400 is well-formed JSON but beyond the largest double, about 1.8e308, so it
// fails on range and not on syntax.
TEST_F(SettingsTest, ABrokenFileIsReportedOnceAndChangesNothing) {
  struct Case {
    const char* what;
    const char* content;
  };
  const Case cases[] = {
      {"cut off", R"({"privacyPolicyUrl": "https://turfm)"},
      {"not an object", R"(["privacyPolicyUrl"])"},
      {"a value that is not a text", R"({"bannerAdUnitId": "mine", "videoAdId": 12})"},
      {"a number beyond any double", R"({"bannerAdUnitId": "mine", "x": 1e400})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous round left its broken content in the build's file; without this both files
    // would be broken and two errors logged.
    folder_.write("assets/settings.json", buildContent_);
    folder_.write("data/settings.json", c.content);
    log::Capture userBroken;
    settings_.load(buildFile_, userFile());
    ASSERT_EQ(userBroken.lines().size(), 1u);
    EXPECT_EQ(userBroken.lines()[0].level, log::Level::Error);
    EXPECT_NE(userBroken.lines()[0].text.find(userFile().string()), std::string::npos);
    EXPECT_EQ(settings_.text(kBannerAdUnitId), "build bannerAdUnitId");

    folder_.write("assets/settings.json", c.content);
    // With the user's file gone, the build's file is the only one left to complain about.
    std::filesystem::remove(userFile());
    log::Capture buildBroken;
    settings_.load(buildFile_, userFile());
    ASSERT_EQ(buildBroken.lines().size(), 1u);
    EXPECT_NE(buildBroken.lines()[0].text.find(buildFile_.string()), std::string::npos);
    // The load at the top of this round had put the build's values into the same object, so
    // getting the built-in ones here shows that load starts over and does not keep earlier values.
    for (const auto& [key, value] : Settings::builtIn()) EXPECT_EQ(settings_.text(key), value) << key;
  }
}

// Opening a FIFO for reading normally blocks until someone opens it for writing, which no one does
// here, so a plain open would hang the test.
TEST_F(SettingsTest, AFifoInPlaceOfTheUsersFileIsReportedWithoutWaitingOnIt) {
  // mkfifo does not create missing parent folders.
  std::filesystem::create_directories(userFile().parent_path());
  ASSERT_EQ(::mkfifo(userFile().c_str(), 0644), 0);
  log::Capture capture;
  settings_.load(buildFile_, userFile());
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, log::Level::Error);
  EXPECT_NE(capture.lines()[0].text.find(userFile().string()), std::string::npos);
  EXPECT_EQ(settings_.text(kBannerAdUnitId), "build bannerAdUnitId");
}

// The missing build's file is an error, yet the user's file is still applied, here over the
// compiled-in values.
TEST_F(SettingsTest, AMissingBuildFileFallsBackToTheCompiledInValues) {
  folder_.write("data/settings.json", R"({"videoAdId": "mine"})");
  log::Capture capture;
  settings_.load(folder_ / "nowhere/settings.json", userFile());
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, log::Level::Error);
  EXPECT_EQ(settings_.text(kVideoAdId), "mine");
  EXPECT_EQ(settings_.text(kBannerAdUnitId), Settings::builtIn().at("bannerAdUnitId"));
}

// The key differs from the known one only in its final capital D, so keys are matched by exact
// case. Unlike a broken file, an unknown key is a warning and the rest of the file still counts.
TEST_F(SettingsTest, UnknownKeysAreReportedAndIgnored) {
  folder_.write("data/settings.json", R"({"bannerAdUnitID": "typo", "videoAdId": "mine"})");
  log::Capture capture;
  settings_.load(buildFile_, userFile());
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, log::Level::Warning);
  EXPECT_NE(capture.lines()[0].text.find("bannerAdUnitID"), std::string::npos);
  EXPECT_EQ(settings_.text("bannerAdUnitID"), "");
  EXPECT_EQ(settings_.text(kVideoAdId), "mine");
}

}  // namespace
}  // namespace engine
