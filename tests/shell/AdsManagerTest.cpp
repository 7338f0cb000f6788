/*
 * Drives the advert service against a test network whose loads end only when a test calls its
 * finish or fail methods, so the order of request, load and close is chosen step by step. Set-up
 * leaves one interstitial load and one video load under way, and the tests count on from there.
 * Requests go in through the service, and results are read from the network's counters, the
 * preference store, the trace and the service's pending flag. The last tests add scene loads and
 * real input, to check how long the service lives and who receives a press.
 */
#include "shell/AdsManager.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
#include "engine/platform/TestAdNetwork.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/ScreenBuilder.h"
#include "shell/GameSettings.h"
#include "shell/adInitialize.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/shell/TraceLog.h"
#include "tests/support/TestWorld.h"

namespace shell {
namespace {

// The network is declared before the world, so it is destroyed after the objects that use it. The
// service pointer is only borrowed from an object inside the world.
class AdsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The preference store is global to the process, so a reward stored by one test would
    // otherwise still be there in the next.
    engine::PreferenceStore::global().deleteAll();
    // The network has to be in place before the components exist, because by the end of set-up the
    // ids and the first loads must have reached this object.
    AdsManager::setNetwork(network_);
    test_.create("Ads").addComponent<AdsManager>();
    test_.create("Start").addComponent<adInitialize>();
    ads_ = AdsManager::Instance();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use a
    // null service.
    ASSERT_NE(ads_, nullptr);
  }

  std::shared_ptr<engine::TestAdNetwork> network_ = std::make_shared<engine::TestAdNetwork>();
  testing_support::TestWorld test_;
  AdsManager* ads_ = nullptr;
};

TEST_F(AdsManagerTest, PreparesTheNetworkOnceFromTheBuildSettings) {
  const engine::Settings& settings = shell::GameSettings::settings();
  EXPECT_EQ(network_->applicationId(), settings.text(shell::GameSettings::kExtraAdNetworkId));
  EXPECT_EQ(network_->bannerUnit(), settings.text(shell::GameSettings::kBannerAdUnitId));
  EXPECT_EQ(network_->interstitialUnit(), settings.text(shell::GameSettings::kInterstitialAdUnitId));
  EXPECT_EQ(network_->videoUnit(), settings.text(shell::GameSettings::kVideoAdId));
  EXPECT_EQ(network_->interstitialLoads(), 1);
  EXPECT_EQ(network_->videoLoads(), 1);

  // A later scene's initialiser sets the time scale back to 1 but prepares nothing again.
  test_.time().setTimeScale(0.0f);
  // The time scale was set to 0 just before, so the 1 read next can only come from this second
  // initialiser, while the load counts staying at 1 show that preparation did not run twice.
  test_.create("Start again").addComponent<adInitialize>();
  EXPECT_EQ(test_.time().timeScale(), 1.0f);
  EXPECT_EQ(network_->interstitialLoads(), 1);
  EXPECT_EQ(network_->videoLoads(), 1);
}

// The wish is a single flag and not a queue. Both requests fall into the load begun by set-up, and
// its end shows one advert and clears the flag.
TEST_F(AdsManagerTest, TwoRequestsBeforeTheAdvertLoadsShowItOnce) {
  ads_->ShowInterstitail("first");
  ads_->ShowInterstitail("second");
  EXPECT_TRUE(ads_->interstitialPending());
  EXPECT_EQ(network_->interstitialLoads(), 1) << "the load already under way serves both requests";
  EXPECT_EQ(network_->interstitialsShown(), 0);

  network_->finishInterstitialLoad();
  EXPECT_EQ(network_->interstitialsShown(), 1);
  EXPECT_FALSE(ads_->interstitialPending());
}

TEST_F(AdsManagerTest, ForgottenWishIsNotShownWhenTheAdvertLoads) {
  ads_->ShowInterstitail("pause");
  // This drops the wish but not the load, which still finishes and leaves an advert ready.
  ads_->HideAdmobInterstitial();
  EXPECT_FALSE(ads_->interstitialPending());
  network_->finishInterstitialLoad();
  EXPECT_EQ(network_->interstitialsShown(), 0);

  // The loaded advert waits for the next request, which shows it at once.
  ads_->ShowInterstitail("menu");
  EXPECT_EQ(network_->interstitialsShown(), 1);
  EXPECT_FALSE(ads_->interstitialPending());
}

TEST_F(AdsManagerTest, EachClosedAdvertRequestsTheNext) {
  network_->finishInterstitialLoad();
  ads_->ShowInterstitail("menu");
  ASSERT_TRUE(network_->interstitialShowing());
  // Showing an advert starts no load by itself. The count goes from 1 to 2 only when the advert
  // closes.
  EXPECT_EQ(network_->interstitialLoads(), 1);
  network_->closeInterstitial();
  EXPECT_EQ(network_->interstitialLoads(), 2);
  EXPECT_TRUE(network_->interstitialLoading());
}

TEST_F(AdsManagerTest, FailedLoadKeepsTheWishAndTheNextRequestAsksAgain) {
  ads_->ShowInterstitail("menu");
  network_->failInterstitialLoad();
  EXPECT_TRUE(ads_->interstitialPending());
  EXPECT_EQ(network_->interstitialsShown(), 0);

  ads_->ShowInterstitail("menu");
  // Two loads are the one from set-up, which failed, and one more after it. The wish was kept and
  // then repeated, yet the finished load shows a single advert.
  EXPECT_EQ(network_->interstitialLoads(), 2);
  network_->finishInterstitialLoad();
  EXPECT_EQ(network_->interstitialsShown(), 1);
}

// One row of the video test: rewarded picks which request is made, watchedToTheEnd is what the
// network reports on closing, and rewards says whether the reward key must then exist.
struct VideoCase {
  const char* name;
  bool rewarded;
  bool watchedToTheEnd;
  bool rewards;
};

// Joins the shared set-up with a parameter, so each row starts with a fresh network, world and
// service.
class AdsManagerVideoTest : public AdsManagerTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(AdsManagerVideoTest, OnlyARewardedVideoWatchedToTheEndStoresTheReward) {
  const VideoCase& c = GetParam();
  engine::tests::TempFolder folder;
  engine::PreferenceStore& prefs = engine::PreferenceStore::global();
  // The store is backed by a real file here, so that the test can read from disk what was saved
  // and not just what is held in memory.
  ASSERT_TRUE(prefs.open(folder / "prefs.json"));

  // Ends the video load that set-up began; without it the request below would find nothing to
  // show.
  network_->finishVideoLoad();
  ASSERT_TRUE(ads_->videoAdReady());
  if (c.rewarded) {
    ads_->showRewardedVideo("shop");
  } else {
    ads_->showVideoAd("match");
  }
  ASSERT_TRUE(network_->videoShowing());
  network_->closeVideo(c.watchedToTheEnd);

  EXPECT_EQ(prefs.hasKey("GetReward"), c.rewards);
  if (c.rewards) {
    EXPECT_EQ(prefs.getString("GetReward"), "true");
    EXPECT_FALSE(prefs.dirty()) << "the reward is saved at once";
    // Reading the file itself proves that the reward would survive the end of the game right after
    // the video.
    EXPECT_NE(engine::tests::TempFolder::read(folder / "prefs.json").find("GetReward"), std::string::npos);
  }
  EXPECT_EQ(network_->videoLoads(), 2) << "a closed video asks for the next";
  // The global store outlives this test but the temporary folder does not, so the store is pointed
  // away from the file and then emptied.
  prefs.open({});
  prefs.deleteAll();
}

// The two rewarded rows differ only in how the video ends, and the two watched rows only in the
// kind of request, so each condition is shown to matter on its own. The row names become part of
// the test names, where GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Videos, AdsManagerVideoTest,
                         ::testing::Values(VideoCase{"RewardedWatched", true, true, true},
                                           VideoCase{"RewardedCutShort", true, false, false},
                                           VideoCase{"PlainWatched", false, true, false}),
                         [](const ::testing::TestParamInfo<VideoCase>& c) {
                           return std::string(c.param.name);
                         });

TEST_F(AdsManagerTest, VideoAskedForBeforeItLoadsIsRequestedNotShown) {
  ads_->showRewardedVideo("shop");
  EXPECT_EQ(network_->videosShown(), 0);
  EXPECT_TRUE(network_->videoLoading());
  EXPECT_EQ(network_->videoLoads(), 1) << "the load of the preparation is still under way";
}

TEST_F(AdsManagerTest, EveryRequestIsTracedWithItsKindAndCaller) {
  // The log is created before the first request so that it can collect them all.
  testing_support::TraceLog trace;
  ads_->showBanner("mainmenuscript");
  ads_->ShowInterstitail("PauseScript");
  ads_->showRewardedVideo("Shop");
  ads_->showVideoAd("CoreGame");
  ads_->hideBanner();

  const auto events = trace.events("ad");
  // Five calls give four events, because hiding the banner is not traced. The check is fatal since
  // the loop below uses the event index on a table of four rows.
  ASSERT_EQ(events.size(), 4u);
  const std::pair<const char*, const char*> expected[] = {{"banner", "mainmenuscript"},
                                                          {"interstitial", "PauseScript"},
                                                          {"video", "Shop"},
                                                          {"video", "CoreGame"}};
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i]["kind"], expected[i].first);
    EXPECT_EQ(events[i]["caller"], expected[i].second);
  }
  EXPECT_FALSE(network_->bannerShowing());
}

TEST_F(AdsManagerTest, ASecondServiceRemovesItselfAndTheFirstOutlivesSceneLoads) {
  // The duplicate has to destroy its own object and leave the instance alone. If it took over,
  // callers would lose the wishes and loads held by the first.
  engine::GameObject& second = test_.create("Ads again");
  second.addComponent<AdsManager>();
  EXPECT_TRUE(second.isDestroyed());
  EXPECT_EQ(AdsManager::Instance(), ads_);

  test_.world().scenes().add(1, "Next", [](engine::World& world) { world.createObject("Floor"); });
  test_.world().loadScene("Next");
  test_.step(2);
  EXPECT_EQ(test_.world().sceneName(), "Next");
  EXPECT_EQ(AdsManager::Instance(), ads_);
  EXPECT_FALSE(ads_->isDestroyed());
}

TEST_F(AdsManagerTest, TheAdvertStaysUpThroughThePressThatAskedForItAndClosesOnTheNext) {
  network_->finishInterstitialLoad();
  ads_->ShowInterstitail("home");
  engine::InputEventSink& input = test_.runtime().input().eventSink();

  // The advert is already up when this key goes down, as it is when the key press itself asked for
  // it. That press must not close it.
  input.keyDown(engine::KeyCode::Space, false);
  test_.step();
  EXPECT_TRUE(network_->interstitialShowing());

  // The key has to be seen released for a step, so that the next key down counts as a new press.
  input.keyUp(engine::KeyCode::Space);
  test_.step();
  input.keyDown(engine::KeyCode::Space, false);
  test_.step();
  EXPECT_FALSE(network_->interstitialShowing());
}

TEST_F(AdsManagerTest, TheKeyOrClickThatClosesTheAdvertDoesNotReachTheMenuBeneath) {
  engine::Screen::setSize(800, 600);
  engine::GameObject& canvas = test_.create("Canvas");
  canvas.addComponent<engine::Canvas>();
  engine::RectTransform& rect = engine::ScreenBuilder::element(
      canvas, "Play", engine::Placement::at({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 80}));
  rect.gameObject().addComponent<engine::Image>();
  auto& play = rect.gameObject().addComponent<engine::Button>();
  int presses = 0;
  play.onClick.subscribe([&presses] { ++presses; });
  auto& keys = test_.create("Keys").addComponent<engine::KeyboardNavigator>();
  // Return would press this button if the advert did not hold the input back, which is what makes
  // the zero count below meaningful.
  keys.preferred = {&play};
  engine::ScriptedInput script(test_.runtime().input());
  // The button is anchored at the middle of the 800 by 600 screen, so a click at 400, 300 lands on
  // it.
  const engine::Vector2 centre{400, 300};
  const std::vector<std::function<void()>> closers = {
      [&] {
        script.pressKey(engine::KeyCode::Return);
        test_.step();
        script.releaseKey(engine::KeyCode::Return);
      },
      [&] {
        script.pressMouse(engine::MouseButton::Left, centre);
        test_.step();
        script.releaseMouse(engine::MouseButton::Left, centre);
      },
  };
  for (const auto& close : closers) {
    // In the second round this finishes the load that closing the first advert requested.
    network_->finishInterstitialLoad();
    ads_->ShowInterstitail("menu");
    test_.step(2);
    ASSERT_TRUE(network_->interstitialShowing());
    close();
    test_.step();
    EXPECT_FALSE(network_->interstitialShowing());
    EXPECT_EQ(presses, 0) << "the press belonged to the advert";
  }
  // A press that does arrive proves that the button was wired all along and that the closed advert
  // no longer takes input.
  script.pressKey(engine::KeyCode::Return);
  test_.step();
  EXPECT_EQ(presses, 1) << "with the advert gone the keys work the menu again";
  // The screen size is static state and would carry over into later tests.
  engine::Screen::reset();
}

}  // namespace
}  // namespace shell
