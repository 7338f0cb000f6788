/*
 * Runs the main menu, its advert points and the loading overlay in a test world that records
 * loaded scenes, requested adverts and trace events. Each test wires the components, steps the
 * world so that they start, calls the methods the buttons would call, and compares the records.
 * Delays are tested by stepping real seconds to just before and just after the moment. The advert
 * switch in the preferences must be set before a component starts.
 */
#include <gtest/gtest.h>

#include "engine/platform/Browser.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/Image.h"
#include "football/menus/SelectTeamManager.h"
#include "shell/AdvertPoint.h"
#include "shell/GameSettings.h"
#include "shell/MENULOADADS.h"
#include "shell/PreferenceKeys.h"
#include "shell/SocialMedia_Sharing.h"
#include "shell/adssss.h"
#include "shell/buttonmanager1.h"
#include "shell/loadingads.h"
#include "shell/mainmenuads.h"
#include "shell/mainmenuscript.h"
#include "shell/playareaads.h"
#include "tests/shell/ShellWorld.h"

namespace shell {
namespace {

TEST(MainMenu, TheCompetitionButtonAlwaysStartsTheCounterAtTheFirstStage) {
  for (const int before : {1, 2, 5, 7}) {
    testing_support::ShellWorld w;
    // The index is static and survives from one world to the next, which is why it is set here in
    // each round and put back to 1 after the loop.
    football::SelectTeamManager::myIndex = before;
    auto& buttons = w.test.create("Buttons").addComponent<buttonmanager1>();
    w.test.step();
    buttons.loadscene("PlayerEntry");
    w.test.step();
    EXPECT_EQ(football::SelectTeamManager::myIndex, 1);
    EXPECT_EQ(w.scenesLoaded(), std::vector<std::string>{"PlayerEntry"});
  }
  football::SelectTeamManager::myIndex = 1;
}

// The main menu with its loading cover, started.
mainmenuscript& startedMenu(testing_support::ShellWorld& w) {
  auto& menu = w.test.create("Menu").addComponent<mainmenuscript>();
  engine::GameObject& loading = w.test.create("Loading");
  loading.setActive(false);
  // The cover is hidden and wired before the step that starts the menu.
  menu.Loading2 = &loading;
  w.test.step();
  return menu;
}

TEST(MainMenu, ADoublePressLoadsTheSceneOnce) {
  testing_support::ShellWorld w;
  mainmenuscript& menu = startedMenu(w);
  menu.Trainingpanel();
  // The second press comes before the world has stepped, while the first load is still waiting,
  // and must not add another.
  menu.Trainingpanel();
  w.test.step();
  EXPECT_EQ(w.scenesLoaded(), std::vector<std::string>{"Training"});
}

TEST(MainMenu, CricketLoadsBehindTheLoadingOverlayThreeSecondsLater) {
  testing_support::ShellWorld w;
  mainmenuscript& menu = startedMenu(w);
  menu.Cricket();
  EXPECT_TRUE(menu.Loading2->activeSelf());
  EXPECT_EQ(w.advertsAsked().back(), "interstitial:mainmenuscript");
  // At 2.9 seconds nothing has loaded; the further 0.2 passes the three-second mark.
  w.test.stepRealSeconds(2.9);
  EXPECT_TRUE(w.scenesLoaded().empty());
  w.test.stepRealSeconds(0.2);
  EXPECT_EQ(w.scenesLoaded(), std::vector<std::string>{"Cricket"});
}

TEST(MainMenu, PagesOpenFromTheSettingsAndPlaceholdersOpenNothing) {
  testing_support::ShellWorld w;
  auto& menu = w.test.create("Menu").addComponent<mainmenuscript>();
  w.test.step();
  menu.LiveStreamingCricket();
  menu.LiveStreamingFootball();
  menu.More();
  // Checked before the working buttons are pressed, so that any page opened by the three
  // placeholders would show up here.
  EXPECT_TRUE(w.trace.events("open_url").empty());
  menu.LiveCricket();
  menu.Privacy();
  const auto opened = w.trace.events("open_url");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0]["url"], GameSettings::settings().text(GameSettings::kLiveCricketScoresUrl));
  EXPECT_EQ(opened[1]["url"], GameSettings::settings().text(GameSettings::kPrivacyPolicyUrl));
}

TEST(MainMenu, SharingCopiesTheStoreLinkAndConfirmsIt) {
  testing_support::ShellWorld w;
  auto& share = w.test.create("Turfmark League").addComponent<SocialMedia_Sharing>();
  share.AppstoreLink = "https://turfmark.example/store/turfmark-league";
  w.test.step();
  share.ShareOnAllAppsInstalled();
  EXPECT_EQ(engine::Clipboard::lastText(), share.AppstoreLink);
  EXPECT_FALSE(share.confirmation().empty());
  const auto shared = w.trace.events("share");
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0]["text"], share.AppstoreLink);
  // A tenth of a second beyond the display time, after which the message must have cleared itself.
  w.test.stepRealSeconds(SocialMedia_Sharing::kConfirmationSeconds + 0.1);
  EXPECT_TRUE(share.confirmation().empty());
}

// One advert point: how to attach it, the value of the advert switch, and the exact list of
// requests expected, where an empty list means none.
struct PointCase {
  const char* name;
  void (*add)(engine::GameObject&);
  int adsUnlock;
  std::vector<std::string> asked;
};

class AdvertPointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(AdvertPointTest, AsksItsAdvertUnlessAdvertsAreOffWhereItIsGuarded) {
  const PointCase& c = GetParam();
  testing_support::ShellWorld w;
  // Stored first, so that the component already finds the switch when it starts.
  w.prefs().setInt(PreferenceKeys::ADSUNLOCK, c.adsUnlock);
  c.add(w.test.create(c.name));
  w.test.stepRealSeconds(0.5);
  EXPECT_EQ(w.advertsAsked(), c.asked);
}

// Turns a component type into a plain function, so that points of different types fit in one
// table.
template <class T>
void add(engine::GameObject& object) {
  object.addComponent<T>();
}

// With the switch at 0 adverts are on; the other values used, 1 and 3, both turn them off.
// MENULOADADS asks twice in the half second, and adssss has no guard, so its banner is requested
// even with the switch at 1.
INSTANTIATE_TEST_SUITE_P(
    Points, AdvertPointTest,
    ::testing::Values(PointCase{"mainmenuads", add<mainmenuads>, 0, {"interstitial:mainmenuads"}},
                      PointCase{"mainmenuads_off", add<mainmenuads>, 1, {}},
                      PointCase{"MENULOADADS",
                                add<MENULOADADS>,
                                0,
                                {"interstitial:MENULOADADS", "interstitial:MENULOADADS"}},
                      PointCase{"MENULOADADS_off", add<MENULOADADS>, 3, {}},
                      PointCase{"playareaads", add<playareaads>, 0, {"banner:playareaads"}},
                      PointCase{"playareaads_off", add<playareaads>, 1, {}},
                      PointCase{"adssss_off", add<adssss>, 1, {"banner:adssss"}}),
    [](const auto& point) { return std::string(point.param.name); });

TEST(LoadingOverlay, ClearsTheAdvertSwitchAsksAnAdvertAndUncoversTheSceneAfterThreeSeconds) {
  testing_support::ShellWorld w;
  // The switch starts at 4 and the time scale at 0, so that the values read after the first step
  // can only be the overlay's doing.
  w.prefs().setInt(PreferenceKeys::ADSUNLOCK, 4);
  engine::GameObject& sound = w.test.create("Music");
  sound.setActive(false);
  engine::GameObject& overlay = w.test.create("Loading overlay");
  auto& cover = overlay.addComponent<loadingads>();
  cover.sound = &sound;
  auto& bar = w.test.create("Progress").addComponent<engine::Image>();
  cover.progress = &bar;
  w.test.time().setTimeScale(0.0f);
  w.test.step();
  EXPECT_EQ(w.prefs().getInt(PreferenceKeys::ADSUNLOCK), 0);
  EXPECT_EQ(w.test.time().timeScale(), 1.0f);
  EXPECT_LT(bar.fillAmount(), 0.05f);
  w.test.stepRealSeconds(1.0);
  EXPECT_EQ(w.advertsAsked(), std::vector<std::string>{"interstitial:loadingads"});
  EXPECT_NEAR(bar.fillAmount(), 1.0f / 3.1f, 0.05f) << "the bar fills over the whole time the cover is up";
  // Three seconds have now passed and the cover is still up with its bar nearly full; the next 0.2
  // takes it beyond the end, when the music object is switched on.
  w.test.stepRealSeconds(2.0);
  EXPECT_TRUE(overlay.activeSelf());
  EXPECT_GT(bar.fillAmount(), 0.9f);
  w.test.stepRealSeconds(0.2);
  EXPECT_FALSE(overlay.activeSelf());
  EXPECT_TRUE(sound.activeSelf());
}

}  // namespace
}  // namespace shell
