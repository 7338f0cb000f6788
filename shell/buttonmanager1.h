#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace shell {

// The menus' general buttons: open a page, load a named scene for a new competition, a click sound.
class buttonmanager1 final : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  // The click sound.
  std::shared_ptr<engine::AudioClip> impact;

  // Starts every menu at normal speed and full volume.
  void onStart() override;
  void openurl(const std::string& address);
  // A new competition starts from its first stage.
  void loadscene(const std::string& name);
  void playaudio1();
};

}  // namespace shell
