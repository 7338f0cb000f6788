/*
 * Tests the pause button, which covers and silences the game at once and stops it with the menu
 * panel two real seconds later. One method both pauses and resumes, so calling it again undoes the
 * first call at either stage. The tests tell the speed the game itself writes from the effective
 * speed, which the pause and the fast-forward also shape. The last test covers a separate
 * component that freezes the game while its panel is active.
 */
#include "shell/PauseScript.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "shell/Pauser.h"
#include "shell/PreferenceKeys.h"
#include "tests/shell/ShellWorld.h"

namespace shell {
namespace {

class PauseScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    overlay_ = &w_.test.create("loadingads");
    // The overlay is hidden by a zero scale and stays active throughout, and the script shows it
    // by setting the scale to one.
    overlay_->transform().setLocalScale(engine::Vector3::zero());
    menu_ = &w_.test.create("Pause menu");
    menu_->setActive(false);
    pause_ = &w_.test.create("Pause button").addComponent<PauseScript>();
    pause_->pausemenu = menu_;
    w_.test.step();
  }

  float volume() { return engine::AudioSystem::current().masterVolume(); }

  testing_support::ShellWorld w_;
  engine::GameObject* overlay_ = nullptr;
  engine::GameObject* menu_ = nullptr;
  PauseScript* pause_ = nullptr;
};

TEST_F(PauseScriptTest, PausingCoversAndSilencesAtOnceAndStopsTheGameWithThePanelTwoSecondsLater) {
  pause_->pause();
  EXPECT_EQ(overlay_->transform().localScale(), engine::Vector3::one()) << "found by its name";
  EXPECT_EQ(volume(), 0.0f);
  EXPECT_EQ(w_.test.time().effectiveTimeScale(), 1.0f) << "the game runs on under the overlay";

  w_.test.stepRealSeconds(1.0);
  EXPECT_EQ(w_.advertsAsked(), std::vector<std::string>{"interstitial:PauseScript"});
  EXPECT_FALSE(menu_->activeSelf());
  // The total is now 2.1 seconds, just beyond the two-second delay.
  w_.test.stepRealSeconds(1.1);
  EXPECT_TRUE(menu_->activeSelf());
  EXPECT_EQ(overlay_->transform().localScale(), engine::Vector3::zero());
  EXPECT_TRUE(overlay_->activeSelf());
  EXPECT_EQ(w_.test.time().effectiveTimeScale(), 0.0f);

  // The same call now resumes: panel away, speed and volume back.
  pause_->pause();
  EXPECT_FALSE(menu_->activeSelf());
  EXPECT_EQ(w_.test.time().effectiveTimeScale(), 1.0f);
  EXPECT_EQ(volume(), 1.0f);
}

// The delay has to run on real time. Two seconds of game time would take 2,000,000 real seconds at
// a speed of 0.000001, and only 0.4 at a speed of 5.
TEST_F(PauseScriptTest, AGameHeldAllButStillOrFastForwardedPausesAfterTheSameRealMoment) {
  for (const float speed : {0.000001f, 5.0f}) {
    SCOPED_TRACE(speed);
    w_.test.time().setTimeScale(speed);
    pause_->pause();
    w_.test.stepRealSeconds(1.0);
    EXPECT_FALSE(menu_->activeSelf());
    w_.test.stepRealSeconds(1.1);
    EXPECT_TRUE(menu_->activeSelf()) << "the panel came up";
    pause_->pause();
    EXPECT_EQ(w_.test.time().effectiveTimeScale(), speed) << "and the game's own speed came back";
  }
  EXPECT_EQ(w_.advertsAsked().size(), 2u);
}

TEST_F(PauseScriptTest, WithAdvertsOffThePanelStillComesAndNoAdvertIsAsked) {
  w_.prefs().setInt(PreferenceKeys::ADSUNLOCK, 1);
  pause_->pause();
  w_.test.stepRealSeconds(2.1);
  EXPECT_TRUE(menu_->activeSelf());
  EXPECT_TRUE(w_.advertsAsked().empty());
}

TEST_F(PauseScriptTest, AResumeBeforeThePanelIsNotOvertakenByIt) {
  pause_->pause();
  w_.test.stepRealSeconds(0.5);
  pause_->pause();
  // Long enough for the cancelled pause to have brought up its panel and its advert, had it still
  // been running.
  w_.test.stepRealSeconds(3.0);
  EXPECT_FALSE(menu_->activeSelf());
  EXPECT_EQ(w_.test.time().effectiveTimeScale(), 1.0f);
  EXPECT_EQ(overlay_->transform().localScale(), engine::Vector3::zero());
  EXPECT_TRUE(w_.advertsAsked().empty());
}

// Other code may write the time scale at any moment, so the pause is held apart from it and the
// effective speed stays 0. After the resume the last written value, 1, applies.
TEST_F(PauseScriptTest, TheGamesOwnSpeedWritesDuringThePauseDoNotLiftIt) {
  pause_->pause();
  w_.test.stepRealSeconds(2.1);
  // A pass or a shot sets the speed back to normal, a late dive slows it down: the pause holds.
  for (const float written : {1.0f, 0.1f, 1.0f}) {
    w_.test.time().setTimeScale(written);
    w_.test.step();
    EXPECT_EQ(w_.test.time().effectiveTimeScale(), 0.0f);
  }
  pause_->pause();
  EXPECT_EQ(w_.test.time().effectiveTimeScale(), 1.0f);
}

// Each press multiplies the speed by 5: 1 becomes 5, then 25, and the third stays at 25 where 125
// would follow. The factor is separate from the time scale, so writing 1 in between does not undo
// it.
TEST_F(PauseScriptTest, FastForwardCompoundsUpToItsCapUntilNormalSpeed) {
  const std::vector<float> expected = {5.0f, 25.0f, 25.0f};
  for (float speed : expected) {
    pause_->Increasetime();
    w_.test.time().setTimeScale(1.0f);  // the ball's step after a kick
    EXPECT_EQ(w_.test.time().effectiveTimeScale(), speed);
  }
  pause_->Normalime();
  EXPECT_EQ(w_.test.time().effectiveTimeScale(), 1.0f);
}

TEST_F(PauseScriptTest, HomeFromThePauseMenuAsksAnAdvertAndLoadsTheMainMenuAtFullSpeedAndVolume) {
  pause_->pause();
  w_.test.stepRealSeconds(2.1);
  pause_->loadScene("MainMenu");
  w_.test.step();
  EXPECT_EQ(w_.scenesLoaded(), std::vector<std::string>{"MainMenu"});
  EXPECT_EQ(w_.advertsAsked().back(), "interstitial:PauseScript");
  // A new pause button stands for the one in the next scene, which must not inherit the pause, the
  // stopped time or the silence.
  auto& fresh = w_.test.create("Pause button").addComponent<PauseScript>();
  w_.test.step();
  EXPECT_FALSE(fresh.paused);
  EXPECT_EQ(w_.test.time().effectiveTimeScale(), 1.0f);
  EXPECT_EQ(volume(), 1.0f);
}

TEST(Pauser, FreezesTheGameWhileItsPanelIsShown) {
  testing_support::ShellWorld w;
  engine::GameObject& panel = w.test.create("Panel");
  // The panel is inactive when the component is added, so the freeze comes from switching the
  // panel on and ends when it is switched off.
  panel.setActive(false);
  panel.addComponent<Pauser>();
  panel.setActive(true);
  EXPECT_EQ(w.test.time().effectiveTimeScale(), 0.0f);
  panel.setActive(false);
  EXPECT_EQ(w.test.time().effectiveTimeScale(), 1.0f);
}

}  // namespace
}  // namespace shell
