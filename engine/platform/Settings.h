#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The build's web addresses and advert identifiers: assets/settings.json, overridden key by key by
// settings.json in the data folder. Values compiled in stand behind both, so a missing or broken
// file never leaves a key empty.
class Settings {
 public:
  // The page of live cricket scores.
  static constexpr std::string_view kLiveCricketScoresUrl = "liveCricketScoresUrl";
  // The page of live football scores.
  static constexpr std::string_view kLiveFootballScoresUrl = "liveFootballScoresUrl";
  // The store page where players rate the game.
  static constexpr std::string_view kRatingPageUrl = "ratingPageUrl";
  // The store page of our other games.
  static constexpr std::string_view kOtherGamesUrl = "otherGamesUrl";
  // The privacy policy.
  static constexpr std::string_view kPrivacyPolicyUrl = "privacyPolicyUrl";
  // The advert unit of the banner.
  static constexpr std::string_view kBannerAdUnitId = "bannerAdUnitId";
  // The advert unit of full-screen adverts between screens.
  static constexpr std::string_view kInterstitialAdUnitId = "interstitialAdUnitId";
  // The identifier of the video advert.
  static constexpr std::string_view kVideoAdId = "videoAdId";
  // The identifier of the second advert network.
  static constexpr std::string_view kExtraAdNetworkId = "extraAdNetworkId";

  // Settings holding the compiled-in values.
  Settings();

  // The settings the game uses, loaded on first use from the usual files (so the data folder must be
  // chosen before the first use).
  static Settings& global();
  // Every key with its compiled-in value.
  static const std::map<std::string, std::string, std::less<>>& builtIn();

  // Starts again from the compiled-in values and applies assets/settings.json, then the data
  // folder's settings.json.
  void load();
  // The same from these files; a missing user file is no error.
  void load(const std::filesystem::path& buildFile, const std::filesystem::path& userFile);

  // The value of a key; empty for a key that does not exist.
  std::string text(std::string_view key) const;

 private:
  // Applies a file's values over the current ones; a broken file changes nothing (logged).
  void apply(const std::filesystem::path& file, bool mustExist, std::string_view fallback);

  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
