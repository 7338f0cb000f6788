#pragma once

namespace art {

// A second-order filter after the well-known audio cookbook formulas: low pass, high pass and band pass
// (0 dB at the centre), set by a corner or centre frequency and a quality factor.
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };

  Biquad(Kind kind, double frequency, double q, int sampleRate);

  // Filters the next sample.
  float process(float x) {
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
  }
  // Moves the frequency while keeping the filter's memory, for sweeps.
  void tune(double frequency);

 private:
  Kind kind_;
  double q_;
  int sampleRate_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

}  // namespace art
