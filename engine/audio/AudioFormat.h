#pragma once

namespace engine {

// The shape of the PCM a device plays: frames per second and interleaved channels (1 or 2).
struct AudioFormat {
  int sampleRate = 44100;
  int channels = 2;

  constexpr bool operator==(const AudioFormat&) const = default;
};

}  // namespace engine
