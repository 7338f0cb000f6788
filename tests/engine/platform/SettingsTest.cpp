#include "engine/platform/Settings.h"

#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() {
    nlohmann::json build = nlohmann::json::object();
    for (const auto& [key, value] : Settings::builtIn()) build[key] = "build " + key;
    buildContent_ = build.dump();
    buildFile_ = folder_.write("assets/settings.json", buildContent_);
  }

  std::filesystem::path userFile() const { return folder_ / "data/settings.json"; }

  tests::TempFolder folder_;
  std::string buildContent_;
  std::filesystem::path buildFile_;
  Settings settings_;
};

TEST(SettingsBuiltInTest, TheCompiledInValuesAreThoseOfTheAssetsFile) {
  Resources resources;
  const std::string content = tests::TempFolder::read(resources.assetsRoot() / "settings.json");
  const nlohmann::json file = nlohmann::json::parse(content);
  nlohmann::json builtIn = nlohmann::json::object();
  for (const auto& [key, value] : Settings::builtIn()) builtIn[key] = value;
  EXPECT_EQ(file, builtIn);
  for (const auto& key : {Settings::kLiveCricketScoresUrl, Settings::kLiveFootballScoresUrl,
                          Settings::kRatingPageUrl, Settings::kOtherGamesUrl, Settings::kPrivacyPolicyUrl}) {
    EXPECT_EQ(Settings().text(key).rfind("https://turfmark.example/", 0), 0u) << key;
  }
}

TEST_F(SettingsTest, TheUsersFileOverridesKeyByKey) {
  folder_.write("data/settings.json", R"({"privacyPolicyUrl": "https://turfmark.example/mine"})");
  log::Capture capture;
  settings_.load(buildFile_, userFile());
  EXPECT_EQ(settings_.text(Settings::kPrivacyPolicyUrl), "https://turfmark.example/mine");
  EXPECT_EQ(settings_.text(Settings::kBannerAdUnitId), "build bannerAdUnitId");
  EXPECT_EQ(settings_.text("noSuchKey"), "");
  EXPECT_TRUE(capture.lines().empty());
}

TEST_F(SettingsTest, WithoutAUserFileTheBuildsValuesHold) {
  log::Capture capture;
  settings_.load(buildFile_, userFile());
  for (const auto& [key, value] : Settings::builtIn()) EXPECT_EQ(settings_.text(key), "build " + key);
  EXPECT_TRUE(capture.lines().empty());
}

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
    folder_.write("assets/settings.json", buildContent_);
    folder_.write("data/settings.json", c.content);
    log::Capture userBroken;
    settings_.load(buildFile_, userFile());
    ASSERT_EQ(userBroken.lines().size(), 1u);
    EXPECT_EQ(userBroken.lines()[0].level, log::Level::Error);
    EXPECT_NE(userBroken.lines()[0].text.find(userFile().string()), std::string::npos);
    EXPECT_EQ(settings_.text(Settings::kBannerAdUnitId), "build bannerAdUnitId");

    folder_.write("assets/settings.json", c.content);
    std::filesystem::remove(userFile());
    log::Capture buildBroken;
    settings_.load(buildFile_, userFile());
    ASSERT_EQ(buildBroken.lines().size(), 1u);
    EXPECT_NE(buildBroken.lines()[0].text.find(buildFile_.string()), std::string::npos);
    for (const auto& [key, value] : Settings::builtIn()) EXPECT_EQ(settings_.text(key), value) << key;
  }
}

TEST_F(SettingsTest, AFifoInPlaceOfTheUsersFileIsReportedWithoutWaitingOnIt) {
  std::filesystem::create_directories(userFile().parent_path());
  ASSERT_EQ(::mkfifo(userFile().c_str(), 0644), 0);
  log::Capture capture;
  settings_.load(buildFile_, userFile());
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, log::Level::Error);
  EXPECT_NE(capture.lines()[0].text.find(userFile().string()), std::string::npos);
  EXPECT_EQ(settings_.text(Settings::kBannerAdUnitId), "build bannerAdUnitId");
}

TEST_F(SettingsTest, AMissingBuildFileFallsBackToTheCompiledInValues) {
  folder_.write("data/settings.json", R"({"videoAdId": "mine"})");
  log::Capture capture;
  settings_.load(folder_ / "nowhere/settings.json", userFile());
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, log::Level::Error);
  EXPECT_EQ(settings_.text(Settings::kVideoAdId), "mine");
  EXPECT_EQ(settings_.text(Settings::kBannerAdUnitId), Settings::builtIn().at("bannerAdUnitId"));
}

TEST_F(SettingsTest, UnknownKeysAreReportedAndIgnored) {
  folder_.write("data/settings.json", R"({"bannerAdUnitID": "typo", "videoAdId": "mine"})");
  log::Capture capture;
  settings_.load(buildFile_, userFile());
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, log::Level::Warning);
  EXPECT_NE(capture.lines()[0].text.find("bannerAdUnitID"), std::string::npos);
  EXPECT_EQ(settings_.text("bannerAdUnitID"), "");
  EXPECT_EQ(settings_.text(Settings::kVideoAdId), "mine");
}

}  // namespace
}  // namespace engine
