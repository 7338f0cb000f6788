#pragma once

#include "engine/audio/AudioDevice.h"

namespace engine {

// The device of headless runs and of machines without sound: it plays nothing, but takes every block in
// time like a real one, so sources keep the same state and timing. It remembers what it was given.
class NullAudioDevice final : public AudioDevice {
 public:
  explicit NullAudioDevice(AudioFormat format = {}) : format_(format) {}

  const AudioFormat& format() const override { return format_; }
  void submit(std::span<const float> samples) override;
  std::string_view name() const override { return "null"; }

  // Frames taken since the device was made.
  long long framesReceived() const { return framesReceived_; }
  // The largest absolute sample of the last block.
  float lastPeak() const { return lastPeak_; }

 private:
  AudioFormat format_;
  long long framesReceived_ = 0;
  float lastPeak_ = 0.0f;
};

}  // namespace engine
