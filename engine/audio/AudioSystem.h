#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class World;

// The runtime's audio: the master volume, the device, and the mix of every playing source, once a frame.
// It starts on the null device; the platform layer may hand it a real one.
class AudioSystem {
 public:
  // Starts on a null device and becomes the audio system of the run.
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The audio system of this run.
  static AudioSystem& current();
  static bool exists();

  // The gain applied to the whole mix, in [0, 1].
  float masterVolume() const { return masterVolume_; }
  void setMasterVolume(float volume);

  // Plays through `device` from now on; null goes back to a null device of the same format.
  void setDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice& device() { return *device_; }

  // Mixes the running sources of `world` over `realSeconds` of real time and hands the block to the device.
  void update(World& world, double realSeconds);
  // Frames mixed for the current device since it was set.
  long long framesMixed() const { return framesMixed_; }

 private:
  std::unique_ptr<AudioDevice> device_;
  std::vector<float> block_;
  float masterVolume_ = 1.0f;
  double elapsed_ = 0.0;
  long long framesMixed_ = 0;
};

}  // namespace engine
