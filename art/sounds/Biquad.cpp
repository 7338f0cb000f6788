/*
 * Works out the coefficients that process() applies, first from the constructor and again at each
 * tune(), which leaves z1_ and z2_ alone.
 */
#include "art/sounds/Biquad.h"

#include <algorithm>
#include <cmath>

namespace art {

Biquad::Biquad(Kind kind, double frequency, double q, int sampleRate)
    : kind_(kind), q_(q), sampleRate_(sampleRate) {
  tune(frequency);
}

void Biquad::tune(double frequency) {
  // Staying under half the rate keeps alpha above zero for a positive q.
  const double f = std::clamp(frequency, 10.0, 0.49 * sampleRate_);
  const double w = 2.0 * 3.14159265358979323846 * f / sampleRate_;
  const double cw = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * q_);
  const double a0 = 1.0 + alpha;
  double b0 = 0, b1 = 0, b2 = 0;
  switch (kind_) {
    case Kind::LowPass:
      b0 = (1.0 - cw) / 2.0;
      b1 = 1.0 - cw;
      b2 = b0;
      break;
    case Kind::HighPass:
      b0 = (1.0 + cw) / 2.0;
      b1 = -(1.0 + cw);
      b2 = b0;
      break;
    case Kind::BandPass:
      b0 = alpha;
      b1 = 0.0;
      b2 = -alpha;
      break;
  }
  // Dividing by a0 here spares process() a division per sample.
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2.0 * cw / a0;
  a2_ = (1.0 - alpha) / a0;
}

}  // namespace art
