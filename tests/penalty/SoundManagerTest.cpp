/*
 * Checks how SoundManager plays effects and background loops, and how its two switches mute them.
 * Each sound used gets a player object of its own, kept in soundSFX or soundBG under its
 * SOUND_NAME, and the tests look players up there to read their AudioSource. Turning a switch off
 * mutes a player but does not stop it, so the tests check isPlaying() and mute() separately.
 * SimpleSoundLogic sits on the same object and turns shot events into effects.
 */
#include "penalty/SoundManager.h"

#include <gtest/gtest.h>

#include "art/GeneratedResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "penalty/Area.h"
#include "penalty/GoalDetermine.h"
#include "penalty/GoalKeeper.h"
#include "penalty/SimpleSoundLogic.h"
#include "shell/SoundSettings.h"
#include "tests/support/TestWorld.h"

namespace penalty_test {
namespace {

using penalty::SOUND_NAME;
using penalty::SoundManager;

// A scene with the sound manager and its cues, the switches starting from the stored settings.
struct Sounds {
  // The stored settings are wiped and written before the manager is added, because it takes its
  // switches from them. The store is global, so the destructor wipes it again.
  explicit Sounds(bool music = true, bool effects = true) {
    art::registerGeneratedResources();
    engine::PreferenceStore::global().deleteAll();
    shell::SoundSettings::setMusicOn(music);
    shell::SoundSettings::setEffectsOn(effects);
    engine::GameObject& object = test.create("SoundManager");
    manager = &object.addComponent<SoundManager>();
    object.addComponent<penalty::SimpleSoundLogic>();
    test.step();
  }
  ~Sounds() { engine::PreferenceStore::global().deleteAll(); }

  // Gives null both when the sound was never asked for and when its entry no longer refers to an
  // object, so callers assert the result before using it.
  engine::AudioSource* player(const std::map<SOUND_NAME, engine::Ref<engine::GameObject>>& table,
                              SOUND_NAME type) {
    auto found = table.find(type);
    if (found == table.end() || !found->second) return nullptr;
    return found->second->getComponent<engine::AudioSource>();
  }
  engine::AudioSource* effect(SOUND_NAME type) { return player(manager->soundSFX, type); }
  engine::AudioSource* loop(SOUND_NAME type) { return player(manager->soundBG, type); }

  testing_support::TestWorld test;
  SoundManager* manager = nullptr;
};

// With effects off the sound is still started, only muted, which is why turning the switch on
// makes the same playing source audible.
TEST(SoundManagerTest, AnEffectPlaysOnItsOwnPlayerAndMutedWhileEffectsAreOff) {
  Sounds s(true, false);
  EXPECT_FALSE(s.manager->IsSFXOn());
  EXPECT_TRUE(s.manager->IsBGMusicOn());
  engine::GameObject* player = s.manager->playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
  ASSERT_TRUE(player);
  EXPECT_EQ(player->name(), "Ball_Hit_Bar");
  EXPECT_EQ(player->transform().parent(), &s.manager->transform());
  engine::AudioSource* source = s.effect(SOUND_NAME::Ball_Hit_Bar);
  ASSERT_TRUE(source);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(source->mute());
  EXPECT_EQ(source->clip()->name(), "Sound/ball_hit_bar");

  // The same effect again uses the same player; switched on, it is heard.
  s.manager->setIsSFXOn(true);
  EXPECT_EQ(s.manager->playSoundSFX(SOUND_NAME::Ball_Hit_Bar), player);
  EXPECT_FALSE(source->mute());

  // A player removed from the scene is made again.
  s.test.world().destroy(*player);
  // From here the earlier player and source pointers are dead, so the checks below look the source
  // up again through effect().
  s.test.step();
  engine::GameObject* again = s.manager->playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
  ASSERT_TRUE(again);
  EXPECT_TRUE(s.effect(SOUND_NAME::Ball_Hit_Bar)->isPlaying());
}

TEST(SoundManagerTest, TheBackgroundLoopGoesOnWhenAskedForAgainAndGivesWayToAnother) {
  Sounds s;
  s.manager->playSoundBackGround(SOUND_NAME::BG_Crowd);
  engine::AudioSource* crowd = s.loop(SOUND_NAME::BG_Crowd);
  ASSERT_TRUE(crowd);
  EXPECT_TRUE(crowd->loop());
  // The loop runs for half a second so that a restart would show: asking for the same sound again
  // must not take its time back below playedFor. The 0.3 leaves some slack in the timing.
  s.test.stepRealSeconds(0.5);
  const double playedFor = crowd->time();
  EXPECT_GT(playedFor, 0.3);
  s.manager->playSoundBackGround(SOUND_NAME::BG_Crowd);
  EXPECT_GE(crowd->time(), playedFor);
  EXPECT_EQ(s.manager->soundBG.size(), 1u);

  s.manager->playSoundBackGround(SOUND_NAME::BG_Menu1);
  // The crowd's player is stopped but kept, so its pointer can still be read after the change of
  // loop.
  EXPECT_FALSE(crowd->isPlaying());
  EXPECT_TRUE(s.loop(SOUND_NAME::BG_Menu1)->isPlaying());
  EXPECT_EQ(s.manager->currentThemeSound, SOUND_NAME::BG_Menu1);

  s.manager->setIsBGMusicOn(false);
  EXPECT_TRUE(s.loop(SOUND_NAME::BG_Menu1)->mute());
  EXPECT_TRUE(s.loop(SOUND_NAME::BG_Menu1)->isPlaying());
}

// Music starts off and effects on. With unequal switches, a resume that simply turned both on
// would be caught: effects must return and music must stay off.
TEST(SoundManagerTest, AMinimisedWindowMutesBothAndBringsBackTheSwitchesAsTheyWere) {
  Sounds s(false, true);
  s.manager->playSoundBackGround(SOUND_NAME::BG_Crowd);
  s.manager->playSoundSFX(SOUND_NAME::Whistle);
  s.test.world().sendAppPause(true);
  EXPECT_FALSE(s.manager->IsSFXOn());
  EXPECT_FALSE(s.manager->IsBGMusicOn());
  EXPECT_TRUE(s.effect(SOUND_NAME::Whistle)->mute());
  s.test.world().sendAppPause(false);
  EXPECT_TRUE(s.manager->IsSFXOn());
  EXPECT_FALSE(s.manager->IsBGMusicOn());
  EXPECT_FALSE(s.effect(SOUND_NAME::Whistle)->mute());
  EXPECT_TRUE(s.loop(SOUND_NAME::BG_Crowd)->mute());
  // The stored settings are the player's, untouched by the mute.
  EXPECT_TRUE(shell::SoundSettings::effectsOn());
  EXPECT_FALSE(shell::SoundSettings::musicOn());
}

// A miss gives Crowd_Out. A goal gives the extra sound for Top and CornerRight, and the plain one
// for Normal and also for None, so a goal with no area still has a sound.
TEST(SoundManagerTest, TheCuesOfAShotPlayTheirSounds) {
  struct Case {
    bool goal;
    penalty::Area area;
    SOUND_NAME expected;
  };
  const Case cases[] = {{false, penalty::Area::None, SOUND_NAME::Crowd_Out},
                        {true, penalty::Area::Normal, SOUND_NAME::Ball_Hit_Goal},
                        {true, penalty::Area::None, SOUND_NAME::Ball_Hit_Goal},
                        {true, penalty::Area::Top, SOUND_NAME::Ball_Hit_Goal_Extra},
                        {true, penalty::Area::CornerRight, SOUND_NAME::Ball_Hit_Goal_Extra}};
  for (const Case& c : cases) {
    // A fresh manager for each case starts with an empty soundSFX, so a size of 1 afterwards
    // proves that the cue played one effect and no other.
    Sounds s;
    penalty::GoalDetermine::EventFinishShoot.raise(c.goal, c.area);
    ASSERT_TRUE(s.effect(c.expected)) << static_cast<int>(c.area);
    EXPECT_TRUE(s.effect(c.expected)->isPlaying());
    EXPECT_EQ(s.manager->soundSFX.size(), 1u);
  }
  Sounds s;
  penalty::GoalKeeper::EventBallHitGK.raise();
  ASSERT_TRUE(s.effect(SOUND_NAME::GoalKeeper_Catch));
}

}  // namespace
}  // namespace penalty_test
