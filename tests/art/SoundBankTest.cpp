/*
 * Tests the sound bank by measuring the samples it makes, since no recordings are at hand to
 * compare with. Power at single frequencies is the basic tool; from it come the share of power in
 * a band and the loudest pitch, which the tests hold against what each sound should be like. Other
 * tests look at the samples directly for loudness, decay and clean loops. Sounds are costly to
 * make, so the registry and the single sounds are each kept for the life of the process.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/sounds/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/platform/ResourceRegistry.h"

namespace {

using engine::AudioClip;

// The whole bank, made once and only for the test that needs every sound: it takes a while in a debug build.
const engine::ResourceRegistry& bank() {
  // The lambda fills the registry on the first call only; later calls return the same one.
  static const engine::ResourceRegistry registry = [] {
    engine::ResourceRegistry r;
    art::registerSounds(r);
    return r;
  }();
  return registry;
}

// One sound, made once per test binary.
std::shared_ptr<AudioClip> sound(const std::string& name) {
  static std::map<std::string, std::shared_ptr<AudioClip>> made;
  auto& clip = made[name];
  // A name without a recipe leaves a null entry, so it would be tried again at each call.
  if (!clip) clip = art::makeSound(name);
  return clip;
}

// Power of the clip's first channel at `hz` (Goertzel), over samples [from, to).
double powerAt(const AudioClip& clip, double hz, std::size_t from = 0, std::size_t to = 0) {
  // An end of 0 stands for the whole clip.
  if (to == 0) to = clip.frameCount();
  // The angle the tone turns through per sample: 1000 Hz at a rate of 48000 gives about 0.131.
  const double w = 2.0 * M_PI * hz / clip.sampleRate();
  const double c = 2.0 * std::cos(w);
  double s1 = 0.0, s2 = 0.0;
  for (std::size_t i = from; i < to; ++i) {
    const double s0 = clip.sample(i, 0) + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  // The squared magnitude is divided by the number of samples only once, so a steady tone still
  // scores higher over a longer stretch. Compare results taken over equal lengths.
  return (s1 * s1 + s2 * s2 - c * s1 * s2) / static_cast<double>(to - from);
}

// Share of the power between `lo` and `hi` Hz, from a 25 Hz grid up to 10 kHz, over the first two seconds.
double shareIn(const AudioClip& clip, double lo, double hi) {
  // A clip shorter than two seconds is measured to its end.
  const std::size_t end = std::min(clip.frameCount(), static_cast<std::size_t>(2 * clip.sampleRate()));
  double inside = 0.0, all = 0.0;
  for (double hz = 25.0; hz < 10000.0; hz += 25.0) {
    const double p = powerAt(clip, hz, 0, end);
    all += p;
    // The upper bound is left out, so a band of 25 to 300 takes the 11 grid points from 25 to 275.
    if (hz >= lo && hz < hi) inside += p;
  }
  // A silent clip gives 0 / 0, which is not a number and fails the greater-than checks made on it.
  return inside / all;
}

double loudestHz(const AudioClip& clip, double lo, double hi) {
  // Starting below zero lets the first frequency win even with no power; on a tie the lower one
  // stays.
  double best = lo, bestPower = -1.0;
  for (double hz = lo; hz <= hi; hz += 10.0) {
    const double p = powerAt(clip, hz);
    if (p > bestPower) {
      bestPower = p;
      best = hz;
    }
  }
  return best;
}

TEST(SoundBankTest, EveryNamedSoundIsThereAsAPlayableClip) {
  const char* required[] = {"Sound/shoot",
                            "Sound/goalkeeper_catch",
                            "Sound/whistle",
                            "Sound/goalAnnounce",
                            "Sound/crowd_out",
                            "Sound/button",
                            "Sound/ball_hit_bar",
                            "Sound/ball_hit_net",
                            "Sound/ball_hit_player_wall",
                            "Sound/ball_hit_goal_signal",
                            "Sound/ball_hit_goal_extra_signal",
                            "Sound/BG_crowd",
                            "Sound/BG_Football_Menu",
                            "Sound/BG_Football_Fast",
                            "Sound/anthem",
                            "Sound/kick",
                            "Sound/skid",
                            "Sound/tackle",
                            "Sound/goal_cheer",
                            "Sound/crowd_loop",
                            "Sound/final_whistle",
                            "Sound/menu_click"};
  for (const char* name : required) {
    auto clip = bank().get<AudioClip>(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_EQ(clip->name(), name);
    EXPECT_GT(clip->length(), 0.04) << name;
    float peak = 0.0f;
    bool finite = true;
    for (float s : clip->samples()) {
      // Kept apart from the peak, because std::max with the peak first drops a NaN sample and the
      // peak would still look normal.
      finite = finite && std::isfinite(s);
      peak = std::max(peak, std::fabs(s));
    }
    EXPECT_TRUE(finite) << name;
    EXPECT_GT(peak, 0.3f) << name << " is too quiet";
    EXPECT_LE(peak, 1.0f) << name;
  }
  // The list above is what must exist by name; this also covers every other name the bank
  // announces.
  for (std::string_view name : art::soundNames()) EXPECT_TRUE(bank().get<AudioClip>(name)) << name;
}

TEST(SoundBankTest, EachSoundIsRegisteredWithTheLengthItsRecipeMakes) {
  // Uses its own registry, so only the sounds' registration is needed here and not the shared
  // bank.
  engine::ResourceRegistry registry;
  art::registerSounds(registry);
  for (std::string_view name : art::soundNames()) {
    auto registered = registry.get<AudioClip>(name);
    ASSERT_TRUE(registered) << name;
    EXPECT_EQ(registered->frameCount(), sound(std::string(name))->frameCount()) << name;
  }
}

TEST(SoundBankTest, TheSameSoundComesOutEveryTime) {
  // Made directly, past the cache, or the sound would be compared with itself.
  auto again = art::makeSound("Sound/skid");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->samples(), sound("Sound/skid")->samples());
}

TEST(SoundBankTest, AnUnknownNameIsReported) {
  // Must be in place before the call whose error it is to catch.
  engine::log::Capture log;
  EXPECT_FALSE(art::makeSound("Sound/vuvuzela"));
  EXPECT_TRUE(log.contains(engine::log::Level::Error, "Sound bank: no recipe for 'Sound/vuvuzela'"));
}

TEST(SoundBankTest, TheRefereesWhistleIsATrilledToneNearThreeKilohertz) {
  const AudioClip& whistle = *sound("Sound/whistle");
  const double pitch = loudestHz(whistle, 500.0, 9000.0);
  EXPECT_GE(pitch, 2500.0);
  EXPECT_LE(pitch, 3500.0);
  EXPECT_GT(shareIn(whistle, 2500.0, 3500.0), 0.7);
  // The pea: the tone's loudness flutters some 30 to 50 times a second.
  std::vector<float> envelope;
  // In the raw tone a flutter shows only as lines beside the pitch. Taking absolute values turns
  // it into a slow signal whose own frequency can be measured.
  for (std::size_t i = 0; i < whistle.frameCount(); ++i) envelope.push_back(std::fabs(whistle.sample(i, 0)));
  // Keeps the whistle's sample rate, so the frequencies asked for below stay true.
  auto flutter = AudioClip::fromFloat("envelope", whistle.sampleRate(), 1, envelope);
  double inTrill = 0.0, elsewhere = 0.0;
  for (double hz = 10.0; hz <= 120.0; hz += 2.0)
    (hz >= 30.0 && hz <= 50.0 ? inTrill : elsewhere) += powerAt(*flutter, hz);
  // The grid from 10 to 120 in steps of 2 has 56 points, 11 of them in the trill band and 45
  // outside. Comparing averages keeps the wider range from winning by its size.
  EXPECT_GT(inTrill / 11.0, 3.0 * elsewhere / 45.0);
}

struct BandCase {
  const char* name;
  double lo, hi;
  double atLeast;  // the share of the power in [lo, hi)
};

class SoundBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(SoundBandTest, SoundsWhereItsSourceWould) {
  const BandCase& c = GetParam();
  // The share is relative to the sound's own total, so its loudness does not matter here.
  EXPECT_GT(shareIn(*sound(c.name), c.lo, c.hi), c.atLeast);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundBandTest,
                         ::testing::Values(BandCase{"Sound/kick", 25.0, 300.0, 0.8},
                                           BandCase{"Sound/shoot", 25.0, 300.0, 0.8},
                                           BandCase{"Sound/ball_hit_player_wall", 25.0, 400.0, 0.8},
                                           BandCase{"Sound/ball_hit_net", 1000.0, 6000.0, 0.7},
                                           BandCase{"Sound/skid", 800.0, 4000.0, 0.5},
                                           BandCase{"Sound/BG_crowd", 250.0, 3000.0, 0.8},
                                           BandCase{"Sound/goalAnnounce", 250.0, 4000.0, 0.8},
                                           BandCase{"Sound/menu_click", 2000.0, 10000.0, 0.6},
                                           BandCase{"Sound/bat_hit", 600.0, 5000.0, 0.6},
                                           BandCase{"Sound/keeper_gloves", 25.0, 400.0, 0.8},
                                           BandCase{"Sound/stumps_break", 400.0, 4000.0, 0.6},
                                           BandCase{"Sound/cricket_crowd", 250.0, 3000.0, 0.8},
                                           BandCase{"Sound/boundary_cheer", 250.0, 4000.0, 0.8}),
                         [](const auto& param) {
                           // Cuts off the six characters of "Sound/", because a slash is not
                           // allowed in a generated test name.
                           std::string n = std::string(param.param.name).substr(6);
                           return n;
                         });

TEST(SoundBankTest, ThePostRingsOnLongAfterTheHit) {
  const AudioClip& post = *sound("Sound/ball_hit_bar");
  // Frames per second, used to place the window: from 1 to 1.8 seconds, which is frames 48000 to
  // 86400 at a rate of 48000.
  const std::size_t rate = static_cast<std::size_t>(post.sampleRate());
  // A second after the hit the metal still sounds, in narrow lines rather than noise.
  const double line = powerAt(post, 1187.0, rate, 2 * rate - rate / 5);
  const double between = powerAt(post, 1700.0, rate, 2 * rate - rate / 5);
  // Both powers come from the same window, so their ratio tells a ringing line from noise; the
  // check after it makes sure that the line is not merely louder than silence.
  EXPECT_GT(line, 100.0 * between);
  EXPECT_GT(line, 1e-5);
}

TEST(SoundBankTest, AKickIsOverQuickly) {
  const AudioClip& kick = *sound("Sound/kick");
  double early = 0.0, all = 0.0;
  for (std::size_t i = 0; i < kick.frameCount(); ++i) {
    // Squared, so that both halves of a wave add to the energy.
    const double e = kick.sample(i, 0) * kick.sample(i, 0);
    all += e;
    // The first three eighths, so 300 frames of 800, must hold over nine tenths of the energy.
    if (i < kick.frameCount() * 3 / 8) early += e;
  }
  EXPECT_GT(early / all, 0.9);
}

class SoundLoopTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SoundLoopTest, RunsRoundWithoutAClick) {
  const AudioClip& loop = *sound(GetParam());
  const std::vector<float>& s = loop.samples();
  float largestStep = 0.0f;
  // The largest step between neighbouring samples is the sound's own measure of a normal jump. A
  // loop goes from its last sample straight to its first, so that jump must be no larger or it
  // would be heard as a click.
  for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
  EXPECT_LE(std::fabs(s.front() - s.back()), largestStep);
  EXPECT_GT(loop.length(), 5.0);
}

INSTANTIATE_TEST_SUITE_P(Loops, SoundLoopTest,
                         ::testing::Values("Sound/BG_crowd", "Sound/crowd_loop", "Sound/crowd_whistles",
                                           "Sound/BG_Football_Menu", "Sound/BG_Football_Fast", "Sound/anthem",
                                           "Sound/cricket_crowd"),
                         [](const auto& param) { return std::string(param.param).substr(6); });

TEST(SoundBankTest, MusicLoopsLastFourBarsOfTheirTempo) {
  // Four bars of four beats at 100 beats a minute last 16 * 0.6 = 9.6 seconds; at 128 they last
  // 7.5.
  EXPECT_NEAR(sound("Sound/BG_Football_Menu")->length(), 4 * 4 * 60.0 / 100.0, 1e-3);
  EXPECT_NEAR(sound("Sound/BG_Football_Fast")->length(), 4 * 4 * 60.0 / 128.0, 1e-3);
}

}  // namespace
