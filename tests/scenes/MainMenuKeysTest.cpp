/*
 * Plays the main menu through key taps and checks what a player would notice: which control holds
 * the focus, what the labels say and what is left in the preference store. The fixture loads the
 * scene afresh for each test and finds its navigator, which the tests use both to read the focus
 * and to place it. The welcome holds the focus first, so a test has to dismiss it with Return
 * before it can open a panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/LaunchOptions.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/TestAdNetwork.h"
#include "engine/render/Screen.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/Text.h"
#include "scenes/Scenes.h"
#include "shell/AdsManager.h"
#include "shell/PreferenceKeys.h"
#include "tests/support/KeyTap.h"
#include "tests/support/TestWorld.h"

namespace scenes_test {
namespace {

// The main menu as a new player at the keyboard meets it, past its loading cover.
class MainMenuKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store is global to the process, so coins or balls left by an earlier test would carry
    // over; it is wiped before the scene loads.
    engine::PreferenceStore::global().deleteAll();
    shell::AdsManager::setNetwork(std::make_shared<engine::TestAdNetwork>());
    engine::Screen::setSize(1280, 720);
    scenes::registerAll(test.world().scenes());
    test.world().loadScene("MainMenu");
    test.world().applyPendingSceneLoad();
    test.stepRealSeconds(3.5);
    keys = test.world().findObjectOfType<engine::KeyboardNavigator>();
    // A fatal failure here makes gtest skip the test body, so the tests use `keys` without
    // checking it again.
    ASSERT_NE(keys, nullptr);
  }
  void TearDown() override { engine::Screen::reset(); }

  void tap(engine::KeyCode key) { testing_support::tapKey(test, script, key); }
  // With nothing focused this gives an empty name, so a comparison fails readably instead of
  // dereferencing null.
  std::string focused() const { return keys->focused() ? keys->focused()->gameObject().name() : ""; }
  // Past the welcome, into the shop from its button with this many coins to spend.
  void openTheShopWith(int coins) {
    engine::PreferenceStore::global().setInt(shell::PreferenceKeys::TotalCOins, coins);
    // This Return dismisses the welcome; the one below presses the shop button.
    tap(engine::KeyCode::Return);
    keys->focus(*test.world().find("ShopButton")->getComponent<engine::Selectable>());
    tap(engine::KeyCode::Return);
  }

  testing_support::TestWorld test{1.0 / 30.0};
  // Built from the input of `test`, so it must stay declared after it.
  engine::ScriptedInput script{test.runtime().input()};
  engine::KeyboardNavigator* keys = nullptr;
};

TEST_F(MainMenuKeysTest, EachPanelOpenedFromTheKeysFocusesWhatItIsForAndEscapeClosesIt) {
  EXPECT_EQ(focused(), "Got it") << "the welcome's button, ringed";
  tap(engine::KeyCode::Return);
  EXPECT_EQ(focused(), "Football friendly");

  const struct {
    const char* opener;
    const char* firstControl;
  } panels[] = {{"ShopButton", "Buy Sunset"},
                {"Coins", "Coins to shop"},
                {"SettingsButton", "Music switch"},
                {"Featured", "Open feature"},
                {"Help", "Close clubdetails"}};
  for (const auto& panel : panels) {
    SCOPED_TRACE(panel.opener);
    engine::GameObject* opener = test.world().find(panel.opener);
    ASSERT_NE(opener, nullptr);
    keys->focus(*opener->getComponent<engine::Selectable>());
    tap(engine::KeyCode::Return);
    EXPECT_EQ(focused(), panel.firstControl);
    // Closing the panel also leaves the menu clear for the next round of the loop.
    tap(engine::KeyCode::Escape);
    EXPECT_EQ(focused(), panel.opener) << "back where the player was";
  }
}

TEST_F(MainMenuKeysTest, ReturnPressedTwiceOnABallBuysItOnceAndTheShopShowsTheBalanceLeft) {
  engine::PreferenceStore& prefs = engine::PreferenceStore::global();
  openTheShopWith(1000);
  ASSERT_EQ(focused(), "Buy Sunset");
  tap(engine::KeyCode::Return);
  // 1000 coins would pay for two balls, so a second purchase would show as 700 rather than 850.
  tap(engine::KeyCode::Return);
  EXPECT_EQ(prefs.getInt(shell::PreferenceKeys::TotalCOins), 850) << "Sunset only, at 150";
  EXPECT_EQ(focused(), "Use Sunset");
  const auto* shown = test.world().find("shop")->transform().find("Card/Balance/Coins");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->gameObject().getComponent<engine::Text>()->text(), "850");
}

TEST_F(MainMenuKeysTest, ABallTheCoinsCannotPayForSaysHowManyMoreItNeedsAndTakesNothing) {
  engine::PreferenceStore& prefs = engine::PreferenceStore::global();
  // At a price of 150, 100 coins fall 50 short, the figure the note must give.
  openTheShopWith(100);
  ASSERT_EQ(focused(), "Buy Sunset");
  tap(engine::KeyCode::Return);
  const auto* note = test.world().find("shop")->transform().find("Card/Too few coins");
  ASSERT_NE(note, nullptr);
  // Finding the note does not prove it is shown, so its active flag is checked too.
  EXPECT_TRUE(note->gameObject().activeSelf());
  EXPECT_EQ(note->find("Words")->gameObject().getComponent<engine::Text>()->text(),
            "Not enough coins: this ball needs 50 more.");
  EXPECT_EQ(prefs.getInt(shell::PreferenceKeys::TotalCOins), 100);
  EXPECT_EQ(prefs.getInt("BallSunset"), 0);
  EXPECT_EQ(focused(), "Buy Sunset") << "the focus stays for a second try once coins are earned";
}

}  // namespace
}  // namespace scenes_test
