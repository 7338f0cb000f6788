/*
 * Tests how an animated sprite wakes, starts, continues, ends and is copied, and how pixel sizes
 * convert to world units. Most tests add named frame ranges to a SpriteRig, play one, step the
 * world by a number of frame times and compare the picture or the frame position. That position is
 * a fraction: playing forwards starts 0.49 before the first frame, playing backwards 0.49 after
 * the last.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "lib/sprites/SpriteExtensions.h"
#include "tests/lib/sprites/SpriteRig.h"

namespace {

using lib::AnimatedSprite;
using lib::SpriteAnimation;
using sprite_tests::SpriteRig;
using Repeat = SpriteAnimation::RepeatStyle;

// Seconds one frame lasts at speed 1; dividing by SpriteRig::kStep turns a number of frames into
// world steps.
constexpr double kFrame = 1.0 / 18.0;

TEST(AnimatedSpriteTest, WakingFindsOrAddsItsRendererAndPlaysTheStartAnimation) {
  testing_support::TestWorld test;
  engine::GameObject& figure = test.create("Figure");
  auto& sheet = figure.addComponent<lib::SpriteSheet>();
  sheet.sprites = art::BouncingBallSheet::make(16).sprites;
  sheet.animations.push_back({"Idle", "", 2, 4});
  engine::log::Capture log;
  AnimatedSprite* sprite = nullptr;
  // Sheet and start animation are set in the same createTogether call that adds the component, and
  // the sprite then plays from them without a PlayAnimation call.
  test.world().createTogether([&] {
    sprite = &figure.addComponent<AnimatedSprite>();
    sprite->sheet = &sheet;
    sprite->startAnimation = "Idle";
    sprite->startDirection = -1;
    sprite->timeOffset = 0.25f;
  });
  ASSERT_TRUE(sprite->sprender);
  EXPECT_EQ(sprite->sprender->sprite(), sheet.sprites[2]);
  // Frame 2 less 0.49 gives 1.51. The offset is added in frames, not seconds, and 1.76 still shows
  // sprite 2.
  EXPECT_FLOAT_EQ(sprite->frame, 1.51f + 0.25f);
  EXPECT_EQ(sprite->FacingDirection(), -1);
  EXPECT_EQ(figure.transform().rotation(), AnimatedSprite::left);
  EXPECT_TRUE(log.contains("Figure plays Idle"));

  engine::GameObject& icon = test.create("Icon");
  auto& image = icon.addComponent<engine::Image>();
  auto& onImage = icon.addComponent<AnimatedSprite>();
  EXPECT_EQ(onImage.targetImage.get(), &image);
  EXPECT_FALSE(onImage.sprender) << "an image is enough";
}

TEST(AnimatedSpriteTest, EndStyles) {
  {
    SpriteRig rig;
    rig.add("Once", 0, 2, Repeat::DieAtEnd);
    rig.sprite->PlayAnimation("Once");
    // A Ref turns false once its object is destroyed, so it can be tested afterwards where a plain
    // reference would dangle.
    const engine::Ref<engine::GameObject> object = &rig.object;
    // Frames 0 to 2 last three frame times: after 2.5 the object still exists, after 3.5 it is
    // gone.
    rig.test.step(int(2.5 * kFrame / SpriteRig::kStep));
    EXPECT_TRUE(object);
    rig.test.step(int(1.0 * kFrame / SpriteRig::kStep));
    EXPECT_FALSE(object) << "destroyed at its end";
  }
  {
    SpriteRig rig;
    SpriteAnimation& jump = rig.add("Jump", 0, 2, Repeat::PlayAnimation);
    jump.nextAnimation = "Fall";
    rig.add("Fall", 5, 7);
    rig.sprite->PlayAnimation("Jump");
    // Jump takes three frame times, so 3.2 falls within the first frame of Fall, sprite 5.
    rig.test.step(int(3.2 * kFrame / SpriteRig::kStep));
    EXPECT_EQ(rig.sprite->CurrentAnimationName(), "Fall");
    EXPECT_EQ(rig.shown(), 5);
  }
  {
    SpriteRig rig;
    rig.add("Stay", 0, 1);
    rig.sprite->PlayAnimation("Stay");
    rig.sprite->PlayAnimation("Nowhere", 1);
    EXPECT_EQ(rig.sprite->CurrentAnimationName(), "Stay") << "an unknown name leaves the animation playing";
    EXPECT_TRUE(rig.sprite->HasAnimation("Stay"));
    EXPECT_FALSE(rig.sprite->HasAnimation("Nowhere"));
  }
}

TEST(AnimatedSpriteTest, ContinueAnimationRestartsOnlyWhenAskedForSomethingElse) {
  SpriteRig rig;
  rig.add("Walk", 0, 7);
  // Held in a variable so that the same callback can be passed twice; a fresh lambda counts as
  // another one, even if it also does nothing.
  const lib::AnimationCallback step = [] {};
  rig.sprite->PlayAnimation("Walk", 0, 1.0f, step);
  rig.test.step(20);
  const float at = rig.sprite->frame;
  // Only the sign of the speed decides whether the way is the same: going from 1 to 2 does not
  // restart.
  rig.sprite->ContinueAnimation("Walk", -1, 2.0f, step);
  EXPECT_EQ(rig.sprite->frame, at) << "same animation, same way, same callback";
  EXPECT_EQ(rig.object.transform().rotation(), AnimatedSprite::left);
  EXPECT_EQ(rig.sprite->FacingDirection(), 0) << "going on turns the sprite but keeps the facing";
  rig.sprite->ContinueAnimation("Walk", 1, 1.0f, [] {});
  EXPECT_FLOAT_EQ(rig.sprite->frame, -0.49f) << "another callback restarts";
  EXPECT_EQ(rig.sprite->FacingDirection(), 1);
  rig.test.step(20);
  // Passing the sprite's own callback back leaves the direction as the only difference that can
  // cause the restart.
  rig.sprite->ContinueAnimation("Walk", 0, -1.0f, rig.sprite->onFrameChange);
  EXPECT_FLOAT_EQ(rig.sprite->frame, 7.49f) << "the other way restarts";
}

TEST(AnimatedSpriteTest, CopyTakesOverSheetAnimationAndPosition) {
  SpriteRig rig;
  rig.add("Walk", 0, 7);
  rig.sprite->PlayAnimation("Walk", 0, 1.5f);
  rig.test.step(37);
  // The copy lives in the same world as the original, so one step call moves both on by the same
  // time.
  auto& copy = rig.test.create("Copy").addComponent<AnimatedSprite>();
  copy.Copy(*rig.sprite);
  EXPECT_EQ(copy.CurrentAnimationName(), "Walk");
  EXPECT_EQ(copy.frame, rig.sprite->frame);
  EXPECT_EQ(copy.frameDirection, rig.sprite->frameDirection);
  EXPECT_EQ(copy.lastFrame, rig.sprite->lastFrame);
  EXPECT_EQ(copy.shownSprite(), rig.sprite->shownSprite());
  rig.test.step(11);
  EXPECT_EQ(copy.shownSprite(), rig.sprite->shownSprite()) << "and keeps in step";
}

TEST(AnimatedSpriteTest, UnitConversionsFollowTheRendererScale) {
  SpriteRig rig;
  rig.add("Walk", 0, 7);
  rig.sprite->PlayAnimation("Walk");
  // 16-pixel frames at 64 pixels per unit.
  EXPECT_FLOAT_EQ(lib::UnitsPerPixel(*rig.sprite->sprender), 1.0f / 64.0f);
  rig.object.transform().setLocalScale({2, 2, 1});
  EXPECT_FLOAT_EQ(lib::UnitsPerPixel(*rig.sprite->sprender), 2.0f / 64.0f);
  // The inverse of the line above: 64 pixels per unit drawn at twice the size leave 32.
  EXPECT_FLOAT_EQ(lib::PixelsPerUnit(*rig.sprite->sprender), 32.0f);
  // This renderer has no sprite to measure, and the answer is 0.
  engine::SpriteRenderer empty;
  EXPECT_EQ(lib::PixelsPerUnit(empty), 0.0f);
}

}  // namespace
