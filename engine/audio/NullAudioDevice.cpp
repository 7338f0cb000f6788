/*
 * Counts the frames of every submitted block and, only when metering is on, scans it for its peak.
 */
#include "engine/audio/NullAudioDevice.h"

#include <cmath>

namespace engine {

void NullAudioDevice::submit(std::span<const float> samples) {
  framesReceived_ += static_cast<long long>(samples.size()) / format_.channels;
  lastPeak_ = 0.0f;
  if (metering_ == Metering::Off) return;
  for (float s : samples) lastPeak_ = std::fmax(lastPeak_, std::fabs(s));
}

}  // namespace engine
