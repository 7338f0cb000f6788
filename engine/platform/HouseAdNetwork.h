#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/AdvertNetwork.h"

namespace engine {

// The built-in advert network: its full-screen adverts are cards of the application's own, taken in
// turns; its videos are the same cards with a countdown; its banner is a strip along the bottom of the
// screen. Everything "loads" after a short delay of real time, like a real network, and the player closes
// a card with a click or a key. It knows the cards only by their number and draws nothing itself: the
// application asks it which card is up and what to show.
class HouseAdNetwork final : public AdvertNetwork {
 public:
  // Real seconds between a load request and the advert being ready.
  static constexpr double kLoadDelay = 1.5;
  // Real seconds a video runs before it counts as watched and closes itself.
  static constexpr double kVideoLength = 5.0;

  // A network that takes `cardCount` cards in turns (at least one).
  explicit HouseAdNetwork(std::size_t cardCount = 1) : cardCount_(cardCount > 0 ? cardCount : 1) {}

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

  // The number of the card on screen now; empty when no full-screen advert or video is showing.
  std::optional<std::size_t> shownCard() const;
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
  std::size_t cardCount_;
  std::size_t nextCard_ = 0;
  std::size_t shownCard_ = 0;
};

}  // namespace engine
