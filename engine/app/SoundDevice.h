#pragma once

#include "engine/app/Options.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

// Gives a player at a window the sound card. Headless and offscreen runs (tests, screenshots,
// benchmarks) keep the null device, which keeps the same timing without sound; so does a machine
// with no usable sound card (opening it says so in the log).
void openSoundDevice(const Options& options, AudioSystem& audio);

}  // namespace engine
