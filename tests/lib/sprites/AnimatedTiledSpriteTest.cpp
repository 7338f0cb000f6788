/*
 * Tests a sprite strip that repeats its picture along its length. StripRig builds a strip whose
 * tiles are one world unit wide, so tile counts, positions and lengths can be compared directly.
 * The tests change tileCount, the animation or the endpoints, then step the world, since the tiles
 * in cache are brought up to date during a step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "art/sprites/WaveSheet.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "lib/sprites/AnimatedTiledSprite.h"
#include "tests/support/TestWorld.h"

namespace {

using lib::AnimatedTiledSprite;

struct StripRig {
  StripRig() : object(test.create("Strip")) {
    sheet = &object.addComponent<lib::SpriteSheet>();
    // 64 x 32 pixel frames at 64 pixels per unit: one world unit per tile.
    sheet->sprites = art::WaveSheet::make().sprites;
    sheet->animations.push_back({"Roll", "", 0, 3});
    test.world().createTogether([&] {
      strip = &object.addComponent<AnimatedTiledSprite>();
      strip->sheet = sheet;
      strip->startAnimation = "Roll";
    });
  }
  // Members are built in this order whatever the constructor lists, and object is created from
  // test, so test must stay first.
  testing_support::TestWorld test;
  engine::GameObject& object;
  lib::SpriteSheet* sheet = nullptr;
  AnimatedTiledSprite* strip = nullptr;
};

TEST(AnimatedTiledSpriteTest, AStripOfTwoAndAHalfShowsTwoWholeTilesAndAHalfOne) {
  StripRig rig;
  rig.strip->tileCount = 2.5f;
  rig.test.step();
  ASSERT_EQ(rig.strip->cache.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const lib::AnimatedSprite* tile = rig.strip->cache[i].get();
    ASSERT_NE(tile, nullptr);
    EXPECT_FLOAT_EQ(tile->transform().position().x, float(i)) << "tile " << i;
    // Half of a 64 pixel tile is 32. The last tile is cut, not squeezed.
    EXPECT_EQ(tile->shownSprite()->rect.width, i < 2 ? 64.0f : 32.0f) << "tile " << i;
    EXPECT_EQ(tile->shownSprite()->texture, rig.sheet->sprites[0]->texture);
  }
  EXPECT_EQ(rig.strip->cache[1]->gameObject().name(), "extender");
  EXPECT_EQ(rig.strip->cache[2]->shownSprite()->pivot, AnimatedTiledSprite::leftPivot);

  rig.test.step(5);
  EXPECT_EQ(rig.strip->cache[1]->shownSprite(), rig.strip->shownSprite()) << "the tiles move in step";
  // The cut tile shows a sprite of its own, so the sprites cannot be compared directly; an equal
  // left edge in the sheet shows that it is on the same frame.
  EXPECT_EQ(rig.strip->cache[2]->shownSprite()->rect.x, rig.strip->shownSprite()->rect.x);

  // With no fraction left, the second tile is the last one and stays whole.
  rig.strip->tileCount = 2.0f;
  rig.test.step();
  EXPECT_FALSE(rig.strip->cache[2]->gameObject().activeSelf()) << "switched off, not destroyed";
  EXPECT_EQ(rig.strip->cache[1]->shownSprite()->rect.width, 64.0f) << "a whole last tile";
  rig.strip->tileCount = 0.25f;
  rig.test.step();
  EXPECT_FALSE(rig.strip->cache[1]->gameObject().activeSelf());
  // Below one tile the strip's own sprite is cut: 0.25 of 64 pixels is 16.
  EXPECT_EQ(rig.strip->shownSprite()->rect.width, 16.0f);
}

TEST(AnimatedTiledSpriteTest, TilesFollowAStripPlayingBackwardsWithoutRestarting) {
  StripRig rig;
  rig.strip->tileCount = 3.0f;
  rig.strip->PlayAnimation("Roll", 0, -1.0f);
  rig.test.step();
  // Starting an animation writes to the log, so capturing begins after the step in which the tiles
  // start; any later line would mean a restart.
  engine::log::Capture log;
  rig.test.step(10);
  EXPECT_TRUE(log.lines().empty()) << "no tile restarts its animation";
  EXPECT_EQ(rig.strip->cache[2]->frame, rig.strip->frame);
  // 18 frames a second times the speed of -1.
  EXPECT_EQ(rig.strip->cache[2]->frameDirection, -18.0f);
}

TEST(AnimatedTiledSpriteTest, EndpointsSetLengthPlaceAndTurn) {
  StripRig rig;
  // The distance from y 1 to y 4.5 is 3.5 units, which makes 3.5 tiles. The count and the turn are
  // set at once, before any step.
  rig.strip->SetEndpoints({1, 1, 0}, {1, 4.5f, 0});
  EXPECT_FLOAT_EQ(rig.strip->tileCount, 3.5f);
  EXPECT_EQ(rig.object.transform().position(), (engine::Vector3{1, 1, 0}));
  const engine::Vector3 right = rig.object.transform().right();
  EXPECT_NEAR(right.y, 1.0f, 1e-5f) << "the tiles run towards the far end";
  rig.test.step();
  // The fourth tile, the half one, starts three units beyond the near end: 1 + 3 = 4.
  EXPECT_NEAR(rig.strip->cache[3]->transform().position().y, 4.0f, 1e-4f);

  rig.strip->setColor({1, 0, 0, 0.5f});
  EXPECT_EQ(rig.strip->color(), (engine::Color{1, 0, 0, 0.5f}));
  // No step lies between, so setColor itself passes the colour on to existing tiles.
  EXPECT_EQ(rig.strip->cache[3]->sprender->color(), (engine::Color{1, 0, 0, 0.5f}));
}

}  // namespace
