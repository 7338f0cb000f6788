/*
 * Holds mono samples in a buffer that the recipes build up by adding, scaling and fading in place.
 * Times in seconds become sample counts at the signal's own rate, so signals mixed together need
 * the same rate. Nothing limits the samples while mixing; clippedSamples() does so on a copy,
 * which toClip() passes on.
 */
#include "art/sounds/Signal.h"

#include <algorithm>
#include <cmath>

namespace art {

// A negative length gives an empty signal, and a part sample is cut: 0.65 s at 22050 is 14332.
Signal::Signal(int sampleRate, double seconds)
    : sampleRate_(sampleRate),
      samples_(static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate), 0.0f) {}

void Signal::mix(const Signal& other, double atSeconds, float gain) {
  const auto start = static_cast<long long>(std::llround(atSeconds * sampleRate_));
  for (std::size_t i = 0; i < other.size(); ++i) {
    const long long at = start + static_cast<long long>(i);
    // A negative start loses the head of `other` but still plays the rest.
    if (at < 0) continue;
    if (at >= static_cast<long long>(samples_.size())) break;
    samples_[static_cast<std::size_t>(at)] += other[i] * gain;
  }
}

void Signal::mixWrapped(const Signal& other, double atSeconds, float gain) {
  if (samples_.empty()) return;
  const auto n = static_cast<long long>(samples_.size());
  const auto start = static_cast<long long>(std::llround(atSeconds * sampleRate_));
  for (std::size_t i = 0; i < other.size(); ++i) {
    // The second % brings negatives into range: with n = 10, -3 gives 7.
    const long long at = ((start + static_cast<long long>(i)) % n + n) % n;
    samples_[static_cast<std::size_t>(at)] += other[i] * gain;
  }
}

void Signal::scale(float gain) {
  for (float& s : samples_) s *= gain;
}

void Signal::normalize(float peakWanted) {
  const float p = peak();
  // Silence would divide by zero.
  if (p > 0.0f) scale(peakWanted / p);
}

float Signal::peak() const {
  float p = 0.0f;
  for (float s : samples_) p = std::max(p, std::fabs(s));
  return p;
}

float Signal::rms() const {
  if (samples_.empty()) return 0.0f;
  double sum = 0.0;
  for (float s : samples_) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
}

void Signal::fadeIn(double seconds) {
  const auto n = std::min(samples_.size(), static_cast<std::size_t>(seconds * sampleRate_));
  for (std::size_t i = 0; i < n; ++i) samples_[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void Signal::fadeOut(double seconds) {
  const auto n = std::min(samples_.size(), static_cast<std::size_t>(seconds * sampleRate_));
  // The last sample gets i = 0 and so ends at exactly zero.
  for (std::size_t i = 0; i < n; ++i)
    samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void Signal::makeLoop(double seconds) {
  // At most half the samples fade, so the head and tail never overlap.
  const auto n = std::min(samples_.size() / 2, static_cast<std::size_t>(seconds * sampleRate_));
  const std::size_t keep = samples_.size() - n;
  for (std::size_t i = 0; i < n; ++i) {
    // Equal-power: the sum of two uncorrelated halves keeps its loudness through the seam.
    const double f = static_cast<double>(i) / static_cast<double>(n);
    const auto in = static_cast<float>(std::sin(f * 1.5707963267948966));
    const auto out = static_cast<float>(std::cos(f * 1.5707963267948966));
    // At i = 0 this is purely samples_[keep], which followed samples_[keep - 1], the new last
    // sample; that joins the ends.
    samples_[i] = samples_[i] * in + samples_[keep + i] * out;
  }
  samples_.resize(keep);
}

std::vector<float> Signal::clippedSamples() const {
  std::vector<float> clipped(samples_.size());
  for (std::size_t i = 0; i < samples_.size(); ++i) clipped[i] = std::clamp(samples_[i], -1.0f, 1.0f);
  return clipped;
}

std::shared_ptr<engine::AudioClip> Signal::toClip(std::string name) const {
  return engine::AudioClip::fromFloat(std::move(name), sampleRate_, 1, clippedSamples());
}

}  // namespace art
