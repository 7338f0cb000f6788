/*
 * Checks all four combinations of the music and effects switches, both as stored values and as
 * muting on real audio sources.
 */
#include "shell/SoundSettings.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "shell/PreferenceKeys.h"
#include "tests/shell/ShellWorld.h"

namespace shell {
namespace {

TEST(SoundSettings, MusicAndEffectsSwitchApartAndStayStored) {
  struct Case {
    bool music;
    bool effects;
  };
  for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    // Building the world empties the preference store, so it must come before the setters.
    testing_support::ShellWorld w;
    SoundSettings::setMusicOn(c.music);
    SoundSettings::setEffectsOn(c.effects);
    engine::GameObject& music = w.test.create("Music");
    // Only this source carries the music tag; the untagged kick must follow the effects switch.
    music.setTag(std::string(SoundSettings::kMusicTag));
    auto& tune = music.addComponent<engine::AudioSource>();
    auto& kick = w.test.create("Kick").addComponent<engine::AudioSource>();
    w.test.create("Switches").addComponent<SoundSettings>();
    w.test.step();
    EXPECT_EQ(tune.mute(), !c.music);
    EXPECT_EQ(kick.mute(), !c.effects);
    // The stored value means "off", so a switch that is on reads 0.
    EXPECT_EQ(w.prefs().getInt(PreferenceKeys::MusicOff), c.music ? 0 : 1);
    EXPECT_EQ(w.prefs().getInt(PreferenceKeys::EffectsOff), c.effects ? 0 : 1);
  }
}

}  // namespace
}  // namespace shell
