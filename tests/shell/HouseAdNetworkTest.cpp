/*
 * Tests the network that shows the game's own cards as adverts. It has no clock of its own: each
 * update passes in the current time, and loads and videos finish when that time reaches their end.
 * The tests load, advance the time, show and dismiss, while the listener set by the fixture counts
 * what the network reports back.
 */
#include "engine/platform/HouseAdNetwork.h"
#include "shell/HouseCard.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

class HouseAdNetworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AdvertNetwork::Listener listener;
    listener.interstitialLoaded = [this] { ++loaded_; };
    listener.interstitialClosed = [this] { ++closed_; };
    listener.videoLoaded = [this] { ++videosLoaded_; };
    listener.videoClosed = [this](bool completed) { videoCompleted_ = completed; };
    network_.setListener(std::move(listener));
    // Gives the network a current time of 10 seconds, from which the first test measures its load
    // delay.
    network_.update(10.0);
  }

  HouseAdNetwork network_{shell::HouseCard::cards().size()};
  int loaded_ = 0;
  int closed_ = 0;
  int videosLoaded_ = 0;
  // Empty until a video closes, so that no close at all can be told from a close before the end.
  std::optional<bool> videoCompleted_;
};

TEST_F(HouseAdNetworkTest, AFullScreenCardLoadsAfterTheDelayAndClosesWhenDismissed) {
  network_.loadInterstitial("unit");
  network_.update(10.0 + HouseAdNetwork::kLoadDelay - 0.01);
  EXPECT_FALSE(network_.interstitialReady());
  EXPECT_EQ(loaded_, 0);
  network_.update(10.0 + HouseAdNetwork::kLoadDelay);
  EXPECT_TRUE(network_.interstitialReady());
  EXPECT_EQ(loaded_, 1);

  EXPECT_FALSE(network_.shownCard());
  network_.showInterstitial();
  ASSERT_TRUE(network_.shownCard());
  EXPECT_TRUE(network_.interstitialShowing());
  // Showing uses up the loaded card; another load is needed before the next one.
  EXPECT_FALSE(network_.interstitialReady());

  network_.dismiss();
  EXPECT_FALSE(network_.interstitialShowing());
  EXPECT_FALSE(network_.shownCard());
  EXPECT_EQ(closed_, 1);
}

TEST_F(HouseAdNetworkTest, CardsTakeTurnsPromotingTheOtherModes) {
  std::vector<std::string_view> titles;
  for (int i = 0; i < 3; ++i) {
    network_.loadInterstitial("unit");
    // Times are absolute, so each round has to move beyond the last one: 100, 200, then 300.
    network_.update(100.0 * (i + 1));
    network_.showInterstitial();
    titles.push_back(shell::HouseCard::cards()[network_.shownCard().value()].title);
    network_.dismiss();
  }
  EXPECT_EQ(titles[0], "PENALTY SHOOT-OUT");
  EXPECT_EQ(titles[1], "CRICKET CHASE");
  EXPECT_EQ(titles[2], "PENALTY SHOOT-OUT");
}

TEST_F(HouseAdNetworkTest, NothingShowsBeforeItHasLoaded) {
  network_.showInterstitial();
  network_.showVideo();
  network_.showBanner();
  EXPECT_FALSE(network_.interstitialShowing());
  EXPECT_FALSE(network_.videoShowing());
  EXPECT_FALSE(network_.bannerShowing());

  // Unlike the full-screen card and the video, the banner can be shown right after its load call,
  // with no update between.
  network_.loadBanner("banner");
  network_.showBanner();
  EXPECT_TRUE(network_.bannerShowing());
  network_.hideBanner();
  EXPECT_FALSE(network_.bannerShowing());
}

TEST_F(HouseAdNetworkTest, AVideoWatchedToTheEndClosesItselfCompleted) {
  network_.loadVideo("video");
  network_.update(20.0);
  ASSERT_TRUE(network_.videoReady());
  EXPECT_EQ(videosLoaded_, 1);
  network_.showVideo();
  EXPECT_EQ(network_.videoSecondsLeft(), 5);
  network_.update(20.0 + HouseAdNetwork::kVideoLength - 1.5);
  // The remaining time is rounded up: with 1.5 seconds left the count reads 2.
  EXPECT_EQ(network_.videoSecondsLeft(), 2);
  EXPECT_FALSE(videoCompleted_.has_value());
  network_.update(20.0 + HouseAdNetwork::kVideoLength);
  EXPECT_FALSE(network_.videoShowing());
  EXPECT_EQ(videoCompleted_, true);
}

TEST_F(HouseAdNetworkTest, AVideoDismissedEarlyIsNotCompleted) {
  network_.loadVideo("video");
  network_.update(20.0);
  network_.showVideo();
  // Two seconds into the video, well before its end.
  network_.update(22.0);
  network_.dismiss();
  EXPECT_FALSE(network_.videoShowing());
  EXPECT_EQ(videoCompleted_, false);
}

}  // namespace
}  // namespace engine
