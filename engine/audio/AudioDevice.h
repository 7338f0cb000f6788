#pragma once

#include <span>
#include <string_view>

#include "engine/audio/AudioFormat.h"

namespace engine {

// Where the mixed sound goes: a sound card through the platform layer, or nowhere.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // The format the device plays; every block handed to submit() is in it.
  virtual const AudioFormat& format() const = 0;
  // Takes the next block of mixed, interleaved samples, in play order.
  virtual void submit(std::span<const float> samples) = 0;
  // A short name for the log ("null", "sdl:pulseaudio").
  virtual std::string_view name() const = 0;
  // False for a device whose samples nobody hears or reads: the mixer then only moves the voices on,
  // as it does for muted ones, and hands it silence.
  virtual bool isListenedTo() const { return true; }
};

}  // namespace engine
