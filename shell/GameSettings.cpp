/*
 * Supplies the compiled-in settings and registers them with the engine. Going through settings()
 * guarantees that registration comes before the global settings object is handed out.
 */
#include "shell/GameSettings.h"

namespace shell {

const std::map<std::string, std::string, std::less<>>& GameSettings::builtIn() {
  // The transparent std::less<> lets a string_view key be looked up without building a
  // std::string.
  static const std::map<std::string, std::string, std::less<>> values = {
      {std::string(kLiveCricketScoresUrl), "https://turfmark.example/live/cricket"},
      {std::string(kLiveFootballScoresUrl), "https://turfmark.example/live/football"},
      {std::string(kRatingPageUrl), "https://turfmark.example/store/turfmark-league/rate"},
      {std::string(kStorePageUrl), "https://turfmark.example/store/turfmark-league"},
      {std::string(kOtherGamesUrl), "https://turfmark.example/store/games"},
      {std::string(kPrivacyPolicyUrl), "https://turfmark.example/privacy"},
      {std::string(kBannerAdUnitId), "turfmark-house-banner-0001"},
      {std::string(kInterstitialAdUnitId), "turfmark-house-interstitial-0001"},
      {std::string(kVideoAdId), "turfmark-house-video-0001"},
      {std::string(kExtraAdNetworkId), "turfmark-house-network-0001"},
  };
  return values;
}

void GameSettings::install() {
  // A static local runs its initialiser on the first call only, so later calls register nothing;
  // the returned true merely gives the static a value.
  static const bool installed = [] {
    engine::Settings::setBuiltIn(builtIn());
    return true;
  }();
  (void)installed;
}

engine::Settings& GameSettings::settings() {
  install();
  return engine::Settings::global();
}

}  // namespace shell
