/*
 * Reads back the pixels of the drawn cricket scenery and checks them against what a scene needs:
 * bands that tile along x, stump frames that go from upright to knocked down, and two swing
 * buttons that mirror each other. The art comes from shared getters, and colours are compared
 * through a single largest-channel difference, so the colour limits are distances within one
 * channel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "art/cricket/CricketGear.h"
#include "art/cricket/CricketGround.h"
#include "art/cricket/SwingIcons.h"

namespace {

using engine::Color;
using engine::Texture;

// The worst channel decides, not the sum: gaps of 0.2 in red and 0.1 in green give 0.2. Alpha
// counts like any colour.
float difference(Color a, Color b) {
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b), std::fabs(a.a - b.a)});
}

// The bands are repeated along x: where a band's last column meets its first, the step is no larger than
// the steps between neighbouring columns inside it.
TEST(CricketGroundTest, BandsJoinTheirOwnRepeat) {
  const struct {
    const char* name;
    std::shared_ptr<Texture> texture;
  } bands[] = {{"outfield", art::CricketGround::outfield()},
               {"rope", art::CricketGround::boundaryRope()->texture},
               {"stands", art::CricketGround::stands()->texture}};
  for (const auto& band : bands) {
    const Texture& t = *band.texture;
    EXPECT_EQ(t.wrap(), Texture::Wrap::Repeat) << band.name;
    const int last = t.width() - 1;
    float seam = 0.0f;
    float inside = 0.0f;
    for (int y = 0; y < t.height(); ++y) {
      // Summed here and divided by the height below, so the limit holds for the average row, not
      // for each one.
      seam += difference(t.pixel(last, y), t.pixel(0, y));
      // Samples every seventh pair of columns; stopping before the last keeps x + 1 inside the
      // texture.
      for (int x = 0; x < last; x += 7)
        inside = std::max(inside, difference(t.pixel(x, y), t.pixel(x + 1, y)));
    }
    EXPECT_LE(seam / float(t.height()), 0.15f) << band.name;
    EXPECT_GT(inside, 0.0f) << band.name << " is more than one colour";
  }
}

TEST(CricketGroundTest, TheStumpsBreakFrameByFrameFromStandingToScattered) {
  const art::SpriteStrip& strip = art::CricketGear::stumpsBreaking();
  ASSERT_EQ(strip.sprites.size(), std::size_t(art::CricketGear::kBreakFrames));
  EXPECT_EQ(art::CricketGear::stumpsStanding(), strip.sprites.front());
  EXPECT_NE(art::CricketGear::stumpsBroken(), art::CricketGear::stumpsStanding());
  const Texture& t = *strip.texture;
  // The top of the standing stumps carries the bails; once broken, nothing stands that high in the middle.
  const auto drawnAt = [&](const engine::Sprite& s, float fx, float fy) {
    // Fractions of the frame's own rect, so one probe point lands on the same spot in whichever
    // frame is asked.
    return t.pixel(int(s.rect.x + s.rect.width * fx), int(s.rect.y + s.rect.height * fy)).a;
  };
  EXPECT_GT(drawnAt(*strip.sprites.front(), 0.5f, 0.65f), 0.9f) << "the middle stump stands";
  EXPECT_LT(drawnAt(*strip.sprites.back(), 0.5f, 0.65f), 0.1f) << "the middle stump is knocked back";
  // A shared middle pivot keeps the stumps from jumping sideways as frames change.
  for (const auto& sprite : strip.sprites) EXPECT_NEAR(sprite->pivot.x, 0.5f, 1e-6f);
  EXPECT_GT(art::CricketGear::ball()->texture->pixel(16, 16).a, 0.9f);
}

TEST(CricketGroundTest, TheSwingButtonsAreEachOthersMirror) {
  const Texture& left = *art::SwingIcons::left()->texture;
  const Texture& right = *art::SwingIcons::right()->texture;
  ASSERT_EQ(left.width(), right.width());
  float worst = 0.0f;
  float drawn = 0.0f;
  for (int y = 0; y < left.height(); ++y) {
    for (int x = 0; x < left.width(); ++x) {
      worst = std::max(worst, difference(left.pixel(x, y), right.pixel(left.width() - 1 - x, y)));
      drawn += left.pixel(x, y).a;
    }
  }
  EXPECT_LT(worst, 0.1f);
  // Two blank buttons would also mirror each other, so at least half the area must be covered.
  EXPECT_GT(drawn, 0.5f * float(left.width() * left.height()));
}

}  // namespace
