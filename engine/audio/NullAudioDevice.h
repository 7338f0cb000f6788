#pragma once

#include "engine/audio/AudioDevice.h"

namespace engine {

// The device of headless runs and of machines without sound: it plays nothing, but takes every block in
// time like a real one, so sources keep the same state and timing. Metered, it also measures what it
// was given, and the mixer mixes for it; unmetered, nothing listens and the mixer spares the work.
class NullAudioDevice final : public AudioDevice {
 public:
  enum class Metering { Off, On };

  explicit NullAudioDevice(AudioFormat format = {}, Metering metering = Metering::Off)
      : format_(format), metering_(metering) {}

  const AudioFormat& format() const override { return format_; }
  void submit(std::span<const float> samples) override;
  std::string_view name() const override { return "null"; }
  bool isListenedTo() const override { return metering_ == Metering::On; }

  // Frames taken since the device was made.
  long long framesReceived() const { return framesReceived_; }
  // The largest absolute sample of the last block; 0 unmetered.
  float lastPeak() const { return lastPeak_; }

 private:
  AudioFormat format_;
  Metering metering_;
  long long framesReceived_ = 0;
  float lastPeak_ = 0.0f;
};

}  // namespace engine
