#pragma once

#include <cstdint>
#include <vector>

#include "art/sounds/Biquad.h"
#include "art/sounds/Signal.h"

// The building blocks the sound bank's recipes are made of: impacts, noises, whistles, crowds, and the
// instruments of the music loops. Every block is mono at kRate and made the same way on every run.
namespace art::voices {

inline constexpr int kRate = 22050;

// The frequency of a MIDI note number (69 is A at 440 Hz).
double noteHz(double note);

// An envelope that rises over `attack` seconds, then falls by e every `decay` seconds.
float strike(double t, double attack, double decay);

// A pitched body hit: a sine gliding from `fromHz` to `toHz` (exponentially over `glide` s), decaying.
Signal thump(double seconds, double fromHz, double toHz, double glide, double decay);
// Filtered white noise struck like strike(attack, decay).
Signal noiseHit(double seconds, Biquad::Kind kind, double hz, double q, double attack, double decay,
                std::uint32_t seed);
// A ringing metal body: inharmonic partials (Hz) with their own decays (s) and levels, lightly beating.
Signal ring(double seconds, const std::vector<double>& partials, const std::vector<double>& decays,
            const std::vector<float>& levels);
// A pea whistle blast: a tone near `pitchHz` trilled by the rattling pea, with breath noise.
Signal peaWhistle(double seconds, double pitchHz, std::uint32_t seed);
// A two-finger whistle from the stands: a pure tone gliding from `fromHz` to `toHz`.
Signal fanWhistle(double seconds, double fromHz, double toHz, std::uint32_t seed);

// The murmur of a crowd: many voice-band noises babbling at their own pace over a broad bed, with slow
// swells. `brightness` scales the voice band (1 is talk, higher is shouting).
Signal crowd(double seconds, std::uint32_t seed, double brightness = 1.0);
// Many voices shouting together on vowel formants, each pitch moving from `fromScale` to `toScale` of its
// own.
Signal shout(double seconds, std::uint32_t seed, double fromScale, double toScale, double formantA,
             double formantB);
// Hands clapping at `perSecond` claps a second.
Signal applause(double seconds, std::uint32_t seed, double perSecond);

// Instruments, one note each.
Signal electricPiano(double hz, double seconds, float velocity);
Signal pad(double hz, double seconds);
Signal bass(double hz, double seconds);
Signal pluck(double hz, double seconds);
Signal bell(double hz, double seconds);
Signal brass(double hz, double seconds);
Signal kickDrum();
Signal snare(std::uint32_t seed);
Signal clap(std::uint32_t seed);
Signal hiHat(std::uint32_t seed, bool open);

}  // namespace art::voices
