/*
 * Runs the interstitial and the video each through Idle, Loading, Ready and Showing, with update()
 * as the only clock. Loads and shows take their times from the last update(), and a load or show
 * made in the wrong stage is ignored. Both draw their cards from one shared rotation.
 */
#include "engine/platform/HouseAdNetwork.h"

#include <cmath>

namespace engine {

void HouseAdNetwork::initialize(std::string_view applicationId) {
  applicationId_ = std::string(applicationId);
}

void HouseAdNetwork::loadInterstitial(std::string_view) {
  if (interstitial_ != Stage::Idle) return;
  interstitial_ = Stage::Loading;
  // With now_ at 10.0 the advert turns ready at the first update() at 11.5 or later.
  interstitialReadyAt_ = now_ + kLoadDelay;
}

void HouseAdNetwork::showInterstitial() {
  if (interstitial_ != Stage::Ready) return;
  interstitial_ = Stage::Showing;
  shownCard_ = nextCard_;
  nextCard_ = (nextCard_ + 1) % cardCount_;
}

void HouseAdNetwork::loadBanner(std::string_view) {
  bannerPrepared_ = true;
}

void HouseAdNetwork::showBanner() {
  if (bannerPrepared_) bannerShowing_ = true;
}

void HouseAdNetwork::loadVideo(std::string_view) {
  if (video_ != Stage::Idle) return;
  video_ = Stage::Loading;
  videoReadyAt_ = now_ + kLoadDelay;
}

void HouseAdNetwork::showVideo() {
  if (video_ != Stage::Ready) return;
  video_ = Stage::Showing;
  videoStartedAt_ = now_;
  shownCard_ = nextCard_;
  nextCard_ = (nextCard_ + 1) % cardCount_;
}

void HouseAdNetwork::update(double realSeconds) {
  now_ = realSeconds;
  if (interstitial_ == Stage::Loading && now_ >= interstitialReadyAt_) {
    interstitial_ = Stage::Ready;
    report(listener().interstitialLoaded);
  }
  if (video_ == Stage::Loading && now_ >= videoReadyAt_) {
    video_ = Stage::Ready;
    report(listener().videoLoaded);
  }
  if (video_ == Stage::Showing && now_ - videoStartedAt_ >= kVideoLength) closeVideo();
}

void HouseAdNetwork::dismiss() {
  if (interstitial_ == Stage::Showing) {
    // Idle is set before the report, so a listener may ask for the next load from inside it.
    interstitial_ = Stage::Idle;
    report(listener().interstitialClosed);
  } else if (video_ == Stage::Showing) {
    closeVideo();
  }
}

void HouseAdNetwork::closeVideo() {
  video_ = Stage::Idle;
  // True only for a full run: a video started at 20.0 and dismissed at 23.0 reports false.
  report(listener().videoClosed, now_ - videoStartedAt_ >= kVideoLength);
}

std::optional<std::size_t> HouseAdNetwork::shownCard() const {
  if (interstitial_ != Stage::Showing && video_ != Stage::Showing) return std::nullopt;
  return shownCard_;
}

int HouseAdNetwork::videoSecondsLeft() const {
  if (video_ != Stage::Showing) return 0;
  // Rounded up, so 1.8 seconds left shows as 2.
  return static_cast<int>(std::ceil(kVideoLength - (now_ - videoStartedAt_)));
}

}  // namespace engine
