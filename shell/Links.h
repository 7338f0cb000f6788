#pragma once

#include <string_view>

#include "shell/GameSettings.h"

namespace shell {

// The outside pages the menus open. Every address is a setting of the build, named here by its key;
// the browser opens only real web addresses.
class Links {
 public:
  static constexpr std::string_view kLiveCricketScores = GameSettings::kLiveCricketScoresUrl;
  static constexpr std::string_view kLiveFootballScores = GameSettings::kLiveFootballScoresUrl;
  static constexpr std::string_view kRatingPage = GameSettings::kRatingPageUrl;
  static constexpr std::string_view kPoolStorePage = GameSettings::kOtherGamesUrl;
  static constexpr std::string_view kGirlShootingStorePage = GameSettings::kOtherGamesUrl;
  static constexpr std::string_view kPoolGamersStorePage = GameSettings::kOtherGamesUrl;
  static constexpr std::string_view kPrivacyPolicy = GameSettings::kPrivacyPolicyUrl;

  // Opens the page whose address the setting `key` holds.
  static void open(std::string_view key);
  // Opens an address given as it is (the buttons whose page is not there yet hold a placeholder).
  static void openAddress(std::string_view address);
};

}  // namespace shell
