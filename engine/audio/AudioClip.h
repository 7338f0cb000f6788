#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: interleaved float PCM in [-1, 1] at a sample rate, one or two channels.
// A deferred clip knows its length at once and makes its samples the first time they are read, so a
// run that never hears a sound (a headless one) never pays for making it.
class AudioClip {
 public:
  // Makes the samples of a deferred clip: `frameCount` frames of interleaved channels.
  using SampleMaker = std::function<std::vector<float>()>;

  // A clip from float samples; null (logged) when the rate, the channel count or the sample count is bad.
  static std::shared_ptr<AudioClip> fromFloat(std::string name, int sampleRate, int channels,
                                              std::vector<float> samples);
  // A clip from 16-bit samples, scaled to [-1, 1); null (logged) on bad data as above.
  static std::shared_ptr<AudioClip> fromInt16(std::string name, int sampleRate, int channels,
                                              std::span<const std::int16_t> samples);
  // A clip of `frameCount` frames whose samples `make` produces on first read; a maker that returns
  // another count is logged and its result cut or padded with silence to the stated length.
  static std::shared_ptr<AudioClip> deferred(std::string name, int sampleRate, int channels,
                                             std::size_t frameCount, SampleMaker make);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  // Samples per channel.
  std::size_t frameCount() const { return frameCount_; }
  // Seconds the clip lasts when played at its own rate.
  double length() const { return static_cast<double>(frameCount()) / sampleRate_; }
  // The samples, made first if the clip is deferred and nothing has read them yet.
  const std::vector<float>& samples() const {
    if (make_) std::call_once(made_, [this] { makeSamples(); });
    return samples_;
  }
  // One sample of one channel; frame and channel must be in range.
  float sample(std::size_t frame, int channel) const {
    return samples()[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)];
  }

 private:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
  AudioClip(std::string name, int sampleRate, int channels, std::size_t frameCount, SampleMaker make);

  void makeSamples() const;

  std::string name_;
  int sampleRate_;
  int channels_;
  std::size_t frameCount_;
  mutable std::vector<float> samples_;
  SampleMaker make_;
  mutable std::once_flag made_;
};

}  // namespace engine
