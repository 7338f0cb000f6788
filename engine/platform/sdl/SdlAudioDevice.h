#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

// The sound card through SDL's audio queue: the game thread hands over each frame's mix and SDL plays
// it on its own thread. Latency is kept short by topping the queue up to a small lead and no further.
class SdlAudioDevice final : public AudioDevice {
 public:
  // Seconds of sound queued ahead of the card: enough to ride out an uneven frame, short enough to feel
  // immediate.
  static constexpr double kLeadSeconds = 0.06;
  // Blocks arriving while more than this is queued are dropped rather than let the delay grow.
  static constexpr double kMostQueuedSeconds = 0.25;

  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Opens the default output (SDL_AUDIODRIVER picks the driver); null, with one line in the log, when
  // no sound device can be opened, and the caller keeps its null device.
  static std::unique_ptr<SdlAudioDevice> open(AudioFormat wanted = {});

  const AudioFormat& format() const override { return format_; }
  void submit(std::span<const float> samples) override;
  std::string_view name() const override { return name_; }
  // Seconds of sound waiting in SDL's queue.
  double queuedSeconds() const;

 private:
  SdlAudioDevice(std::uint32_t id, AudioFormat format, std::string name);

  std::uint32_t id_;
  AudioFormat format_;
  std::string name_;
  bool primed_ = false;
};

}  // namespace engine
