/*
 * Checks the animation clips in two ways. Plain ClipLibraryTest cases mostly read clip data such
 * as tracks, wrap modes and events, while Figure cases put a clip on a real skeleton and measure
 * where the bones end up. Those measurements go through pose, which freezes one moment, and then
 * at, which reads a bone's position. The figure faces +z from the origin, so a larger z is further
 * in front, y is height and +x is its right. The last test drives the penalty keeper's Animator
 * instead of a bare clip player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/figures/ClipLibrary.h"
#include "art/figures/HumanoidSkeleton.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

namespace {

using art::ClipLibrary;
using Sk = art::HumanoidSkeleton;
using engine::Vector3;
using testing_support::TestWorld;

// A bare skeleton at the origin facing +z, with every clip of the library, posed one moment at a time.
class Figure : public ::testing::Test {
 protected:
  Figure() : body(test.create("Figure")), player(body.addComponent<engine::ClipPlayer>()) {
    Sk::build(body);
    // Speed 0 keeps a clip from moving on by itself, so a step poses the figure at exactly the
    // time that was set.
    for (std::string_view name : ClipLibrary::names()) player.addClip(ClipLibrary::clip(name)).setSpeed(0.0f);
    test.step();
  }

  // Shows the pose of `clip` at `seconds` into it.
  void pose(std::string_view clip, float seconds) {
    // The order matters: stop ends the clip shown before so that it cannot mix in, play selects
    // the new one, and only then is its time set. The step applies the pose to the bones, and
    // without it at would still read the old pose.
    player.stop();
    player.play(clip);
    player.clip(clip)->setTime(seconds);
    test.step();
  }
  // The bone must exist, as the result of the search is used unchecked.
  Vector3 at(std::string_view bone) { return body.transform().findDeep(bone)->position(); }

  TestWorld test;
  engine::GameObject& body;
  engine::ClipPlayer& player;
};

// Clips are looked up by name, so a renamed clip or a track for a bone outside the rig shows up
// here.
TEST(ClipLibraryTest, HasEveryClipTheFiguresPlayOnBonesOfTheRig) {
  const char* named[] = {"rest",
                         "tired",
                         "walk",
                         "running",
                         "runtired",
                         "pass",
                         "shoot",
                         "shoot2",
                         "tackle",
                         "alert",
                         "win",
                         "lose",
                         "walk_back",
                         "gk_guard_rest",
                         "gk_save",
                         "gk_save_down",
                         "gk_save_up",
                         "gk_raise_ball",
                         "gk_throw_up",
                         "gk_clear_left_up",
                         "gk_clear_left_down",
                         "gk_clear_right_up",
                         "gk_clear_right_down",
                         "idle",
                         "move left",
                         "move right",
                         "save",
                         "save center",
                         "3D_shot",
                         "Aikick",
                         "stadium rest"};
  for (const char* name : named) {
    auto clip = ClipLibrary::clip(name);
    ASSERT_TRUE(clip) << name;
    for (const engine::BoneTrack& track : clip->tracks())
      EXPECT_TRUE(Sk::find(track.bone)) << name << ": " << track.bone;
  }
  for (auto cast : {ClipLibrary::Cast::FieldPlayer, ClipLibrary::Cast::MatchKeeper,
                    ClipLibrary::Cast::PenaltyKeeper, ClipLibrary::Cast::Kicker, ClipLibrary::Cast::Wall}) {
    for (const auto& clip : ClipLibrary::clipsFor(cast)) EXPECT_TRUE(clip);
  }
  // The capture starts just before the unknown name is asked for: a missing clip must give an
  // empty result and also log an error that names it.
  engine::log::Capture log;
  EXPECT_FALSE(ClipLibrary::clip("moonwalk"));
  EXPECT_TRUE(log.contains(engine::log::Level::Error, "Clip library: no clip 'moonwalk'"));
}

struct Moment {
  const char* clip;
  float time;  // the game acts at this time of the clip
};

class ClipMomentTest : public ::testing::TestWithParam<Moment> {};

TEST_P(ClipMomentTest, FallsInsideTheClip) {
  auto clip = ClipLibrary::clip(GetParam().clip);
  ASSERT_TRUE(clip);
  // A clip that ended sooner would never reach the moment at which the game acts.
  EXPECT_GT(clip->length(), GetParam().time);
  EXPECT_EQ(clip->wrapMode(), engine::WrapMode::Once) << "the game waits for it to end";
}

INSTANTIATE_TEST_SUITE_P(
    Events, ClipMomentTest,
    ::testing::Values(Moment{"shoot", 0.4f}, Moment{"shoot2", 1.3f}, Moment{"pass", 0.5f},
                      Moment{"tackle", 0.5f}, Moment{"gk_clear_left_up", 0.6f},
                      Moment{"gk_clear_left_down", 0.6f}, Moment{"gk_clear_right_up", 0.6f},
                      Moment{"gk_clear_right_down", 0.6f}, Moment{"3D_shot", 0.15f}, Moment{"Aikick", 1.2f}));

TEST(ClipLibraryTest, TheRunUpBeforeACornerOrGoalKickEndsAndKeepersHaveItToo) {
  for (auto cast : {ClipLibrary::Cast::FieldPlayer, ClipLibrary::Cast::MatchKeeper}) {
    const auto clips = ClipLibrary::clipsFor(cast);
    // Searches the cast's own list rather than the whole library, because a clip can exist and
    // still not be handed to keepers.
    auto runUp =
        std::find_if(clips.begin(), clips.end(), [](const auto& c) { return c->name() == "walk_back"; });
    ASSERT_NE(runUp, clips.end());
    EXPECT_EQ((*runUp)->wrapMode(), engine::WrapMode::Once) << "the kick waits for the steps back to end";
  }
  // The looping counterpart is a clip of its own, so the run-up can end without changing it.
  EXPECT_EQ(ClipLibrary::clip("retroceder_bucle")->wrapMode(), engine::WrapMode::Loop);
}

TEST(ClipLibraryTest, TheSignalsTheGameListensForAreInTheClips) {
  auto signal = [](const char* clip) { return ClipLibrary::clip(clip)->events(); };
  ASSERT_EQ(signal("3D_shot").size(), 1u);
  EXPECT_EQ(signal("3D_shot")[0].operation, "Mykick");
  ASSERT_EQ(signal("Aikick").size(), 1u);
  EXPECT_EQ(signal("Aikick")[0].operation, "Aikick");
  ASSERT_EQ(signal("idle").size(), 1u);
  EXPECT_EQ(signal("idle")[0].operation, "onAnimEnd_Idle");
  // The signal sits on the very last moment of the clip, so it marks the end of one idle round.
  EXPECT_FLOAT_EQ(signal("idle")[0].time, ClipLibrary::clip("idle")->length());
}

// A loop jumps from its last moment back to its first, so a difference between the two would show
// as a jerk on every round.
TEST(ClipLibraryTest, LoopsEndWhereTheyStart) {
  for (std::string_view name : ClipLibrary::names()) {
    auto clip = ClipLibrary::clip(name);
    if (clip->wrapMode() != engine::WrapMode::Loop) continue;
    for (const engine::BoneTrack& track : clip->tracks()) {
      const float end = clip->length();
      EXPECT_LT(engine::Quaternion::angle(*track.rotationAt(0.0f), *track.rotationAt(end)), 0.01f)
          << name << " " << track.bone;
      // Rotation is expected on each track, but position is optional and compared only where a
      // track has it.
      if (auto p = track.positionAt(0.0f)) {
        EXPECT_LT(Vector3::distance(*p, *track.positionAt(end)), 1e-5f) << name;
      }
    }
  }
}

TEST_F(Figure, NoPoseSinksIntoTheGround) {
  for (std::string_view name : ClipLibrary::names()) {
    const float length = player.clip(name)->length();
    // Takes 21 evenly spaced poses with both ends included; a clip of 1 s is looked at every 0.05
    // s.
    for (int i = 0; i <= 20; ++i) {
      pose(name, length * static_cast<float>(i) / 20.0f);
      for (const Sk::Bone& bone : Sk::bones()) {
        // Bones may dip up to 0.04 below the ground at y = 0, which leaves room for small
        // overlaps.
        EXPECT_GT(at(bone.name).y, -0.04f) << name << " at " << length * i / 20.0f << " s: " << bone.name;
      }
    }
  }
}

TEST_F(Figure, StandingClipsStandTall) {
  for (const char* name : {"rest", "stadium rest", "lose"}) {
    pose(name, 0.0f);
    EXPECT_GT(at(Sk::kHead).y, 1.5f) << name;
    EXPECT_LT(at(Sk::kRightToe).y, 0.06f) << name;
    EXPECT_LT(at(Sk::kLeftToe).y, 0.06f) << name;
  }
}

TEST_F(Figure, RunningAndWalkingAlternateTheFeet) {
  for (const char* name : {"running", "walk", "runtired"}) {
    const float half = player.clip(name)->length() / 2.0f;
    pose(name, 0.0f);
    // How far the right foot leads at the start. Half a cycle later the left foot must lead by the
    // same amount: right at 0.4 and left at -0.2 give 0.6, and the mirrored pose must give 0.6
    // again.
    const float rightAhead = at(Sk::kRightToe).z - at(Sk::kLeftToe).z;
    pose(name, half);
    const float leftAhead = at(Sk::kLeftToe).z - at(Sk::kRightToe).z;
    EXPECT_GT(rightAhead, 0.3f) << name;
    EXPECT_NEAR(leftAhead, rightAhead, 1e-3f) << name << " is symmetric";
  }
  pose("running", 0.0f);
  EXPECT_GT(at(Sk::kHead).z, at(Sk::kPelvis).z + 0.1f) << "a runner leans into the run";
  EXPECT_GT(at(Sk::kLeftToe).y, 0.3f) << "and kicks the back foot up";
}

TEST_F(Figure, KicksMeetTheBallInFrontAtTheirEventAndSwingBackBefore) {
  // The same kick times as in ClipMomentTest, so a time changed in one table must be changed in
  // the other.
  const Moment kicks[] = {
      {"shoot", 0.4f}, {"shoot2", 1.3f}, {"pass", 0.5f}, {"3D_shot", 0.15f}, {"Aikick", 1.2f}};
  for (const Moment& kick : kicks) {
    pose(kick.clip, kick.time);
    // Measured against the pelvis rather than the origin, so a clip that carries the body forward
    // is judged by its leg alone.
    EXPECT_GT(at(Sk::kRightToe).z, at(Sk::kPelvis).z + 0.15f) << kick.clip;
    EXPECT_LT(at(Sk::kRightToe).y, 0.35f) << kick.clip << " reaches down to the ball";
    // Steps back 0.15 s from the contact. For 3D_shot that is 0.15 - 0.15 = 0, its first pose, so
    // that clip must begin with the leg already drawn back.
    pose(kick.clip, kick.time - 0.15f);
    EXPECT_LT(at(Sk::kRightToe).z, at(Sk::kPelvis).z - 0.1f) << kick.clip << " swings back first";
  }
}

TEST_F(Figure, ATackleSlidesLowWithTheLegOut) {
  pose("tackle", 0.5f);
  EXPECT_LT(at(Sk::kPelvis).y, 0.4f);
  // The left leg is the one stretched out; the kicks above are measured on the right.
  EXPECT_GT(at(Sk::kLeftToe).z, at(Sk::kPelvis).z + 0.7f);
  EXPECT_LT(at(Sk::kLeftToe).y, 0.3f);
}

TEST_F(Figure, CelebrationAndDejectionReadAtAGlance) {
  pose("win", 0.35f);
  EXPECT_GT(at(Sk::kRightHand).y, at(Sk::kHead).y + 0.3f);
  EXPECT_GT(at(Sk::kLeftHand).y, at(Sk::kHead).y + 0.3f);
  // One foot is measured to show that the figure has jumped.
  EXPECT_GT(at(Sk::kRightToe).y, 0.1f) << "off the ground";
  pose("lose", 1.2f);
  EXPECT_GT(at(Sk::kHead).z, at(Sk::kPelvis).z + 0.1f) << "head hung forward";
  pose("tired", 0.0f);
  EXPECT_LT(at(Sk::kRightHand).y, 0.85f) << "hands on the knees";
  EXPECT_GT(at(Sk::kRightHand).z, 0.1f);
}

TEST_F(Figure, KeepersCrouchReadyAndReachForTheBall) {
  pose("gk_guard_rest", 0.0f);
  EXPECT_LT(at(Sk::kPelvis).y, 0.92f);
  EXPECT_GT(at(Sk::kRightHand).z, 0.2f);
  pose("gk_save_up", 0.4f);
  EXPECT_GT(at(Sk::kRightHand).y, 2.1f);
  pose("save center", 0.4f);
  EXPECT_GT(at(Sk::kLeftHand).y, 2.0f);
  pose("gk_save_down", 0.35f);
  EXPECT_LT(at(Sk::kPelvis).y, 0.65f);
  EXPECT_LT(at(Sk::kRightHand).y, 0.5f);
}

// A row of the dive table: which clip, which way, and when to look at it.
struct Dive {
  const char* clip;
  float side;  // -1 to the keeper's left, +1 to the right
  bool high;
  float flight;  // a moment in the air
};

// Joins the posed figure with the table, so each dive gets a fresh skeleton and its own test name.
class DiveTest : public Figure, public ::testing::WithParamInterface<Dive> {};

TEST_P(DiveTest, LaysTheBodyOutToItsSideAndLands) {
  const Dive& d = GetParam();
  pose(d.clip, d.flight);
  // Multiplying by side turns both directions into one check: a dive to the left with the head 0.6
  // to the -x side gives -0.6 * -1 = 0.6, as a dive to the right gives 0.6 * 1.
  const float sideways = (at(Sk::kHead).x - at(Sk::kPelvis).x) * d.side;
  EXPECT_GT(sideways, 0.45f) << "the body lies out toward the dive";
  EXPECT_GT((at(Sk::kRightHand).x - at(Sk::kHead).x) * d.side, 0.1f) << "the hands lead";
  // A high dive is judged by its higher hand, a low one by how near the pelvis is to the ground.
  if (d.high) {
    EXPECT_GT(std::max(at(Sk::kRightHand).y, at(Sk::kLeftHand).y), 1.4f);
  } else {
    EXPECT_LT(at(Sk::kPelvis).y, 0.7f);
  }
  // By 0.6 s high and low dives alike must be down; it is also the time at which ClipMomentTest
  // has the game act on the gk_clear clips.
  pose(d.clip, 0.6f);
  EXPECT_LT(at(Sk::kPelvis).y, 0.35f) << "down on the ground by the landing";
}

INSTANTIATE_TEST_SUITE_P(Dives, DiveTest,
                         ::testing::Values(Dive{"gk_clear_left_up", -1, true, 0.47f},
                                           Dive{"gk_clear_right_up", 1, true, 0.47f},
                                           Dive{"gk_clear_left_down", -1, false, 0.47f},
                                           Dive{"gk_clear_right_down", 1, false, 0.47f},
                                           Dive{"save", 1, true, 0.43f}, Dive{"save left", -1, true, 0.43f}),
                         [](const auto& param) {
                           std::string n = param.param.clip;
                           // Test names may not hold spaces, so "save left" becomes "save_left".
                           for (char& c : n) {
                             if (c == ' ') c = '_';
                           }
                           return n;
                         });

TEST_F(Figure, TheThrowCocksTheArmBehindTheHeadAndLetsGoInFront) {
  const float length = player.clip("gk_throw_up")->length();
  pose("gk_throw_up", 0.6f);
  EXPECT_GT(at(Sk::kRightHand).y, at(Sk::kHead).y - 0.1f);
  EXPECT_LT(at(Sk::kRightHand).z, at(Sk::kHead).z);
  // The release is given as a share of the length, 65 percent, so it moves along if the clip is
  // made longer or shorter.
  pose("gk_throw_up", 0.65f * length);
  EXPECT_GT(at(Sk::kRightHand).y, at(Sk::kRightUpperArm).y);
  EXPECT_GT(at(Sk::kRightHand).z, at(Sk::kHead).z);
}

TEST_F(Figure, SideStepsOpenTowardTheMove) {
  // Each step is measured on the foot of the side moved to: the left toe toward -x, the right toe
  // toward +x.
  pose("move left", 0.15f);
  EXPECT_LT(at(Sk::kLeftToe).x, -0.35f);
  pose("move right", 0.15f);
  EXPECT_GT(at(Sk::kRightToe).x, 0.35f);
}

TEST_F(Figure, TheKickerWaitsWithHandsOnHips) {
  pose("stadium rest", 0.0f);
  for (std::string_view hand : {Sk::kRightHand, Sk::kLeftHand}) {
    EXPECT_GT(at(hand).y, 0.9f);
    EXPECT_LT(at(hand).y, 1.15f);
    // The absolute value lets one range serve both hands, which lie on opposite sides of x = 0.
    EXPECT_GT(std::fabs(at(hand).x), 0.15f);
    EXPECT_LT(std::fabs(at(hand).x), 0.35f);
  }
}

// Runs the controller through its states in order, each check starting from the state the one
// before left: idle, a step to the left, idle again, a save, idle.
TEST(ClipLibraryTest, ThePenaltyKeeperControllerStepsAndSaves) {
  TestWorld test;
  engine::GameObject& keeper = test.create("Keeper");
  Sk::build(keeper);
  auto& animator = keeper.addComponent<engine::Animator>(ClipLibrary::penaltyKeeperController());
  test.step();
  EXPECT_TRUE(animator.currentStateInfo().isName("idle"));
  animator.setInteger("move", -2);
  // The state is read two steps after the parameter changes, not at once.
  test.step(2);
  EXPECT_TRUE(animator.currentStateInfo().isName("move left"));
  animator.setInteger("move", 0);
  test.step(2);
  EXPECT_TRUE(animator.currentStateInfo().isName("idle"));
  // Set before the state starts, so the first posed step already leans to the chosen side. A value
  // of 1 must bring the head to the -x side of the pelvis.
  animator.setFloat("direction", 1.0f);
  animator.play("save", 0, 0.4f);
  test.step();
  EXPECT_LT(keeper.transform().findDeep(Sk::kHead)->position().x,
            keeper.transform().findDeep(Sk::kPelvis)->position().x)
      << "direction 1 dives to the keeper's left";
  // Nothing is set in these sixty steps, so the save has to find its own way back to idle.
  test.step(60);
  EXPECT_TRUE(animator.currentStateInfo().isName("idle"));
}

}  // namespace
