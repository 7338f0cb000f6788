/*
 * Compares the settings table built into the program with the settings file among the assets, so
 * that a value changed in only one of them fails, then checks where the public pages point.
 */
#include "shell/GameSettings.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Resources.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using shell::GameSettings;

TEST(GameSettingsTest, TheCompiledInValuesAreThoseOfTheAssetsFile) {
  engine::Resources resources;
  const std::string content = engine::tests::TempFolder::read(resources.assetsRoot() / "settings.json");
  const nlohmann::json file = nlohmann::json::parse(content);
  nlohmann::json builtIn = nlohmann::json::object();
  for (const auto& [key, value] : GameSettings::builtIn()) builtIn[key] = value;
  EXPECT_EQ(file, builtIn);
  GameSettings::install();
  for (const auto& key :
       {GameSettings::kLiveCricketScoresUrl, GameSettings::kLiveFootballScoresUrl,
        GameSettings::kRatingPageUrl, GameSettings::kOtherGamesUrl, GameSettings::kPrivacyPolicyUrl}) {
    // A reverse search limited to position 0 returns 0 only when the text starts with the prefix.
    EXPECT_EQ(engine::Settings().text(key).rfind("https://turfmark.example/", 0), 0u) << key;
  }
}

}  // namespace
