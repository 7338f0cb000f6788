#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/platform/Settings.h"

namespace shell {

// The game's settings: its web addresses and advert identifiers, by the keys of assets/settings.json.
struct GameSettings {
  // The page of live cricket scores.
  static constexpr std::string_view kLiveCricketScoresUrl = "liveCricketScoresUrl";
  // The page of live football scores.
  static constexpr std::string_view kLiveFootballScoresUrl = "liveFootballScoresUrl";
  // The store page where players rate the game.
  static constexpr std::string_view kRatingPageUrl = "ratingPageUrl";
  // The store page of this game, which a share sends to friends.
  static constexpr std::string_view kStorePageUrl = "storePageUrl";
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

  // Every key with its compiled-in value, the same as assets/settings.json gives (a test compares them).
  static const std::map<std::string, std::string, std::less<>>& builtIn();
  // Names the game's keys and values to the engine's settings; the program does it first thing, and
  // settings() does it for runs that start elsewhere (tests). Once is enough; again changes nothing.
  static void install();
  // The game's settings, with its keys installed.
  static engine::Settings& settings();
};

}  // namespace shell
