/*
 * Fills one Signal per call, sample by sample at kRate, and returns it by value. Tones come from
 * accumulated phases, hiss from a Noise built from the caller's seed, and filters and envelopes
 * shape both. Oscillators, filters and phases are locals that carry state from one sample to the
 * next, so samples have to be made in order. Within a call the draws from one Noise are shared, so
 * an added or moved draw changes the sound after it. The drums and the applause are layered by
 * mixing short hits into a longer signal.
 */
#include "art/sounds/Voices.h"

#include <algorithm>
#include <cmath>

#include "art/sounds/Noise.h"
#include "art/sounds/Sine.h"

namespace art::voices {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// A band-limited sawtooth step: the jump at each wrap is smoothed (polyBLEP) so high notes do not alias.
float saw(double& phase, double increment) {
  // Phase counts cycles in 0..1 and is wrapped by a single subtraction, so the increment
  // (frequency over sample rate) must stay below 1.
  phase += increment;
  if (phase >= 1.0) phase -= 1.0;
  double value = 2.0 * phase - 1.0;
  // The corrections on both sides of the wrap bring the value to 0 at the jump and fade out one
  // increment away from it. With increment 0.1 and phase 0.95, the raw 0.9 has t = -0.5 and loses
  // 0.25, giving 0.65.
  if (phase < increment) {
    const double t = phase / increment;
    value -= t + t - t * t - 1.0;
  } else if (phase > 1.0 - increment) {
    const double t = (phase - 1.0) / increment;
    value -= t * t + t + t + 1.0;
  }
  return static_cast<float>(value);
}

// A random level that wanders between `lo` and `hi`, taking a new aim `rate` times a second.
class Wander {
 public:
  // Keeps a reference to the noise, which must outlive it, and takes one draw from it here. The
  // rate becomes a period in samples: 6 a second is 3675 samples.
  Wander(Noise& noise, double rate, float lo, float hi)
      : noise_(noise),
        period_(static_cast<int>(kRate / rate)),
        lo_(lo),
        hi_(hi),
        value_(noise.between(lo, hi)),
        aim_(value_) {}
  float next() {
    // Value and aim start equal, so the level holds still until the first full period has been
    // counted.
    if (++count_ >= period_) {
      count_ = 0;
      aim_ = noise_.between(lo_, hi_);
    }
    // About a fifth of a period to get most of the way: smooth, but still moving like speech.
    value_ += (aim_ - value_) * (5.0f / static_cast<float>(period_));
    return value_;
  }

 private:
  Noise& noise_;
  int period_;
  float lo_, hi_;
  // Members initialise in declaration order and aim_ copies value_, so value_ must stay declared
  // first.
  float value_, aim_;
  int count_ = 0;
};

}  // namespace

// Twelve notes double the frequency: 57 gives 220 Hz, 81 gives 880 Hz.
double noteHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// The two parts meet at 1 when t equals the attack. The fall never quite reaches zero: with a
// decay of 0.16 s it is still about 0.37 that long after the peak. Sustained notes therefore add
// their own end fade.
float strike(double t, double attack, double decay) {
  if (t < attack) return static_cast<float>(t / attack);
  return static_cast<float>(std::exp(-(t - attack) / decay));
}

Signal thump(double seconds, double fromHz, double toHz, double glide, double decay) {
  Signal s(kRate, seconds);
  SineOscillator tone;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = s.timeOf(i);
    // The distance to toHz shrinks by e every `glide` seconds: from 140 to 46 Hz with a glide of
    // 0.035 s, the pitch is about 81 Hz after 0.035 s.
    const double hz = toHz + (fromHz - toHz) * std::exp(-t / glide);
    s[i] = tone.next(hz / kRate) * strike(t, 0.001, decay);
  }
  return s;
}

// The envelope is applied after the filter, so the filter's own ringing dies away with the hit.
Signal noiseHit(double seconds, Biquad::Kind kind, double hz, double q, double attack, double decay,
                std::uint32_t seed) {
  Signal s(kRate, seconds);
  Noise noise(seed);
  Biquad filter(kind, hz, q, kRate);
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = filter.process(noise.next()) * strike(s.timeOf(i), attack, decay);
  return s;
}

// The three lists are read by the same index, so decays and levels need at least as many entries
// as partials.
Signal ring(double seconds, const std::vector<double>& partials, const std::vector<double>& decays,
            const std::vector<float>& levels) {
  Signal s(kRate, seconds);
  for (std::size_t p = 0; p < partials.size(); ++p) {
    for (int twin = 0; twin < 2; ++twin) {
      // Two modes a hair apart beat slowly, as a real tube's do.
      const double hz = partials[p] * (twin == 0 ? 1.0 : 1.0035);
      SineOscillator mode;
      for (std::size_t i = 0; i < s.size(); ++i) {
        // Each twin carries half the level, so together they peak near levels[p]. A 1000 Hz
        // partial gets a twin at 1003.5 Hz, and the pair beats 3.5 times a second.
        s[i] += 0.5f * levels[p] * mode.next(hz / kRate) * strike(s.timeOf(i), 0.0005, decays[p]);
      }
    }
  }
  return s;
}

Signal peaWhistle(double seconds, double pitchHz, std::uint32_t seed) {
  Signal s(kRate, seconds);
  Noise noise(seed);
  Biquad breath(Biquad::Kind::BandPass, pitchHz, 4.0, kRate);
  double cycles = 0.0;
  SineOscillator pea;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = s.timeOf(i);
    // The pea rattles near 40 times a second, never quite evenly.
    const double rattle = pea.next((38.0 + 6.0 * noise.next()) / kRate);
    // The blast starts 4% flat and closes in on its pitch with a time constant of 0.03 s: 3000 Hz
    // begins at 2880 Hz.
    const double onset = 1.0 - 0.04 * std::exp(-t / 0.03);
    cycles += pitchHz * onset * (1.0 + 0.035 * rattle) / kRate;
    // Dropping whole cycles keeps the phase small, and does not disturb the overtones because they
    // run at whole multiples of it.
    cycles -= std::floor(cycles);
    const double tone =
        sineOfCycles(cycles) + 0.18 * sineOfCycles(2.0 * cycles) + 0.05 * sineOfCycles(3.0 * cycles);
    // The same rattle moves pitch and loudness together; over -1..1 it swings the level between
    // 0.24 and 1.
    const double trill = 0.62 + 0.38 * rattle;
    // The smallest term wins: a rise over 15 ms, full level, then a fall over the last 50 ms. A
    // blast shorter than 65 ms never reaches full level.
    const double envelope = std::min({1.0, t / 0.015, (seconds - t) / 0.05});
    s[i] = static_cast<float>(envelope * (0.8 * trill * tone + 0.9 * breath.process(noise.next())));
  }
  return s;
}

Signal fanWhistle(double seconds, double fromHz, double toHz, std::uint32_t seed) {
  Signal s(kRate, seconds);
  Noise noise(seed);
  // Drawn once per call, so one whistle keeps the same vibrato speed throughout.
  const double vibrato = noise.between(4.0f, 7.0f);
  SineOscillator wobble;
  SineOscillator tone;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = s.timeOf(i);
    const double f = t / seconds;
    // The glide eases in and out. A quarter of the way through, the cubic gives 0.156, so 1000 to
    // 2000 Hz stands at about 1156 Hz before the 1% vibrato.
    const double hz =
        (fromHz + (toHz - fromHz) * f * f * (3.0 - 2.0 * f)) * (1.0 + 0.01 * wobble.next(vibrato / kRate));
    const double envelope = std::min({1.0, t / 0.03, (seconds - t) / 0.06});
    s[i] = static_cast<float>(envelope * (tone.next(hz / kRate) + 0.04 * noise.next()));
  }
  return s;
}

Signal crowd(double seconds, std::uint32_t seed, double brightness) {
  Signal s(kRate, seconds);
  Noise noise(seed);
  constexpr int kVoices = 16;
  std::vector<Biquad> bands;
  std::vector<Wander> babble;
  for (int v = 0; v < kVoices; ++v) {
    bands.emplace_back(Biquad::Kind::BandPass, noise.between(280.0f, 1700.0f) * brightness,
                       noise.between(1.5f, 4.0f), kRate);
    babble.emplace_back(noise, noise.between(2.5f, 6.0f), 0.05f, 1.0f);
  }
  Biquad bedLow(Biquad::Kind::LowPass, 2200.0 * brightness, 0.7, kRate);
  Biquad bedHigh(Biquad::Kind::HighPass, 160.0, 0.7, kRate);
  // At 0.35 aims a second a new swell level is chosen about every 2.9 seconds, far slower than the
  // babble of the single voices.
  Wander swell(noise, 0.35, 0.6f, 1.0f);
  for (std::size_t i = 0; i < s.size(); ++i) {
    float voices = 0.0f;
    // Each band gets its own noise sample and its own wander, so the voices move independently;
    // one shared sample would tie them together.
    for (int v = 0; v < kVoices; ++v) voices += bands[v].process(noise.next()) * babble[v].next();
    const float bed = bedHigh.process(bedLow.process(noise.next()));
    s[i] = swell.next() * (0.55f * voices + 0.35f * bed);
  }
  return s;
}

Signal shout(double seconds, std::uint32_t seed, double fromScale, double toScale, double formantA,
             double formantB) {
  Signal s(kRate, seconds);
  Noise noise(seed);
  constexpr int kVoices = 12;
  std::vector<double> pitches;
  std::vector<double> phases(kVoices, 0.0);
  std::vector<SineOscillator> wobbles;
  for (int v = 0; v < kVoices; ++v) {
    wobbles.emplace_back(static_cast<double>(v) / kTwoPi);
    // Odd voices take the lower range and even ones the higher, six of each.
    pitches.push_back(v % 2 ? noise.between(170.0f, 260.0f) : noise.between(260.0f, 420.0f));
    // Maps -1..1 onto a phase of 0..1, so the sawtooth jumps of the voices do not all line up at
    // the start.
    phases[static_cast<std::size_t>(v)] = 0.5 + 0.5 * noise.next();
  }
  Biquad a(Biquad::Kind::BandPass, formantA, 3.0, kRate);
  Biquad b(Biquad::Kind::BandPass, formantB, 4.0, kRate);
  Biquad air(Biquad::Kind::BandPass, 1.4 * formantB, 1.0, kRate);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double f = s.timeOf(i) / seconds;
    const double scaleNow = fromScale + (toScale - fromScale) * f;
    float sum = 0.0f;
    for (int v = 0; v < kVoices; ++v) {
      // The wobble rates are spread from 3 Hz for voice 0 to 7.07 Hz for voice 11, which keeps the
      // voices drifting against each other.
      const double wobble = 1.0 + 0.02 * wobbles[static_cast<std::size_t>(v)].next((3.0 + v * 0.37) / kRate);
      sum += saw(phases[static_cast<std::size_t>(v)],
                 pitches[static_cast<std::size_t>(v)] * scaleNow * wobble / kRate);
    }
    const float hoarse = noise.next();
    // Both formant filters hear the same summed voices side by side; the hoarse noise passes only
    // through the air band above them.
    s[i] = a.process(sum) + 0.7f * b.process(sum) + 0.5f * air.process(hoarse * 4.0f);
  }
  return s;
}

Signal applause(double seconds, std::uint32_t seed, double perSecond) {
  Signal s(kRate, seconds);
  Noise noise(seed);
  // The fraction is cut off, so 0.05 seconds at 10 claps a second gives no claps and a silent
  // signal.
  const int claps = static_cast<int>(seconds * perSecond);
  for (int c = 0; c < claps; ++c) {
    const double at = noise.between(0.0f, static_cast<float>(seconds));
    // The clap number is added to the scaled seed so that claps differ from each other, and calls
    // with neighbouring seeds start 7919 apart. Overflow just wraps, as the arithmetic is
    // unsigned.
    Signal one = noiseHit(0.06, Biquad::Kind::BandPass, noise.between(900.0f, 2600.0f), 1.6, 0.0008, 0.011,
                          seed * 7919u + static_cast<std::uint32_t>(c));
    s.mix(one, at, noise.between(0.3f, 1.0f));
  }
  return s;
}

Signal electricPiano(double hz, double seconds, float velocity) {
  Signal s(kRate, seconds);
  double cycles = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i, cycles += hz / kRate) {
    const double t = s.timeOf(i);
    // Velocity sets brightness as well as loudness: the index starts at 2.15 for velocity 1 and
    // 1.35 for 0.5, and both settle towards 0.15.
    const double index = (0.4 + 1.6 * velocity) * std::exp(-t / 0.22) + 0.15;
    const double modulator = sineOfCycles(cycles);
    // The index is in radians while the sine takes cycles, hence the division by kTwoPi.
    const double tone = sineOfCycles(cycles + index * modulator / kTwoPi) + 0.1 * sineOfCycles(2.0 * cycles);
    s[i] = velocity * static_cast<float>(tone) * strike(t, 0.003, 0.9) *
           std::min(1.0f, static_cast<float>((seconds - t) / 0.05));
  }
  return s;
}

Signal pad(double hz, double seconds) {
  Signal s(kRate, seconds);
  Biquad soften(Biquad::Kind::LowPass, 1300.0, 0.7, kRate);
  double phases[3] = {0.0, 0.33, 0.66};
  // At 220 Hz the outer two saws lie about 0.9 Hz above and below the middle one, giving a slow
  // shimmer.
  const double detune[3] = {1.0, 1.0042, 0.9958};
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = s.timeOf(i);
    float sum = 0.0f;
    for (int k = 0; k < 3; ++k) sum += saw(phases[k], hz * detune[k] / kRate);
    // Notes shorter than 0.75 s never reach full level: one of 0.375 s peaks at a half.
    const double envelope = std::min({1.0, t / 0.35, (seconds - t) / 0.4});
    s[i] = static_cast<float>(envelope) * soften.process(sum / 3.0f);
  }
  return s;
}

Signal bass(double hz, double seconds) {
  Signal s(kRate, seconds);
  double cycles = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i, cycles += hz / kRate) {
    const double t = s.timeOf(i);
    const double tone =
        sineOfCycles(cycles) + 0.35 * sineOfCycles(2.0 * cycles) + 0.1 * sineOfCycles(3.0 * cycles);
    // After half a second the strike envelope is still near 0.24, so without this 20 ms fade the
    // note would end in a click.
    const double end = std::min(1.0, (seconds - t) / 0.02);
    s[i] = static_cast<float>(tone * end) * strike(t, 0.004, 0.35);
  }
  return s;
}

Signal pluck(double hz, double seconds) {
  Signal s(kRate, seconds);
  Biquad tone(Biquad::Kind::LowPass, 3500.0, 0.9, kRate);
  double phase = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = s.timeOf(i);
    // This replaces the constructor's cutoff before the first sample is filtered. The cutoff falls
    // from 4100 Hz towards 600 Hz, passing about 1890 Hz at 0.08 s.
    tone.tune(600.0 + 3500.0 * std::exp(-t / 0.08));
    const float square = saw(phase, hz / kRate) > 0.0f ? 0.6f : -0.6f;
    const double end = std::min(1.0, (seconds - t) / 0.02);
    s[i] = static_cast<float>(end) * tone.process(square) * strike(t, 0.002, 0.18);
  }
  return s;
}

Signal bell(double hz, double seconds) {
  Signal s(kRate, seconds);
  double cycles = 0.0;
  // Cycles are left unwrapped on purpose of the 3.5 ratio below: dropping one whole cycle would
  // shift the modulator by half a cycle and make a jump.
  for (std::size_t i = 0; i < s.size(); ++i, cycles += hz / kRate) {
    const double t = s.timeOf(i);
    // The overtones made by the modulation fade faster than the note itself, so the tail turns
    // into a nearly plain sine.
    const double index = 2.2 * std::exp(-t / 0.3);
    s[i] = sineOfCycles(cycles + index * sineOfCycles(3.5 * cycles) / kTwoPi) * strike(t, 0.001, 0.7);
  }
  return s;
}

Signal brass(double hz, double seconds) {
  Signal s(kRate, seconds);
  Biquad tone(Biquad::Kind::LowPass, 800.0, 1.2, kRate);
  double phase = 0.0;
  SineOscillator wobble;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = s.timeOf(i);
    const double swell = std::min({1.0, t / 0.04, (seconds - t) / 0.12});
    // The swell opens the filter along with the level: 700 Hz at the start, about 3160 Hz when the
    // 0.04 s rise ends, then settling near 2520 Hz.
    tone.tune(700.0 + 2600.0 * swell * (0.7 + 0.3 * std::exp(-t / 0.2)));
    // The vibrato grows in over the first 0.3 s, so the attack stays steady in pitch.
    const double vibrato = 1.0 + 0.004 * wobble.next(5.5 / kRate) * std::min(1.0, t / 0.3);
    s[i] = static_cast<float>(swell) * tone.process(saw(phase, hz * vibrato / kRate));
  }
  return s;
}

Signal kickDrum() {
  Signal s = thump(0.4, 140.0, 46.0, 0.035, 0.16);
  // A 20 ms burst of high noise adds the click of the beater; its fixed seed makes every kick the
  // same.
  s.mix(noiseHit(0.02, Biquad::Kind::HighPass, 3000.0, 0.7, 0.0003, 0.003, 17), 0.0, 0.25f);
  return s;
}

Signal snare(std::uint32_t seed) {
  Signal s = thump(0.25, 240.0, 180.0, 0.02, 0.05);
  // Scaling comes before the mixes so that only the drum body is halved, not the noise layers.
  s.scale(0.5f);
  s.mix(noiseHit(0.25, Biquad::Kind::BandPass, 2200.0, 0.6, 0.001, 0.09, seed), 0.0, 0.9f);
  s.mix(noiseHit(0.2, Biquad::Kind::HighPass, 6000.0, 0.7, 0.001, 0.05, seed + 1), 0.0, 0.3f);
  return s;
}

Signal clap(std::uint32_t seed) {
  Signal s(kRate, 0.3);
  // Three bursts at 0, 11 and 22 ms, each with its own seed, lead into the longer tail at 33 ms.
  for (int burst = 0; burst < 3; ++burst) {
    s.mix(noiseHit(0.03, Biquad::Kind::BandPass, 1300.0, 1.2, 0.0005, 0.006,
                   seed + static_cast<std::uint32_t>(burst)),
          0.011 * burst, 0.8f);
  }
  s.mix(noiseHit(0.28, Biquad::Kind::BandPass, 1300.0, 1.0, 0.001, 0.07, seed + 9), 0.033, 0.7f);
  return s;
}

// Open and closed differ only in length and decay; the filter and attack are shared.
Signal hiHat(std::uint32_t seed, bool open) {
  return noiseHit(open ? 0.35 : 0.08, Biquad::Kind::HighPass, 7500.0, 0.8, 0.0005, open ? 0.12 : 0.022, seed);
}

}  // namespace art::voices
