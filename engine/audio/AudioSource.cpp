/*
 * Keeps the playback state of a source and adds its sound to a buffer shared with others. The
 * control methods only start, move or drop voices; time passes for them in mix, which also removes
 * those that have ended. Each voice shares ownership of its clip and keeps a position in clip
 * frames, so a clip whose rate differs from the output is resampled by linear interpolation as it
 * is read.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Positions add up a fractional step per output frame; a hair short of the end counts as the end.
constexpr double kEndTolerance = 1e-6;

}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      mute_(other.mute_),
      spatialBlend_(other.spatialBlend_),
      playOnAwake_(other.playOnAwake_) {}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
  clip_ = std::move(clip);
  // One-shots hold their own clips and play on.
  main_ = {};
}

void AudioSource::play() {
  if (!isActiveAndEnabled()) {
    log::warning("Audio source on '" + gameObject().name() + "' cannot play while it is disabled");
    return;
  }
  if (!clip_) return;
  // The voice takes its own reference to the clip and replaces the old one, so calling play again
  // restarts from frame 0.
  main_ = {clip_, 0.0, 1.0f, loop_, true};
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!isActiveAndEnabled()) {
    log::warning("Audio source on '" + gameObject().name() + "' cannot play while it is disabled");
    return;
  }
  if (!clip) return;
  // A negative scale becomes 0, which plays silently to the end; there is no upper limit.
  oneShots_.push_back({std::move(clip), 0.0, std::max(0.0f, volumeScale), false, true});
}

void AudioSource::stop() {
  main_ = {};
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  return main_.playing || !oneShots_.empty();
}

double AudioSource::time() const {
  return main_.playing ? main_.position / main_.clip->sampleRate() : 0.0;
}

void AudioSource::setTime(double seconds) {
  if (!main_.playing) return;
  // The clamp allows the very end, where the next mix that moves the voice ends it, or wraps it
  // when looping.
  main_.position = std::clamp(seconds, 0.0, main_.clip->length()) * main_.clip->sampleRate();
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::setSpatialBlend(float blend) {
  spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::onEnable() {
  if (playOnAwake_) play();
}

void AudioSource::onDisable() {
  stop();
}

void AudioSource::mix(std::span<float> out, const AudioFormat& format, float gain) {
  // The loop flag is read live, so switching it off lets the current pass finish.
  main_.looping = loop_;
  const float sourceGain = mute_ ? 0.0f : gain * volume_;
  if (main_.playing && !mixVoice(main_, out, format, sourceGain)) main_ = {};
  // The predicate does the mixing as well as the test, so every shot must pass through it exactly
  // once per block.
  std::erase_if(oneShots_,
                [&](Voice& shot) { return !mixVoice(shot, out, format, sourceGain * shot.volumeScale); });
}

bool AudioSource::mixVoice(Voice& voice, std::span<float> out, const AudioFormat& format, float gain) {
  const AudioClip& clip = *voice.clip;
  const double length = static_cast<double>(clip.frameCount());
  // An empty clip ends at once, even when looping; the fmod by length and the frameCount() - 1
  // below rely on this.
  if (length == 0.0) return false;
  const double end = length - kEndTolerance;
  const std::size_t outFrames = out.size() / static_cast<std::size_t>(format.channels);
  // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz device moves 0.5 each time, so
  // each clip frame spans two output frames.
  const double step = static_cast<double>(clip.sampleRate()) / format.sampleRate;

  if (gain == 0.0f) {
    // Silent: only the position moves, so a muted voice ends exactly when an audible one would.
    voice.position += step * static_cast<double>(outFrames);
    if (voice.position < end) return true;
    if (!voice.looping) return false;
    // One block can cover several passes of a short loop, so the remainder is taken: position 250
    // in a clip of 100 frames becomes 50.
    voice.position = std::max(0.0, std::fmod(voice.position, length));
    return true;
  }

  const std::size_t last = clip.frameCount() - 1;
  // Read once: a deferred clip makes its samples here, on the first block anyone hears of it.
  const float* samples = clip.samples().data();
  const auto channels = static_cast<std::size_t>(clip.channels());
  auto sampleAt = [&](std::size_t frame, int channel) {
    return samples[frame * channels + static_cast<std::size_t>(channel)];
  };
  for (std::size_t i = 0; i < outFrames; ++i) {
    if (voice.position >= end) {
      if (!voice.looping) return false;
      // Within the tolerance the position can still be a hair below length, and the difference
      // slightly negative; it is held at 0 because it is converted to an unsigned index next.
      voice.position = std::max(0.0, voice.position - length);
    }
    const auto index = static_cast<std::size_t>(voice.position);
    const auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
    // The sample after the last one is the first again for a loop, silence otherwise.
    const bool wraps = index == last;
    auto at = [&](int channel) {
      const float a = sampleAt(index, channel);
      const float b = wraps ? (voice.looping ? sampleAt(0, channel) : 0.0f) : sampleAt(index + 1, channel);
      // Position 2.25 gives index 2 and fraction 0.25: three quarters of frame 2 plus one quarter
      // of frame 3.
      return a + (b - a) * fraction;
    };
    float* frame = out.data() + i * static_cast<std::size_t>(format.channels);
    if (clip.channels() == 1) {
      const float s = at(0) * gain;
      // Mono goes equally to every output channel, added to what other voices have already written
      // there.
      for (int c = 0; c < format.channels; ++c) frame[c] += s;
    } else if (format.channels == 2) {
      frame[0] += at(0) * gain;
      frame[1] += at(1) * gain;
    } else {
      // Stereo into a single channel is averaged, so two full-scale channels do not add up to
      // twice full scale.
      frame[0] += 0.5f * (at(0) + at(1)) * gain;
    }
    voice.position += step;
  }
  // Tested again after the last step, so a voice that runs out exactly at the block's end is
  // reported now and not one block later, matching the silent branch.
  if (voice.position < end) return true;
  if (!voice.looping) return false;
  voice.position = std::max(0.0, voice.position - length);
  return true;
}

}  // namespace engine
