#include "engine/platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/sdl/QuietAlsa.h"

namespace engine {

SdlAudioDevice::SdlAudioDevice(std::uint32_t id, AudioFormat format, std::string name)
    : id_(id), format_(format), name_(std::move(name)) {}

SdlAudioDevice::~SdlAudioDevice() {
  SDL_CloseAudioDevice(id_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(AudioFormat wanted) {
  // A machine without a sound card is told so by the one line below, not by ALSA's search.
  const QuietAlsa quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::info(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently");
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = wanted.sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = static_cast<Uint8>(wanted.channels);
  want.samples = 1024;
  SDL_AudioSpec have{};
  // No changes allowed: the mixer writes exactly the format it asked for.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id == 0) {
    log::info(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(id, 0);
  const char* driver = SDL_GetCurrentAudioDriver();
  return std::unique_ptr<SdlAudioDevice>(
      new SdlAudioDevice(id, wanted, std::string("sdl:") + (driver ? driver : "unknown")));
}

double SdlAudioDevice::queuedSeconds() const {
  const double bytesPerSecond = static_cast<double>(format_.sampleRate) * format_.channels * sizeof(float);
  return SDL_GetQueuedAudioSize(id_) / bytesPerSecond;
}

void SdlAudioDevice::submit(std::span<const float> samples) {
  if (!primed_) {
    // A lead of silence first, so the card never starves while the next frame is computed.
    const auto leadFrames = static_cast<std::size_t>(kLeadSeconds * format_.sampleRate);
    const std::vector<float> silence(leadFrames * static_cast<std::size_t>(format_.channels), 0.0f);
    SDL_QueueAudio(id_, silence.data(), static_cast<Uint32>(silence.size() * sizeof(float)));
    primed_ = true;
  }
  if (queuedSeconds() > kMostQueuedSeconds) return;
  SDL_QueueAudio(id_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

}  // namespace engine
