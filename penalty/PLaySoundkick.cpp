/*
 * Exposes playAudio by name through reflection and plays the clip as a one-shot; without an audio
 * source or a clip it stays silent.
 */
#include "penalty/PLaySoundkick.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace penalty {

void PLaySoundkick::reflect(engine::TypeBuilder<PLaySoundkick>& t) {
  t.base<engine::Behaviour>().operation("playAudio", &PLaySoundkick::playAudio);
}

void PLaySoundkick::playAudio() {
  if (auto* source = getComponent<engine::AudioSource>(); source && kick) source->playOneShot(kick);
}

}  // namespace penalty
