#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace art {

// A mono sound being made: samples at a rate, with the mixing and shaping steps the sound recipes use.
class Signal {
 public:
  Signal(int sampleRate, double seconds);

  int sampleRate() const { return sampleRate_; }
  std::size_t size() const { return samples_.size(); }
  double seconds() const { return static_cast<double>(samples_.size()) / sampleRate_; }
  float& operator[](std::size_t i) { return samples_[i]; }
  float operator[](std::size_t i) const { return samples_[i]; }
  const std::vector<float>& samples() const { return samples_; }
  // The time of sample `i` in seconds.
  double timeOf(std::size_t i) const { return static_cast<double>(i) / sampleRate_; }

  // Adds `other` starting `atSeconds` in, times `gain`; what falls past the end is dropped.
  void mix(const Signal& other, double atSeconds, float gain = 1.0f);
  // As mix(), but what falls past the end comes round to the start: for loops whose tails must wrap.
  void mixWrapped(const Signal& other, double atSeconds, float gain = 1.0f);
  void scale(float gain);
  // Scales so the loudest sample is `peak`; silence stays silent.
  void normalize(float peak);
  float peak() const;
  float rms() const;
  void fadeIn(double seconds);
  void fadeOut(double seconds);
  // Makes the end flow into the start: the last `seconds` are cross-faded over the first and dropped.
  void makeLoop(double seconds);

  // The samples cut to [-1, 1], as a clip holds them.
  std::vector<float> clippedSamples() const;
  std::shared_ptr<engine::AudioClip> toClip(std::string name) const;

 private:
  int sampleRate_;
  std::vector<float> samples_;
};

}  // namespace art
