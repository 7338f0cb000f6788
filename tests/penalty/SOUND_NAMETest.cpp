/*
 * Checks which resource each sound name stands for and then measures the samples of the generated
 * clips. The path can depend on the scene, so lookups take a scene name as well. The second test
 * registers the generated resources first, since it loads each clip by the path that the lookup
 * returns.
 */
#include "penalty/SOUND_NAME.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "art/GeneratedResources.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Resources.h"
#include "shell/SceneTable.h"

namespace penalty_test {
namespace {

using penalty::SOUND_NAME;

constexpr std::string_view kShootOut = shell::SceneTable::PenaltyShootOut.name;
constexpr std::string_view kPractice = shell::SceneTable::SimpleSoundLogic.name;

// Sounds listed here need at least five seconds and skip the fade-out check; a new loop has to be
// added or it is judged as an effect.
bool isLoop(SOUND_NAME sound) {
  return sound == SOUND_NAME::BG_Crowd || sound == SOUND_NAME::BG_Menu || sound == SOUND_NAME::BG_Menu1;
}

TEST(SOUND_NAMETest, EveryNameLoadsItsSoundAndThePracticeSceneCheersBrighter) {
  EXPECT_EQ(penalty::soundNameText(SOUND_NAME::Ball_Hit_Bar), "Ball_Hit_Bar");
  EXPECT_EQ(penalty::soundResource(SOUND_NAME::Ball_Hit_Bar, kShootOut), "Sound/ball_hit_bar");
  EXPECT_EQ(penalty::soundResource(SOUND_NAME::Crowd_Goal, kShootOut), "Sound/goalAnnounce");
  // The same name gives a different file in the practice scene.
  EXPECT_EQ(penalty::soundResource(SOUND_NAME::Crowd_Goal, kPractice), "Sound/ball_hit_goal_extra_signal");
  EXPECT_EQ(penalty::soundResource(SOUND_NAME::BG_Menu1, kPractice), "Sound/BG_Football_Fast");
  EXPECT_TRUE(penalty::soundResource(SOUND_NAME::None, kShootOut).empty());
}

// The generated sounds as the mode plays them: never clipped, loud enough, effects short and dying away
// to silence by their end, loops long enough not to be heard repeating.
TEST(SOUND_NAMETest, EachSoundIsCleanAndAsLongAsItsRole) {
  art::registerGeneratedResources();
  // The loop counts from zero up to None, so None has to stay behind the real sounds; a name
  // placed after it would not be measured.
  for (int i = 0; i < static_cast<int>(SOUND_NAME::None); ++i) {
    const auto sound = static_cast<SOUND_NAME>(i);
    const std::string path(penalty::soundResource(sound, kShootOut));
    SCOPED_TRACE(path);
    const auto clip = engine::Resources::global().get<engine::AudioClip>(path);
    ASSERT_TRUE(clip);
    float peak = 0.0f;
    int atTheRail = 0;
    for (float s : clip->samples()) {
      peak = std::max(peak, std::fabs(s));
      atTheRail += std::fabs(s) >= 0.999f ? 1 : 0;
    }
    EXPECT_EQ(atTheRail, 0) << "clipped";
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(peak, 0.95f);
    if (isLoop(sound)) {
      EXPECT_GE(clip->length(), 5.0);
      continue;
    }
    EXPECT_GE(clip->length(), 0.05);
    EXPECT_LE(clip->length(), 5.0);
    // A fiftieth of a second, which is 882 frames at a rate of 44100. The clip has to be at least
    // that long, or the unsigned start index below would wrap.
    const std::size_t tail = static_cast<std::size_t>(clip->sampleRate() / 50);
    double energy = 0.0;
    for (std::size_t f = clip->frameCount() - tail; f < clip->frameCount(); ++f)
      energy += clip->sample(f, 0) * clip->sample(f, 0);
    // The root mean square of the tail on channel 0 has to stay under a twentieth of the peak, so
    // under 0.04 for a peak of 0.8.
    EXPECT_LT(std::sqrt(energy / static_cast<double>(tail)), 0.05 * peak) << "ends abruptly";
  }
}

}  // namespace
}  // namespace penalty_test
