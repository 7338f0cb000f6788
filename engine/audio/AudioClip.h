#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: interleaved float PCM in [-1, 1] at a sample rate, one or two channels.
class AudioClip {
 public:
  // A clip from float samples; null (logged) when the rate, the channel count or the sample count is bad.
  static std::shared_ptr<AudioClip> fromFloat(std::string name, int sampleRate, int channels,
                                              std::vector<float> samples);
  // A clip from 16-bit samples, scaled to [-1, 1); null (logged) on bad data as above.
  static std::shared_ptr<AudioClip> fromInt16(std::string name, int sampleRate, int channels,
                                              std::span<const std::int16_t> samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  // Samples per channel.
  std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
  // Seconds the clip lasts when played at its own rate.
  double length() const { return static_cast<double>(frameCount()) / sampleRate_; }
  const std::vector<float>& samples() const { return samples_; }
  // One sample of one channel; frame and channel must be in range.
  float sample(std::size_t frame, int channel) const {
    return samples_[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)];
  }

 private:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<float> samples_;
};

}  // namespace engine
