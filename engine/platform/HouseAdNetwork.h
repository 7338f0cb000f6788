#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/platform/AdvertNetwork.h"

namespace engine {

// The built-in advert network: its full-screen adverts are cards that promote another mode of the game,
// its videos are the same cards with a countdown, its banner is a strip along the bottom of the screen.
// Everything "loads" after a short delay of real time, like a real network, and the player closes a
// card with a click or a key. It draws nothing itself: the screen asks it what to show.
class HouseAdNetwork final : public AdvertNetwork {
 public:
  // Real seconds between a load request and the advert being ready.
  static constexpr double kLoadDelay = 1.5;
  // Real seconds a video runs before it counts as watched and closes itself.
  static constexpr double kVideoLength = 5.0;

  // The picture a card draws.
  enum class Picture { GoalAndBall, StumpsAndBall };
  // What a card says and how it looks.
  struct Card {
    Picture picture;
    std::string_view title;
    std::string_view tagline;
    std::string_view action;
    Color background;
    Color accent;
  };
  // The game modes the cards promote, in the order they take turns.
  static const std::array<Card, 2>& cards();
  // The text of the banner strip.
  static constexpr std::string_view kBannerText =
      "TURFMARK LEAGUE  -  Penalty shoot-out and cricket chase: play them now!";

  void initialize(std::string_view applicationId) override;
  void loadInterstitial(std::string_view unitId) override;
  bool interstitialReady() const override { return interstitial_ == Stage::Ready; }
  void showInterstitial() override;
  bool interstitialShowing() const override { return interstitial_ == Stage::Showing; }
  void loadBanner(std::string_view unitId) override;
  void showBanner() override;
  void hideBanner() override { bannerShowing_ = false; }
  bool bannerShowing() const override { return bannerShowing_; }
  void loadVideo(std::string_view unitId) override;
  bool videoReady() const override { return video_ == Stage::Ready; }
  void showVideo() override;
  bool videoShowing() const override { return video_ == Stage::Showing; }
  void update(double realSeconds) override;
  void dismiss() override;

  // The card on screen now, or null when no full-screen advert or video is showing.
  const Card* card() const;
  // Whole seconds left of the video on screen; 0 when none is showing.
  int videoSecondsLeft() const;
  // The identifier the network was prepared with; empty before initialize().
  const std::string& applicationId() const { return applicationId_; }

 private:
  enum class Stage { Idle, Loading, Ready, Showing };

  void closeVideo();

  std::string applicationId_;
  Stage interstitial_ = Stage::Idle;
  Stage video_ = Stage::Idle;
  double interstitialReadyAt_ = 0.0;
  double videoReadyAt_ = 0.0;
  double videoStartedAt_ = 0.0;
  double now_ = 0.0;
  bool bannerPrepared_ = false;
  bool bannerShowing_ = false;
  std::size_t nextCard_ = 0;
  std::size_t shownCard_ = 0;
};

}  // namespace engine
