#include <gtest/gtest.h>

#include "engine/animation/ClipPlayer.h"
#include "football/players/FigureClips.h"
#include "tests/support/TestWorld.h"

namespace {

using football::FigureClips;

// A figure without its clip player, or without the clip, is past the end of it: a state that waits for
// the clip to reach a point or to stop moves on instead of waiting for ever.
TEST(FigureClips, AMissingClipCountsAsOneThatHasRunItsCourse) {
  testing_support::TestWorld test;
  auto& clips = test.create("Keeper").addComponent<engine::ClipPlayer>();
  clips.addClip("shoot", 2.0f);

  struct Case {
    const char* what;
    engine::ClipPlayer* player;
    const char* clip;
    bool playing;
    float normalizedTime;
  };
  const Case cases[] = {
      {"a clip that plays", &clips, "shoot", true, 0.25f},
      {"a clip the figure lacks", &clips, "walk_back", false, 1.0f},
      {"a figure without clips", nullptr, "shoot", false, 1.0f},
  };
  for (const Case& c : cases) {
    FigureClips::play(c.player, c.clip);
    if (c.player && c.playing) c.player->clip(c.clip)->setTime(0.5f);
    EXPECT_EQ(FigureClips::isPlaying(c.player, c.clip), c.playing) << c.what;
    EXPECT_FLOAT_EQ(FigureClips::normalizedTime(c.player, c.clip), c.normalizedTime) << c.what;
  }
}

}  // namespace
