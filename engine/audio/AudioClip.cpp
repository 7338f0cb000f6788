/*
 * Builds clips through three factories that share one check and return null when it fails, which
 * lets the private constructors rely on a usable rate and channel count. Two of them hold their
 * samples from the start, while a deferred clip stores only its maker and its length. The first
 * call to samples() then runs makeSamples under a once flag, which is why that method is const and
 * fills a mutable field.
 */
#include "engine/audio/AudioClip.h"

#include <cassert>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 192000;

bool acceptable(const std::string& name, int sampleRate, int channels, std::size_t sampleCount) {
  if (sampleRate < kLowestRate || sampleRate > kHighestRate) {
    log::error("Audio clip '" + name + "': sample rate " + std::to_string(sampleRate) + " is out of range");
    return false;
  }
  if (channels != 1 && channels != 2) {
    log::error("Audio clip '" + name + "': " + std::to_string(channels) + " channels (1 or 2 are played)");
    return false;
  }
  // The channel count is 1 or 2 by now, so the remainder cannot divide by zero. Seven samples in
  // stereo leave one over and are refused.
  if (sampleCount % static_cast<std::size_t>(channels) != 0) {
    log::error("Audio clip '" + name + "': " + std::to_string(sampleCount) +
               " samples do not make whole frames");
    return false;
  }
  return true;
}

}  // namespace

// The frame count is taken before the vector is moved away; this depends on frameCount_ being
// declared ahead of samples_ in the class.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      frameCount_(samples.size() / static_cast<std::size_t>(channels)),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::size_t frameCount, SampleMaker make)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      frameCount_(frameCount),
      make_(std::move(make)) {}

void AudioClip::makeSamples() const {
  // If the maker throws, call_once does not count the call as done, and the next read tries again.
  samples_ = make_();
  const std::size_t wanted = frameCount_ * static_cast<std::size_t>(channels_);
  if (samples_.size() != wanted) {
    log::error("Audio clip '" + name_ + "': made " + std::to_string(samples_.size()) +
               " samples instead of " + std::to_string(wanted));
    // The length was promised before the samples existed, and readers index by it: 100 stereo
    // frames need exactly 200 values.
    samples_.resize(wanted, 0.0f);
  }
}

std::shared_ptr<AudioClip> AudioClip::fromFloat(std::string name, int sampleRate, int channels,
                                                std::vector<float> samples) {
  if (!acceptable(name, sampleRate, channels, samples.size())) return nullptr;
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), sampleRate, channels, std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::fromInt16(std::string name, int sampleRate, int channels,
                                                std::span<const std::int16_t> samples) {
  if (!acceptable(name, sampleRate, channels, samples.size())) return nullptr;
  std::vector<float> converted(samples.size());
  // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
  for (std::size_t i = 0; i < samples.size(); ++i) converted[i] = static_cast<float>(samples[i]) / 32768.0f;
  return std::shared_ptr<AudioClip>(
      new AudioClip(std::move(name), sampleRate, channels, std::move(converted)));
}

std::shared_ptr<AudioClip> AudioClip::deferred(std::string name, int sampleRate, int channels,
                                               std::size_t frameCount, SampleMaker make) {
  assert(make && "a deferred clip needs a maker");
  // The length is given in whole frames here, so 0 is passed to satisfy the sample count test.
  if (!acceptable(name, sampleRate, channels, 0)) return nullptr;
  return std::shared_ptr<AudioClip>(
      new AudioClip(std::move(name), sampleRate, channels, frameCount, std::move(make)));
}

}  // namespace engine
