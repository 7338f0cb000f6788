#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace shell {

// The music and sound-effect switches of the settings, stored for every later run, and kept on every
// sound of the scene it is in: the sources tagged kMusicTag are music, every other one is an effect.
class SoundSettings final : public engine::Behaviour {
 public:
  static constexpr std::string_view kMusicTag = "Music";

  static bool musicOn();
  static bool effectsOn();
  static void setMusicOn(bool on);
  static void setEffectsOn(bool on);

  void onLateFrame() override;
};

}  // namespace shell
