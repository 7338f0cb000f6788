/*
 * Reads drawn sprite strips back from their textures and checks what a player would notice: ball
 * frames that are visibly filled and do not share a place, and wave frames that tile without a
 * seam. The tests work on raw alpha values, so a sprite that exists but was left blank fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "art/sprites/BouncingBallSheet.h"
#include "art/sprites/PuffSprite.h"
#include "art/sprites/WaveSheet.h"

namespace {

// The summed alpha of a sprite's pixels: how much of it is drawn.
float coverage(const engine::Sprite& sprite) {
  // Rect edges are cut to whole pixels and the far edge is left out: x = 32 with width 32 sums
  // columns 32 to 63.
  float sum = 0.0f;
  for (int y = int(sprite.rect.y); y < int(sprite.rect.yMax()); ++y) {
    for (int x = int(sprite.rect.x); x < int(sprite.rect.xMax()); ++x) sum += sprite.texture->pixel(x, y).a;
  }
  return sum;
}

TEST(SpriteSheetsTest, TheBallSheetHasOneDistinctDrawnFramePerPicture) {
  const art::SpriteStrip strip = art::BouncingBallSheet::make(32);
  ASSERT_EQ(strip.sprites.size(), std::size_t(art::BouncingBallSheet::kFrames));
  std::set<float> places;
  for (const auto& sprite : strip.sprites) {
    EXPECT_EQ(sprite->rect.width, 32.0f);
    EXPECT_EQ(sprite->texture, strip.texture);
    // Five percent of a 32 by 32 frame is 51.2 of summed alpha, so a nearly empty frame fails.
    EXPECT_GT(coverage(*sprite), 32.0f * 32.0f * 0.05f) << sprite->name;
    places.insert(sprite->rect.x);
  }
  EXPECT_EQ(places.size(), strip.sprites.size()) << "each frame its own place in the texture";
}

TEST(SpriteSheetsTest, WaveFramesJoinSeamlesslyWhenTiled) {
  const art::SpriteStrip strip = art::WaveSheet::make(64, 32);
  ASSERT_EQ(strip.sprites.size(), std::size_t(art::WaveSheet::kFrames));
  for (const auto& sprite : strip.sprites) {
    EXPECT_EQ(sprite->pivot, (engine::Vector2{0.0f, 0.5f}));
    const int left = int(sprite->rect.x);
    const int right = int(sprite->rect.xMax()) - 1;
    const auto alphaStep = [&](int x0, int x1, int y) {
      return std::fabs(sprite->texture->pixel(x0, y).a - sprite->texture->pixel(x1, y).a);
    };
    // A tile's last column meets the next tile's first one: the step there is no larger than the
    // largest step between neighbouring columns inside the frame.
    for (int y = int(sprite->rect.y); y < int(sprite->rect.yMax()); ++y) {
      float largestInside = 0.0f;
      for (int x = left; x < right; ++x) largestInside = std::max(largestInside, alphaStep(x, x + 1, y));
      // The 0.02 allowance matters in flat rows, where the largest inside step is 0 and a tiny
      // difference at the seam would otherwise fail.
      EXPECT_LE(alphaStep(right, left, y), largestInside + 0.02f) << sprite->name << " row " << y;
    }
  }
  EXPECT_NE(coverage(*strip.sprites[0]), 0.0f);
  EXPECT_GT(coverage(*art::PuffSprite::make()), 0.0f);
}

}  // namespace
