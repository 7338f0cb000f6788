/*
 * Synthesises the game's effects, crowd loops and music from fixed recipes. A recipe layers voices
 * into a Signal, shapes the result and normalises it last, because the layers can add up past full
 * scale and would be clipped. The recipes sit in one static table that soundNames(), makeSound()
 * and registerSounds() all read. makeSound() renders at once, while registerSounds() hands over a
 * callback with a frame count written in the table, so a recipe's length and its count must change
 * together.
 */
#include "art/sounds/SoundBank.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "art/sounds/Noise.h"
#include "art/sounds/Sine.h"
#include "art/sounds/Voices.h"
#include "engine/core/Log.h"

namespace art {

namespace {

using voices::kRate;
using Kind = Biquad::Kind;

// Every effect is normalised to this peak; the loops sit lower so effects stand out over them.
constexpr float kEffectPeak = 0.9f;
constexpr float kLoopPeak = 0.6f;

// A ball struck by a boot: the body's thump, the leather's slap and the click of contact.
Signal kick(float hardness, std::uint32_t seed) {
  // The first voice sets the length, since mix() drops whatever runs past it; at 0.4 s it outlasts
  // both noise layers. Hardness 1 gives 210 Hz and 0.10 here, hardness 0.5 gives 190 Hz and 0.085.
  Signal s = voices::thump(0.4, 170.0 + 40.0 * hardness, 55.0, 0.03, 0.07 + 0.03 * hardness);
  s.mix(voices::noiseHit(0.12, Kind::BandPass, 950.0, 1.1, 0.0005, 0.018, seed), 0.0,
        0.55f + 0.3f * hardness);
  // The next seed keeps this layer from repeating the slap's noise, so a kick uses up two seeds.
  s.mix(voices::noiseHit(0.03, Kind::HighPass, 2500.0, 0.7, 0.0002, 0.0035, seed + 1), 0.0, 0.5f);
  s.normalize(kEffectPeak);
  return s;
}

// A ball into a body or gloves: low, muffled, short.
Signal bodyHit(double lowHz, double slapHz, std::uint32_t seed) {
  // With lowHz 95 the thump gets 142.5 and 95 Hz. Its 0.35 s is the length of the whole hit.
  Signal s = voices::thump(0.35, lowHz * 1.5, lowHz, 0.02, 0.045);
  s.mix(voices::noiseHit(0.3, Kind::LowPass, 500.0, 0.7, 0.001, 0.035, seed), 0.0, 0.9f);
  s.mix(voices::noiseHit(0.1, Kind::BandPass, slapHz, 1.0, 0.0005, 0.008, seed + 1), 0.0, 0.6f);
  s.normalize(kEffectPeak);
  return s;
}

// The swish of a net taking the ball.
Signal netSwish(std::uint32_t seed) {
  Signal s(kRate, 0.8);
  Noise noise(seed);
  Biquad band(Kind::BandPass, 2800.0, 0.7, kRate);
  Biquad low(Kind::HighPass, 900.0, 0.7, kRate);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = s.timeOf(i);
    // Fine grains: the cords brushing past one another.
    const float grain = 0.6f + 0.4f * noise.next();
    // Climbs in a straight line to 1 at 0.035 s, then decays from that same 1, so there is no step
    // at the join; by 0.195 s it is down to about 0.37.
    const double envelope = t < 0.035 ? t / 0.035 : std::exp(-(t - 0.035) / 0.16);
    // Both filters remember earlier samples, so they must run once for each sample, in order. This
    // is the second noise draw of the pass, after the grain's.
    s[i] = static_cast<float>(envelope) * grain * low.process(band.process(noise.next()));
  }
  s.mix(voices::thump(0.2, 110.0, 80.0, 0.02, 0.05), 0.0, 0.12f);
  // A lower peak than kEffectPeak. Recipes that mix the swish in with a gain scale from this 0.7.
  s.normalize(0.7f);
  return s;
}

// The crowd's roar after a goal: a shout rising on "ye-ah" over a bright murmur, held, then settling.
Signal cheer(double seconds, std::uint32_t seed) {
  Signal s = voices::crowd(seconds, seed, 1.5);
  s.mix(voices::shout(seconds, seed + 1, 0.95, 1.15, 750.0, 1250.0), 0.0, 0.25f);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = s.timeOf(i);
    // Squared below, so the start swells gently: at 0.175 s rise is 0.5 and the gain 0.25.
    const double rise = std::min(1.0, t / 0.35);
    // For 4.5 s the roar holds until 2.025 s, then decays with a time constant of 1.35 s.
    const double settle = t < 0.45 * seconds ? 1.0 : std::exp(-(t - 0.45 * seconds) / (0.3 * seconds));
    s[i] *= static_cast<float>(rise * rise * settle);
  }
  // The decay still leaves about 0.16 at the end whatever the length, so this fade is what brings
  // the sound to zero.
  s.fadeOut(0.3);
  s.normalize(kEffectPeak);
  return s;
}

// The cheer with clapping joining in `clappingFrom` seconds later, both fading out together.
Signal cheerAndClapping(double seconds, std::uint32_t seed, double clapsPerSecond, double clappingFrom,
                        float clapping, double fade) {
  // Comes back already at kEffectPeak, so `clapping` is a level against a known peak.
  Signal s = cheer(seconds, seed);
  // The applause is as long as the cheer but starts later, so its tail is dropped: with 4.5 s and
  // a start at 0.8 s, 3.7 s of it is heard.
  s.mix(voices::applause(seconds, seed + 1, clapsPerSecond), clappingFrom, clapping);
  s.fadeOut(fade);
  s.normalize(kEffectPeak);
  return s;
}

Signal refereeWhistle(double seconds, std::uint32_t seed) {
  Signal s = voices::peaWhistle(seconds, 2950.0, seed);
  // The breath stops quickly but not at once: a blast cut dead clicks.
  s.fadeOut(0.08);
  s.normalize(kEffectPeak);
  return s;
}

Signal crowdBed(double seconds, std::uint32_t seed) {
  // The extra second is what makeLoop() folds into the start and removes: for 10 s, 11 s are made
  // and 10 s remain.
  Signal s = voices::crowd(seconds + 1.0, seed, 1.0);
  s.makeLoop(1.0);
  // Comes after the loop is made, since the cross-fade can change the peak.
  s.normalize(kLoopPeak);
  return s;
}

// A chord change a bar for four bars, drums and bass under it, rendered round a loop so every tail wraps.
struct Song {
  // Must be above zero, as music() divides by it.
  double bpm;
  std::vector<std::vector<int>> chords;  // MIDI notes per bar, root first
  bool driving;                          // the fast loop: eighth-note bass, four on the floor, claps
};

// The length follows from the tempo and the number of chords: at 100 bpm a beat is 0.6 s and a bar
// 2.4 s, so four chords make 9.6 s, or 211680 frames at 22050 a second. A change to either needs a
// new frame count in the table. Each chord needs at least its root, since chord[0] is read
// unchecked.
Signal music(const Song& song, std::uint32_t seed) {
  const double beat = 60.0 / song.bpm;
  const double bar = 4.0 * beat;
  Signal s(kRate, bar * static_cast<double>(song.chords.size()));
  Noise noise(seed);
  for (std::size_t b = 0; b < song.chords.size(); ++b) {
    const std::vector<int>& chord = song.chords[b];
    const double at = bar * static_cast<double>(b);
    // Held a twentieth of a bar too long so that neighbouring chords overlap; the last one's
    // overlap wraps into the first bar.
    for (int note : chord) s.mixWrapped(voices::pad(voices::noteHz(note), bar * 1.05), at, 0.11f);
    // Keys: an arpeggio up and down the chord in eighths.
    const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int e = 0; e < 8; ++e) {
      // One index beyond the chord stands for the root two octaves up, and the others are chord
      // notes one octave up. For 60, 64, 67 the bar runs 72, 76, 79, 84, 79, 76, 79, 84. The
      // remainder keeps the pattern in range for shorter chords.
      const int index = pattern[e] % static_cast<int>(chord.size() + 1);
      const int note = index < static_cast<int>(chord.size()) ? chord[static_cast<std::size_t>(index)] + 12
                                                              : chord[0] + 24;
      const float velocity = e % 2 == 0 ? 0.8f : 0.55f;
      if (song.driving) {
        // The pluck takes its accent through the mix gain, the electric piano below through its
        // velocity argument.
        s.mixWrapped(voices::pluck(voices::noteHz(note), beat * 0.5), at + e * beat * 0.5, 0.16f * velocity);
      } else {
        // Notes last 1.5 beats but start every half beat, so about three sound at a time.
        s.mixWrapped(voices::electricPiano(voices::noteHz(note), beat * 1.5, velocity), at + e * beat * 0.5,
                     0.16f);
      }
    }
    const double root = voices::noteHz(chord[0] - 12);
    for (int step = 0; step < (song.driving ? 8 : 4); ++step) {
      const double length = song.driving ? beat * 0.5 : beat;
      // In the driving song the off-beat eighths jump up an octave; the slow one stays on the
      // root, one note a beat.
      const double hz = song.driving && step % 2 ? root * 2.0 : root;
      s.mixWrapped(voices::bass(hz, length * 0.95), at + step * length, 0.32f);
    }
    for (int q = 0; q < 4; ++q) {
      const double t = at + q * beat;
      // The slow song has the drum on the first and third beats only, leaving the second and
      // fourth to the snare.
      if (song.driving || q % 2 == 0) s.mixWrapped(voices::kickDrum(), t, 0.55f);
      if (q % 2 == 1) {
        // b * 4 + q gives a different seed to each hit in the song, 1 to 15 over four bars.
        s.mixWrapped(song.driving ? voices::clap(seed + static_cast<std::uint32_t>(b * 4 + q))
                                  : voices::snare(seed + static_cast<std::uint32_t>(b * 4 + q)),
                     t, 0.35f);
      }
      for (int half = 0; half < 2; ++half) {
        const bool open = song.driving && half == 1;
        // Starting at 100 keeps these seeds, 100 to 131 over four bars, clear of the snare and
        // clap seeds. The random factor varies the level by up to a fifth so the hats sound less
        // mechanical.
        s.mixWrapped(voices::hiHat(seed + static_cast<std::uint32_t>(100 + b * 8 + q * 2 + half), open),
                     t + half * beat * 0.5, (half == 0 ? 0.12f : 0.08f) * noise.between(0.8f, 1.0f));
      }
    }
  }
  s.normalize(kLoopPeak);
  return s;
}

// A stately hymn for the teams before kick-off: a brass tune over held chords, bass and a timpani on
// each bar, eight bars round a loop so the scene can play it as long as the ceremony lasts.
Signal anthemHymn() {
  // 75 beats a minute make a beat 0.8 s and a bar 3.2 s; eight bars are 25.6 s, or 564480 frames
  // at 22050 a second.
  constexpr double kBeat = 60.0 / 75.0;
  constexpr double kBar = 4.0 * kBeat;
  // One note a beat; 0 holds the note before it.
  constexpr int kTune[8][4] = {{67, 72, 72, 74}, {76, 76, 74, 72}, {69, 74, 74, 76}, {77, 0, 76, 74},
                               {79, 76, 72, 76}, {74, 72, 69, 71}, {72, 76, 74, 71}, {72, 0, 0, 0}};
  // One chord for each row of kTune: the loop below uses the same index for both, so the two must
  // keep equal length.
  const std::vector<std::vector<int>> chords = {{48, 52, 55}, {45, 48, 52}, {50, 53, 57}, {43, 47, 50},
                                                {48, 52, 55}, {41, 45, 48}, {43, 47, 50}, {48, 52, 55}};
  Signal s(kRate, kBar * 8.0);
  for (std::size_t b = 0; b < chords.size(); ++b) {
    const double at = kBar * static_cast<double>(b);
    for (int note : chords[b]) s.mixWrapped(voices::pad(voices::noteHz(note), kBar * 1.05), at, 0.12f);
    s.mixWrapped(voices::bass(voices::noteHz(chords[b][0] - 12), kBar * 0.9), at, 0.3f);
    s.mixWrapped(voices::kickDrum(), at, 0.35f);
    for (int q = 0; q < 4; ++q) {
      const int note = kTune[b][q];
      // The note before has already been lengthened over this beat.
      if (note == 0) continue;
      // Counts the zeros that follow, up to the bar line: 77, 0 gives 2 beats and the closing 72
      // gives 4. A hold cannot cross into the next bar, so a 0 at the start of a bar would leave a
      // rest.
      int held = 1;
      while (q + held < 4 && kTune[b][q + held] == 0) ++held;
      // The missing twentieth leaves a small gap, so repeated notes are heard as separate.
      s.mixWrapped(voices::brass(voices::noteHz(note), kBeat * held * 0.95), at + q * kBeat, 0.3f);
    }
  }
  s.normalize(kLoopPeak);
  return s;
}

// A sound's recipe and the length it makes, kept as data so the clip's length is known without making it.
struct Entry {
  // A view, not a copy, so it must point at text that outlives the table, as string literals do.
  std::string_view name;
  // Must equal the size of the Signal the recipe returns, with the fraction cut: 0.65 s at 22050
  // is 14332.5, so 14332. Rounding in doubles can cost one more, as 0.7 s gives 15434 and not
  // 15435.
  std::size_t frames;
  std::function<Signal()> recipe;
};

// Built once on the first call and not changed afterwards, so references to its entries, such as
// those registerSounds() captures, stay valid.
const std::vector<Entry>& recipes() {
  static const std::vector<Entry> table = {
      {"Sound/shoot", 8820, [] { return kick(1.0f, 11); }},
      {"Sound/kick", 8820, [] { return kick(0.5f, 12); }},
      {"Sound/goalkeeper_catch", 7717,
       [] {
         Signal s = bodyHit(95.0, 700.0, 21);
         // Starts 4 ms after the hit, so the impact is heard first.
         s.mix(voices::noiseHit(0.2, Kind::BandPass, 450.0, 0.9, 0.002, 0.04, 22), 0.004, 0.6f);
         s.normalize(kEffectPeak);
         return s;
       }},
      {"Sound/whistle", 15434, [] { return refereeWhistle(0.7, 31); }},
      {"Sound/final_whistle", 99225,
       [] {
         Signal s = voices::crowd(4.5, 32, 1.2);
         // Turns the crowd down before the blasts go in at full gain, so the whistle leads.
         s.scale(0.35f);
         // Start and length in seconds: the blasts end at 0.40, 0.90 and 2.5, which leaves two
         // short gaps and then the crowd alone.
         const double blasts[3][2] = {{0.05, 0.35}, {0.55, 0.35}, {1.1, 1.4}};
         for (const auto& blast : blasts) s.mix(voices::peaWhistle(blast[1], 2950.0, 33), blast[0], 1.0f);
         s.fadeOut(0.8);
         s.normalize(kEffectPeak);
         return s;
       }},
      {"Sound/crowd_whistles", 176400,
       [] {
         Signal s = voices::crowd(9.0, 34, 1.1);
         Noise noise(35);
         // The latest start of 8.2 s plus the longest whistle of 0.7 s ends at 8.9 s, so none is
         // cut off by the 9 s signal.
         for (int w = 0; w < 18; ++w) {
           const float from = noise.between(1500.0f, 2600.0f);
           const float to = from * noise.between(0.8f, 1.3f);
           s.mix(voices::fanWhistle(noise.between(0.25f, 0.7f), from, to, 36 + w), noise.between(0.0f, 8.2f),
                 noise.between(0.08f, 0.2f));
         }
         s.makeLoop(1.0);
         s.normalize(kLoopPeak);
         return s;
       }},
      {"Sound/goalAnnounce", 99225, [] { return cheer(4.5, 41); }},
      {"Sound/goal_cheer", 88200, [] { return cheer(4.0, 42); }},
      {"Sound/goal_cheer_2", 99225, [] { return cheerAndClapping(4.5, 43, 40.0, 0.8, 0.25f, 0.6); }},
      {"Sound/crowd_out", 61739,
       [] {
         Signal s = voices::crowd(2.8, 45, 0.9);
         s.scale(0.6f);
         s.mix(voices::shout(2.8, 46, 1.1, 0.75, 560.0, 900.0), 0.0, 0.35f);
         for (std::size_t i = 0; i < s.size(); ++i) {
           const double t = s.timeOf(i);
           // Full by 0.18 s, held to 0.5 s, then dying away to about 0.37 by 1.3 s. The max()
           // keeps the exponent at zero before 0.5 s, where it would otherwise boost the sound.
           s[i] *= static_cast<float>(std::min(1.0, t / 0.18) * std::exp(-std::max(0.0, t - 0.5) / 0.8));
         }
         s.normalize(kEffectPeak);
         return s;
       }},
      {"Sound/crowd_appreciate", 66150,
       [] {
         Signal s = voices::applause(3.0, 47, 55.0);
         s.mix(voices::crowd(3.0, 48, 1.2), 0.0, 0.5f);
         for (std::size_t i = 0; i < s.size(); ++i) {
           const double t = s.timeOf(i);
           // Rises over 0.3 s, stays full until 1.8 s, then falls in a line that reaches zero at 3
           // s. The 3.0 must match the length of the applause above.
           s[i] *= static_cast<float>(std::min(1.0, t / 0.3) * std::min(1.0, (3.0 - t) / 1.2));
         }
         s.normalize(kEffectPeak);
         return s;
       }},
      {"Sound/button", 2205,
       [] {
         Signal s(kRate, 0.1);
         s.mix(voices::thump(0.1, 1500.0, 1150.0, 0.02, 0.018), 0.0, 0.8f);
         s.mix(voices::thump(0.1, 2250.0, 1750.0, 0.02, 0.012), 0.0, 0.35f);
         s.normalize(0.7f);
         return s;
       }},
      {"Sound/menu_click", 1102,
       [] {
         Signal s = voices::noiseHit(0.05, Kind::HighPass, 3000.0, 0.7, 0.0002, 0.002, 51);
         s.mix(voices::thump(0.05, 3200.0, 2800.0, 0.01, 0.006), 0.0, 0.7f);
         s.normalize(0.7f);
         return s;
       }},
      {"Sound/ball_hit_bar", 39690,
       [] {
         Signal s = voices::ring(1.8, {523.0, 1187.0, 2205.0, 3463.0, 4975.0}, {1.1, 0.75, 0.5, 0.32, 0.22},
                                 {1.0f, 0.75f, 0.55f, 0.35f, 0.22f});
         s.mix(voices::noiseHit(0.05, Kind::HighPass, 2000.0, 0.7, 0.0002, 0.004, 61), 0.0, 1.2f);
         // The kick's 0.4 s lies wholly inside the 1.8 s ring, adding the ball's own sound to the
         // start.
         s.mix(kick(0.6f, 62), 0.0, 0.35f);
         s.normalize(kEffectPeak);
         return s;
       }},
      {"Sound/ball_hit_net", 17640, [] { return netSwish(71); }},
      {"Sound/ball_hit_player_wall", 7717, [] { return bodyHit(120.0, 1200.0, 81); }},
      {"Sound/ball_hit_goal_signal", 79380,
       [] {
         Signal s(kRate, 3.6);
         s.mix(netSwish(91), 0.0, 0.6f);
         // Runs from 0.15 to 3.55 s, so the cheer's closing fade fits inside the 3.6 s signal.
         s.mix(cheer(3.4, 92), 0.15, 1.0f);
         s.normalize(kEffectPeak);
         return s;
       }},
      {"Sound/ball_hit_goal_extra_signal", 83790,
       [] {
         Signal s(kRate, 3.8);
         s.mix(netSwish(93), 0.0, 0.6f);
         s.mix(cheer(3.5, 94), 0.15, 0.9f);
         // MIDI notes of a rising C major chord; the starts are 0.085 s apart, the last at 0.54 s.
         const int notes[5] = {84, 88, 91, 96, 100};
         for (int n = 0; n < 5; ++n)
           s.mix(voices::bell(voices::noteHz(notes[n]), 1.4), 0.2 + 0.085 * n, 0.22f);
         s.normalize(kEffectPeak);
         return s;
       }},
      {"Sound/BG_crowd", 220500, [] { return crowdBed(10.0, 101); }},
      {"Sound/crowd_loop", 242550,
       [] {
         Signal s = voices::crowd(12.0, 102, 1.1);
         // A fans' drum two beats a second, far off, under the murmur.
         for (int beat = 0; beat < 24; ++beat) {
           s.mix(voices::thump(0.3, 90.0, 60.0, 0.02, 0.09), beat * 0.5, beat % 4 == 0 ? 0.35f : 0.22f);
         }
         // The one-second fade spans exactly two drum beats, so beats 22 and 23 land on beats 0
         // and 1 and the pulse stays even through the seam.
         s.makeLoop(1.0);
         s.normalize(kLoopPeak);
         return s;
       }},
      {"Sound/BG_Football_Menu", 211680,
       [] {
         // C, G, A minor, F at a relaxed tempo.
         return music({100.0, {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}}, false}, 111);
       }},
      {"Sound/anthem", 564480, [] { return anthemHymn(); }},
      {"Sound/BG_Football_Fast", 165375,
       [] {
         // A minor, F, C, G, driving.
         return music({128.0, {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}}, true}, 121);
       }},
      {"Sound/skid", 14332,
       [] {
         Signal s(kRate, 0.65);
         Noise noise(131);
         Biquad band(Kind::BandPass, 1700.0, 0.8, kRate);
         Biquad rumble(Kind::LowPass, 280.0, 0.7, kRate);
         for (std::size_t i = 0; i < s.size(); ++i) {
           const double t = s.timeOf(i);
           // Grit: the boot catching on the turf many times a second.
           const float grit = 0.55f + 0.45f * sineOfCycles(t * 90.0 + 3.0 * noise.next() / 6.283185307179586);
           // The smallest of three lines wins: up to full at 0.04 s, level until 0.40 s, then down
           // to zero at 0.65 s, the signal's length.
           const double envelope = std::min({1.0, t / 0.04, (0.65 - t) / 0.25});
           s[i] = static_cast<float>(envelope) *
                  (grit * band.process(noise.next()) + 0.8f * rumble.process(noise.next()));
         }
         s.normalize(0.8f);
         return s;
       }},
      {"Sound/tackle", 7717,
       [] {
         Signal s = bodyHit(85.0, 900.0, 141);
         // A second, lower hit 0.07 s later; its last 0.07 s falls past the end and is dropped.
         s.mix(bodyHit(70.0, 700.0, 142), 0.07, 0.7f);
         s.mix(voices::noiseHit(0.3, Kind::BandPass, 1500.0, 0.8, 0.01, 0.08, 143), 0.05, 0.3f);
         s.normalize(kEffectPeak);
         return s;
       }},
      {"Sound/keeper_land", 11025,
       [] {
         Signal s = voices::thump(0.5, 100.0, 65.0, 0.03, 0.08);
         s.mix(voices::noiseHit(0.5, Kind::LowPass, 400.0, 0.7, 0.002, 0.09, 151), 0.0, 1.0f);
         s.mix(voices::noiseHit(0.5, Kind::HighPass, 3000.0, 0.7, 0.01, 0.12, 152), 0.0, 0.15f);
         s.normalize(0.85f);
         return s;
       }},
      {"Sound/bat_hit", 5512,
       [] {
         // Willow on leather: a sharp crack, the blade's short hollow ring and a little body under it.
         Signal s = voices::noiseHit(0.25, Kind::BandPass, 2600.0, 0.9, 0.0002, 0.012, 171);
         s.mix(voices::ring(0.25, {820.0, 1530.0, 2470.0}, {0.05, 0.035, 0.02}, {1.0f, 0.6f, 0.35f}), 0.0,
               0.7f);
         s.mix(voices::thump(0.2, 260.0, 180.0, 0.01, 0.03), 0.0, 0.4f);
         s.fadeOut(0.05);
         s.normalize(kEffectPeak);
         return s;
       }},
      {"Sound/keeper_gloves", 7717, [] { return bodyHit(110.0, 850.0, 181); }},
      {"Sound/stumps_break", 17640,
       [] {
         // The ball's knock on the wood, then the stumps and bails clattering down one after another.
         Signal s(kRate, 0.8);
         s.mix(voices::ring(0.3, {640.0, 1180.0, 1960.0}, {0.06, 0.04, 0.025}, {1.0f, 0.6f, 0.4f}), 0.0,
               1.0f);
         Noise noise(191);
         // Knocks are 0.07 s apart and shift by at most 0.03 s, so they keep their order while
         // sounding uneven. Gains fall from 0.7 to 0.3, and the last knock is over by 0.63 s.
         for (int knock = 0; knock < 6; ++knock) {
           const float pitch = noise.between(0.8f, 1.35f);
           s.mix(voices::ring(0.2, {900.0 * pitch, 1650.0 * pitch, 2900.0 * pitch}, {0.03, 0.02, 0.012},
                              {1.0f, 0.5f, 0.3f}),
                 0.05 + 0.07 * knock + noise.between(0.0f, 0.03f), 0.7f - 0.08f * float(knock));
         }
         s.mix(voices::noiseHit(0.4, Kind::LowPass, 700.0, 0.7, 0.005, 0.08, 192), 0.25, 0.5f);
         s.fadeOut(0.1);
         s.normalize(kEffectPeak);
         return s;
       }},
      {"Sound/cricket_crowd", 220500,
       [] {
         // A calmer ground than a football stadium: the murmur with a ripple of clapping now and then.
         Signal s = voices::crowd(11.0, 201, 0.8);
         // Ripples start at 1.0, 4.2 and 7.4 s and last 1.6 s, so they end by 9 s and stay clear
         // of both the first and the last second, which makeLoop() blends.
         for (int ripple = 0; ripple < 3; ++ripple)
           s.mix(voices::applause(1.6, 202 + ripple, 25.0), 1.0 + 3.2 * ripple, 0.18f);
         s.makeLoop(1.0);
         s.normalize(kLoopPeak);
         return s;
       }},
      {"Sound/boundary_cheer", 77175, [] { return cheerAndClapping(3.5, 211, 50.0, 0.4, 0.3f, 0.5); }},
      {"Sound/win_jingle", 57330,
       [] {
         Signal s(kRate, 2.6);
         const int run[4] = {60, 64, 67, 72};
         // Notes start every 0.14 s but last 0.16 s, so they overlap slightly; the run ends at
         // 0.58 s, just before the full chord at 0.6 s.
         for (int n = 0; n < 4; ++n) s.mix(voices::brass(voices::noteHz(run[n]), 0.16), 0.14 * n, 0.5f);
         for (int note : {60, 64, 67, 72}) s.mix(voices::brass(voices::noteHz(note), 1.5), 0.6, 0.3f);
         // Two seconds from 0.6 s reach exactly to the end at 2.6 s.
         s.mix(voices::noiseHit(2.0, Kind::HighPass, 6000.0, 0.7, 0.002, 0.6, 161), 0.6, 0.25f);
         s.mix(voices::kickDrum(), 0.6, 0.5f);
         s.fadeOut(0.3);
         s.normalize(kEffectPeak);
         return s;
       }},
  };
  return table;
}

}  // namespace

// Names come in table order, and the list is built once.
const std::vector<std::string_view>& soundNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    for (const Entry& entry : recipes()) all.push_back(entry.name);
    return all;
  }();
  return names;
}

// Renders afresh on each call and keeps nothing. An unknown name logs an error and returns null,
// so callers must check the result.
std::shared_ptr<engine::AudioClip> makeSound(std::string_view name) {
  for (const Entry& entry : recipes()) {
    if (entry.name == name) return entry.recipe().toClip(std::string(name));
  }
  engine::log::error("Sound bank: no recipe for '" + std::string(name) + "'");
  return nullptr;
}

void registerSounds(engine::ResourceRegistry& registry) {
  for (const Entry& entry : recipes()) {
    // The callback returns the same clipped samples that toClip() would use, so both routes give
    // the same sound. It holds a reference to the entry, which the static table keeps in place.
    registry.add<engine::AudioClip>(
        std::string(entry.name),
        engine::AudioClip::deferred(std::string(entry.name), voices::kRate, 1, entry.frames,
                                    [&entry] { return entry.recipe().clippedSamples(); }));
  }
}

}  // namespace art
