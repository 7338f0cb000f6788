/*
 * Keeps both switches in the preference store and applies them by setting the mute of each audio
 * source in the world on every late frame. Neither switch is cached, so a change, or a source
 * added later, is picked up by the next pass.
 */
#include "shell/SoundSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "shell/PreferenceKeys.h"

namespace shell {

bool SoundSettings::musicOn() {
  // The store records "off", so a missing key, which reads as 0, leaves the music on.
  return engine::PreferenceStore::global().getInt(PreferenceKeys::MusicOff) == 0;
}

bool SoundSettings::effectsOn() {
  return engine::PreferenceStore::global().getInt(PreferenceKeys::EffectsOff) == 0;
}

void SoundSettings::setMusicOn(bool on) {
  engine::PreferenceStore::global().setInt(PreferenceKeys::MusicOff, on ? 0 : 1);
}

void SoundSettings::setEffectsOn(bool on) {
  engine::PreferenceStore::global().setInt(PreferenceKeys::EffectsOff, on ? 0 : 1);
}

void SoundSettings::onLateFrame() {
  const bool music = musicOn();
  const bool effects = effectsOn();
  for (engine::AudioSource* source : gameObject().world().behavioursOfType<engine::AudioSource>()) {
    const bool isMusic = source->gameObject().tag() == kMusicTag;
    source->setMute(isMusic ? !music : !effects);
  }
}

}  // namespace shell
