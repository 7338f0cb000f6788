/*
 * Asks SDL for a device in the current device's format and installs it only if opening succeeds.
 */
#include "engine/app/SoundDevice.h"

#include "engine/platform/sdl/SdlAudioDevice.h"

namespace engine {

void openSoundDevice(const Options& options, AudioSystem& audio) {
  if (options.headless || options.offscreen) return;
  if (auto device = SdlAudioDevice::open(audio.device().format())) audio.setDevice(std::move(device));
}

}  // namespace engine
