/*
 * Checks the cricket figures' sprite sheets from their tables down to a clip actually played in a
 * small world. The clip table is compared with expected frames, endings and messages, then the
 * lead times are measured by a behaviour that notes when messages arrive. The remaining tests read
 * pixels and materials, because recolouring depends on a mask that lies exactly over its picture.
 * Frame numbers are indices into a sheet's sprites, and sheets that share a texture must not reuse
 * them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "art/cricket/CricketPoses.h"
#include "art/cricket/CricketSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "lib/sprites/AnimatedSprite.h"
#include "lib/sprites/SpriteSheet.h"
#include "tests/support/TestWorld.h"

namespace {

using art::CricketSheet;
using art::CricketSprites;
using Repeat = lib::SpriteAnimation::RepeatStyle;

// Notes the game time at which the animation messages arrive.
class MessageClock final : public engine::Behaviour {
 public:
  // In order of arrival, so a test can see both how many messages came and when.
  std::vector<std::pair<std::string, double>> heard;
  void HitNow() { heard.push_back({"HitNow", engine::World::current().time().time()}); }
  void PitchNow() { heard.push_back({"PitchNow", engine::World::current().time().time()}); }
  // A clip holds its message as a name only; registering the methods under these names lets it
  // reach them.
  static void reflect(engine::TypeBuilder<MessageClock>& t) {
    t.operation("HitNow", &MessageClock::HitNow).operation("PitchNow", &MessageClock::PitchNow);
  }
};

struct ClipCase {
  // A function rather than a reference, so the sheet is fetched when its case runs, not when the
  // table is built.
  const CricketSheet& (*sheet)();
  const char* clip;
  int frames;
  Repeat repeat;
  const char* message;  // sent on `messageFrame`, counted from the clip's first frame; null for none
  int messageFrame;
};

TEST(CricketSpritesTest, EveryClipHasItsFramesItsEndAndItsMessageFrame) {
  const ClipCase cases[] = {
      {CricketSprites::batter, CricketSprites::kIdle, 4, Repeat::Loop, nullptr, 0},
      {CricketSprites::batter, CricketSprites::kSwingLeft, 8, Repeat::PlayAnimation, CricketSprites::kHitNow,
       4},
      {CricketSprites::batter, CricketSprites::kSwingRight, 8, Repeat::PlayAnimation, CricketSprites::kHitNow,
       4},
      {CricketSprites::batter, CricketSprites::kBowled, 6, Repeat::StayAtEnd, nullptr, 0},
      {CricketSprites::batter, CricketSprites::kCelebrate, 6, Repeat::Loop, nullptr, 0},
      {CricketSprites::bowler, CricketSprites::kIdle, 4, Repeat::Loop, nullptr, 0},
      {CricketSprites::bowler, CricketSprites::kRunUp, 6, Repeat::Loop, nullptr, 0},
      {CricketSprites::bowler, CricketSprites::kPitch, 14, Repeat::PlayAnimation, CricketSprites::kPitchNow,
       10},
      {CricketSprites::fielder, CricketSprites::kIdle, 4, Repeat::Loop, nullptr, 0},
      {CricketSprites::fielder, CricketSprites::kRun, 6, Repeat::Loop, nullptr, 0},
      {CricketSprites::fielder, CricketSprites::kCatch, 4, Repeat::StayAtEnd, nullptr, 0},
      {CricketSprites::fielder, CricketSprites::kThrow, 6, Repeat::PlayAnimation, nullptr, 0},
      {CricketSprites::keeper, CricketSprites::kIdle, 4, Repeat::Loop, nullptr, 0},
      {CricketSprites::keeper, CricketSprites::kCatch, 4, Repeat::StayAtEnd, nullptr, 0},
      {CricketSprites::umpire, CricketSprites::kIdle, 4, Repeat::Loop, nullptr, 0},
      {CricketSprites::umpire, CricketSprites::kOut, 3, Repeat::StayAtEnd, nullptr, 0},
      {CricketSprites::umpire, CricketSprites::kSix, 3, Repeat::StayAtEnd, nullptr, 0},
  };
  for (const ClipCase& c : cases) {
    const CricketSheet& sheet = c.sheet();
    const lib::SpriteAnimation* clip = sheet.animation(c.clip);
    // Has to stop the test here, since the checks below read through the pointer.
    ASSERT_NE(clip, nullptr) << c.clip;
    SCOPED_TRACE(sheet.picture->name() + " " + c.clip);
    // First and last are both part of the clip, hence the + 1: frames 4 to 11 make 8.
    EXPECT_EQ(clip->frameLast - clip->frameFirst + 1, c.frames);
    // Frames index the sheet's sprites, so the last one must lie below their count.
    EXPECT_LT(clip->frameLast, int(sheet.sprites.size()));
    EXPECT_EQ(clip->repeat, c.repeat);
    // A clip that hands over to another at its end must name one that this same sheet has.
    if (c.repeat == Repeat::PlayAnimation) {
      EXPECT_NE(sheet.animation(clip->nextAnimation), nullptr);
    }
    if (!c.message) {
      EXPECT_TRUE(clip->messages.empty());
      continue;
    }
    ASSERT_EQ(clip->messages.size(), 1u);
    EXPECT_EQ(clip->messages[0].message, c.message);
    // The clip stores the sheet's frame index while the table counts from the clip's start: a clip
    // starting at frame 8 with its message on 4 must hold 12.
    EXPECT_EQ(clip->messages[0].frame, clip->frameFirst + c.messageFrame);
  }
}

TEST(CricketSpritesTest, ClipsOfOneTextureNeverShareFrames) {
  // The batter has a texture to himself; the other four figures are drawn into one, so their
  // frames are checked as one group.
  for (const std::vector<const CricketSheet*>& texture :
       {std::vector<const CricketSheet*>{&CricketSprites::batter()},
        std::vector<const CricketSheet*>{&CricketSprites::bowler(), &CricketSprites::fielder(),
                                         &CricketSprites::keeper(), &CricketSprites::umpire()}}) {
    // The set keeps distinct frames while the sum counts every use, so they agree only without
    // overlap. Clips 0 to 3 and 3 to 5 would give 6 distinct frames against a sum of 7.
    std::set<int> used;
    int frames = 0;
    for (const CricketSheet* sheet : texture) {
      EXPECT_EQ(sheet->picture, texture.front()->picture) << "one material recolours the whole side";
      for (const auto& clip : sheet->animations) {
        for (int f = clip.frameFirst; f <= clip.frameLast; ++f) used.insert(f);
        frames += clip.frameLast - clip.frameFirst + 1;
      }
    }
    EXPECT_EQ(int(used.size()), frames);
  }
}

// The lead the strike windows are built on is the time a played swing really takes to its message.
TEST(CricketSpritesTest, TheLeadsAreWhenAPlayedClipSendsItsMessage) {
  // A step of about 4.2 ms, fine enough to place the message: the check below allows one and a
  // half steps, 6.25 ms.
  constexpr double kStep = 1.0 / 240.0;
  const struct {
    const CricketSheet& (*sheet)();
    const char* clip;
    float lead;
  } cases[] = {{CricketSprites::batter, CricketSprites::kSwingLeft, CricketSprites::swingLeadSeconds()},
               {CricketSprites::batter, CricketSprites::kSwingRight, CricketSprites::swingLeadSeconds()},
               {CricketSprites::bowler, CricketSprites::kPitch, CricketSprites::pitchLeadSeconds()}};
  // The numerators are the message frames of the table above, 4 and 10, which puts the leads near
  // 0.222 and 0.556 seconds.
  EXPECT_NEAR(CricketSprites::swingLeadSeconds(), 4.0 / 18.0, 0.01);
  EXPECT_NEAR(CricketSprites::pitchLeadSeconds(), 10.0 / 18.0, 0.01);
  for (const auto& c : cases) {
    // A new world for each case, so no message from an earlier clip can be heard.
    testing_support::TestWorld test(kStep);
    engine::GameObject& figure = test.create("Figure");
    auto& sheet = figure.addComponent<lib::SpriteSheet>();
    // The component needs the sheet's clips before one can be played by name.
    c.sheet().applyTo(sheet);
    auto& sprite = figure.addComponent<lib::AnimatedSprite>();
    sprite.sheet = &sheet;
    auto& clock = figure.addComponent<MessageClock>();
    // One step passes before the start is noted, so whatever the new components do first is not
    // counted in the lead.
    test.step();
    const double start = test.world().time().time();
    sprite.PlayAnimation(c.clip);
    // About 360 steps, or 1.5 seconds, well past the longest lead. Running on also shows up a
    // message sent twice, as exactly one is expected.
    test.step(int(1.5 / kStep));
    ASSERT_EQ(clock.heard.size(), 1u) << c.clip;
    EXPECT_NEAR(clock.heard[0].second - start, c.lead, kStep * 1.5) << c.clip;
  }
}

TEST(CricketSpritesTest, TheBatMeetsTheBallInFrontAndTheBallLeavesTheBowlerHighInFront) {
  // Contact and release are offsets from the figure, with y upwards, so the signs of x below tell
  // which way each figure faces.
  const engine::Vector2 drive = CricketSprites::batContactOffset(CricketSprites::kSwingLeft);
  const engine::Vector2 pull = CricketSprites::batContactOffset(CricketSprites::kSwingRight);
  EXPECT_GT(drive.x, 0.2f) << "the batter faces +x";
  EXPECT_GT(pull.x, 0.2f);
  EXPECT_LT(drive.y, pull.y) << "the drive meets the ball low, the pull at the chest";
  const engine::Vector2 release = CricketSprites::releaseOffset();
  EXPECT_LT(release.x, 0.0f) << "the bowler faces -x";
  EXPECT_GT(release.y, 1.3f) << "released above the head";
}

// Mask and picture line up: every masked pixel is drawn, each channel is used by the teams' figures,
// and the umpire keeps his own colours.
TEST(CricketSpritesTest, TheMaskMarksOnlyDrawnPixelsAndSparesTheUmpire) {
  const CricketSheet& batter = CricketSprites::batter();
  int channels[3] = {0, 0, 0};
  const engine::Texture& picture = *batter.picture;
  const engine::Texture& mask = *batter.mask;
  // The loop reads both textures at the same x and y, which needs equal sizes.
  ASSERT_EQ(picture.width(), mask.width());
  ASSERT_EQ(picture.height(), mask.height());
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const engine::Color m = mask.pixel(x, y);
      // Faint mask pixels, with channels summing to less than a half, count as unmasked.
      if (m.r + m.g + m.b < 0.5f) continue;
      ASSERT_GT(picture.pixel(x, y).a, 0.0f) << x << ", " << y;
      // Red is tried first, then green, and the rest falls to blue. A pixel of 0.2 in all three
      // sums to 0.6, passes the test above and is counted as blue.
      channels[m.r > 0.5f ? 0 : m.g > 0.5f ? 1 : 2] += 1;
    }
  }
  for (const int count : channels) EXPECT_GT(count, 500);

  const CricketSheet& umpire = CricketSprites::umpire();
  const engine::Texture& fieldingMask = *umpire.mask;
  const lib::SpriteAnimation& idle = *umpire.animation(CricketSprites::kIdle);
  // The umpire's picture also holds the bowler, fielder and keeper, whose kit may be masked, so
  // only the rect of his first idle frame is examined.
  const engine::Rect frame = umpire.sprites[std::size_t(idle.frameFirst)]->rect;
  float drawn = 0.0f;
  for (int y = int(frame.y); y < int(frame.yMax()); ++y) {
    for (int x = int(frame.x); x < int(frame.xMax()); ++x) {
      const engine::Color m = fieldingMask.pixel(x, y);
      EXPECT_LT(m.r + m.g + m.b, 0.01f) << x << ", " << y;
      drawn += umpire.picture->pixel(x, y).a;
    }
  }
  // An empty frame would have no mask either; this makes sure the umpire is really there.
  EXPECT_GT(drawn, 500.0f);
}

TEST(CricketSpritesTest, SheetsAreTheSameEveryTimeTheyAreDrawn) {
  // Draws the batter a second time under another name, so equal bytes show that neither the name
  // nor an earlier drawing affects the pixels.
  const std::vector<CricketSheet> again = CricketSheet::draw("again", {art::CricketPoses::batter()});
  EXPECT_EQ(again.front().picture->bytes(), CricketSprites::batter().picture->bytes());
  EXPECT_EQ(again.front().mask->bytes(), CricketSprites::batter().mask->bytes());
}

TEST(CricketSpritesTest, MaterialsRecolourThroughTheSheetsMask) {
  const auto batting = CricketSprites::battingMaterial();
  const auto fielding = CricketSprites::fieldingMaterial();
  EXPECT_EQ(batting->shaderName(), engine::Material::kSpritesMaskRecolour);
  // Compares the textures themselves, so an equal copy of the mask would not pass.
  EXPECT_EQ(batting->texture(engine::Material::kMaskTexture), CricketSprites::batter().mask);
  // The keeper stands for the whole fielding side, whose figures share one picture.
  EXPECT_EQ(fielding->texture(engine::Material::kMaskTexture), CricketSprites::keeper().mask);
  // Each call must give a new material; with a shared one, recolouring one side would change every
  // other user of it.
  EXPECT_NE(batting, CricketSprites::battingMaterial()) << "each side recolours its own material";
}

}  // namespace
