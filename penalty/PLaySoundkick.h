#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"

namespace penalty {

// Plays the kick sound on its object's audio source when a kick clip's signal calls playAudio.
class PLaySoundkick final : public engine::Behaviour {
 public:
  static void reflect(engine::TypeBuilder<PLaySoundkick>& t);

  PLaySoundkick() = default;
  PLaySoundkick(const PLaySoundkick&) = default;

  std::shared_ptr<engine::AudioClip> kick;

  void playAudio();
};

}  // namespace penalty
