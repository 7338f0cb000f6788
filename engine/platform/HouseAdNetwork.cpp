#include "engine/platform/HouseAdNetwork.h"

#include <cmath>

namespace engine {

const std::array<HouseAdNetwork::Card, 2>& HouseAdNetwork::cards() {
  static const std::array<Card, 2> kCards = {{
      {Picture::GoalAndBall, "PENALTY SHOOT-OUT", "Five kicks each. Beat the keeper, then save the shots.",
       "Tap to play", Color::fromBytes(18, 94, 54), Color::fromBytes(255, 214, 64)},
      {Picture::StumpsAndBall, "CRICKET CHASE", "One innings, one target. Can your team chase it down?",
       "Tap to play", Color::fromBytes(24, 52, 112), Color::fromBytes(240, 120, 48)},
  }};
  return kCards;
}

void HouseAdNetwork::initialize(std::string_view applicationId) {
  applicationId_ = std::string(applicationId);
}

void HouseAdNetwork::loadInterstitial(std::string_view) {
  if (interstitial_ != Stage::Idle) return;
  interstitial_ = Stage::Loading;
  interstitialReadyAt_ = now_ + kLoadDelay;
}

void HouseAdNetwork::showInterstitial() {
  if (interstitial_ != Stage::Ready) return;
  interstitial_ = Stage::Showing;
  shownCard_ = nextCard_;
  nextCard_ = (nextCard_ + 1) % cards().size();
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
  nextCard_ = (nextCard_ + 1) % cards().size();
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
    interstitial_ = Stage::Idle;
    report(listener().interstitialClosed);
  } else if (video_ == Stage::Showing) {
    closeVideo();
  }
}

void HouseAdNetwork::closeVideo() {
  video_ = Stage::Idle;
  report(listener().videoClosed, now_ - videoStartedAt_ >= kVideoLength);
}

const HouseAdNetwork::Card* HouseAdNetwork::card() const {
  if (interstitial_ != Stage::Showing && video_ != Stage::Showing) return nullptr;
  return &cards()[shownCard_];
}

int HouseAdNetwork::videoSecondsLeft() const {
  if (video_ != Stage::Showing) return 0;
  return static_cast<int>(std::ceil(kVideoLength - (now_ - videoStartedAt_)));
}

}  // namespace engine
