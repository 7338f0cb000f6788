#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

AudioSystem* currentSystem = nullptr;

}  // namespace

AudioSystem::AudioSystem() : device_(std::make_unique<NullAudioDevice>()) {
  assert(currentSystem == nullptr && "only one audio system at a time");
  currentSystem = this;
}

AudioSystem::~AudioSystem() {
  currentSystem = nullptr;
}

AudioSystem& AudioSystem::current() {
  assert(currentSystem && "no audio system exists");
  return *currentSystem;
}

bool AudioSystem::exists() {
  return currentSystem != nullptr;
}

void AudioSystem::setMasterVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::setDevice(std::unique_ptr<AudioDevice> device) {
  if (!device) device = std::make_unique<NullAudioDevice>(device_->format());
  log::info("Audio: playing through the " + std::string(device->name()) + " device");
  device_ = std::move(device);
  elapsed_ = 0.0;
  framesMixed_ = 0;
}

void AudioSystem::update(World& world, double realSeconds) {
  const AudioFormat& format = device_->format();
  elapsed_ += std::max(0.0, realSeconds);
  // Frames follow the running total of real time, so rounding never drifts the sound from the clock.
  const auto due = static_cast<long long>(std::floor(elapsed_ * format.sampleRate + 1e-6)) - framesMixed_;
  if (due <= 0) return;
  block_.assign(static_cast<std::size_t>(due) * static_cast<std::size_t>(format.channels), 0.0f);
  // Unheard, every voice is mixed as a muted one: it moves on and ends on time, and the block stays silent.
  const float gain = device_->isListenedTo() ? masterVolume_ : 0.0f;
  world.forEachRunning<AudioSource>([&](AudioSource& source) { source.mix(block_, format, gain); });
  if (gain > 0.0f) {
    for (float& s : block_) s = std::clamp(s, -1.0f, 1.0f);
  }
  device_->submit(block_);
  framesMixed_ += due;
}

}  // namespace engine
