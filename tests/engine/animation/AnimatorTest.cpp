/*
 * Tests the animator's state machine, blending, inverse kinematics, recording and error reports on
 * a small keeper figure. Clips hold a single bone at a fixed height, so reading that height after
 * a frame shows which state is playing or how far a fade has got. Most tests set parameters, step
 * the world by whole frames of 1/60 s and then compare state, time and height. The tests at the
 * end work on a controller alone and check which states and transitions it refuses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::AnimatorTransition;
using engine::IKGoal;
using engine::Vector3;
using engine::WrapMode;
using testing_support::TestWorld;
using Mode = AnimatorCondition::Mode;

// A clip that holds the bone "Bone" at one height, so the pose tells which state is showing.
std::shared_ptr<AnimationClip> heldAt(const std::string& name, float length, float height,
                                      WrapMode wrap = WrapMode::Loop) {
  // One key is enough, since a track holds its end keys; the height is the same at every time of
  // the clip.
  auto clip = std::make_shared<AnimationClip>(name, length, wrap);
  clip->track("Bone").positions = {{0.0f, {0, height, 0}}};
  return clip;
}

// The keeper-like controller: idle and two moves on an integer, a dive on a bool, back at its end.
std::shared_ptr<AnimatorController> keeperController() {
  auto c = std::make_shared<AnimatorController>("keeper");
  c->addInt("move");
  c->addBool("dive");
  c->addFloat("distance", 1.0f);
  // Idle is added first and is the state the figure starts in.
  c->addState({"idle", heldAt("idle", 1.0f, 0.0f)});
  c->addState({"move left", heldAt("move left", 1.0f, 1.0f)});
  c->addState({"move right", heldAt("move right", 1.0f, 2.0f)});
  // A 2 s clip at speed 2 makes the state last 1 s, or 60 frames.
  c->addState({"save", heldAt("save", 2.0f, 3.0f, WrapMode::Once), 2.0f});
  c->addState({"save center", heldAt("save center", 1.0f, 4.0f, WrapMode::Once)});
  c->addTransition({"idle", "move left", {{"move", Mode::Less, -1.0f}}, {}, 0.0f});
  c->addTransition({"idle", "move right", {{"move", Mode::Equals, 2.0f}}, {}, 0.0f});
  c->addTransition({"move left", "idle", {{"move", Mode::Equals, 0.0f}}, {}, 0.0f});
  // The empty source name means any state. Both dives wait for the same bool, and distance picks
  // between them: its default of 1 gives "save", and 0.05 gives "save center".
  c->addTransition({"", "save", {{"dive", Mode::IsTrue}, {"distance", Mode::Greater, 0.1f}}, {}, 0.0f});
  c->addTransition({"", "save center", {{"dive", Mode::IsTrue}, {"distance", Mode::Less, 0.1f}}, {}, 0.0f});
  // Without conditions the exit time of 1 alone triggers the way back, when the clip has played
  // through once.
  c->addTransition({"save", "idle", {}, 1.0f, 0.0f});
  // The fade of 0.2 s takes 12 frames, while the other transitions switch at once.
  c->addTransition({"save center", "idle", {}, 1.0f, 0.2f});
  return c;
}

// Counts the animator passes and sets both hand goals in the IK pass.
class PassCounter : public engine::Behaviour {
 public:
  int moves = 0;
  int iks = 0;
  // The frame number of each IK pass, which lets a test spot a pass that is doubled or skipped.
  std::vector<long long> ikFrames;
  int ikLayer = -1;
  // Target of the right hand in world space, used only while weight is above zero.
  Vector3 reach;
  float weight = 0.0f;

  void onAnimatorMove() override { ++moves; }
  void onAnimatorIK(int layer) override {
    ++iks;
    ikLayer = layer;
    ikFrames.push_back(gameObject().world().time().frameCount());
    // A goal lasts one frame, so it is set again in each pass; with weight 0 nothing is set and
    // the goal lapses.
    if (weight > 0.0f) {
      auto* animator = getComponent<Animator>();
      animator->setIKPosition(IKGoal::RightHand, reach);
      animator->setIKPositionWeight(IKGoal::RightHand, weight);
    }
  }
};

// A keeper figure with a bone and a right arm chain at 60 frames a second.
class AnimatorTest : public ::testing::Test {
 protected:
  // Builds the bones before the animator is added and then runs one frame, so tests start with the
  // machine already going. The pass counts may therefore be above zero, and tests compare against
  // a value they read first.
  AnimatorTest() : figure(test.create("Keeper")) {
    bone = &child(figure.transform(), "Bone", {0, 0, 0});
    upper = &child(figure.transform(), "Bip001 R UpperArm", {0, 1.5f, 0});
    // The small forward offset keeps the arm from being perfectly straight and makes the upper arm
    // about 0.3007 long, which the 2e-3 tolerance in the IK test allows for.
    forearm = &child(*upper, "Bip001 R Forearm", {0, -0.3f, 0.02f});
    hand = &child(*forearm, "Bip001 R Hand", {0, -0.3f, 0.0f});
    animator = &figure.addComponent<Animator>(keeperController());
    counter = &figure.addComponent<PassCounter>();
    test.step();
  }

  engine::Transform& child(engine::Transform& parent, const std::string& name, Vector3 at) {
    engine::Transform& t = test.create(name).transform();
    t.setParent(&parent, false);
    // Set after parenting, so the position is relative to the parent.
    t.setLocalPosition(at);
    return t;
  }
  float shown() const { return bone->localPosition().y; }

  TestWorld test;
  engine::GameObject& figure;
  engine::Transform* bone;
  engine::Transform* upper;
  engine::Transform* forearm;
  engine::Transform* hand;
  Animator* animator;
  PassCounter* counter;
};

// No transition links the two moves directly, so the test returns to idle before asking for the
// other side. With fades of zero length, one frame is enough to show the new pose in full.
TEST_F(AnimatorTest, StartsInTheDefaultStateAndTransitionsOnParameters) {
  EXPECT_TRUE(animator->currentStateInfo(0).isName("idle"));
  animator->setInteger("move", -2);
  test.step();
  EXPECT_TRUE(animator->currentStateInfo().isName("move left"));
  EXPECT_FLOAT_EQ(shown(), 1.0f);
  animator->setInteger("move", 0);
  test.step();
  EXPECT_TRUE(animator->currentStateInfo().isName("idle"));
  animator->setInteger("move", 2);
  test.step();
  EXPECT_TRUE(animator->currentStateInfo().isName("move right"));
  EXPECT_FLOAT_EQ(shown(), 2.0f);
}

TEST_F(AnimatorTest, TransitionsFromAnyStateTestEveryCondition) {
  // Set before the bool, so that the distance already points to the centre dive when the frame
  // tests the links.
  animator->setFloat("distance", 0.05f);
  animator->setBool("dive", true);
  test.step();
  EXPECT_TRUE(animator->currentStateInfo().isName("save center"));
  test.step(5);
  EXPECT_TRUE(animator->currentStateInfo().isName("save center")) << "never into the state already playing";
  // The bool stays true, so the link from any state holds in every frame. Five more frames bring
  // the time to about 0.08; a restart in each frame would keep it near zero.
  EXPECT_GT(animator->currentStateInfo().normalizedTime, 0.05f);
}

TEST_F(AnimatorTest, AStateEndsIntoTheNextAtItsExitTimeWithACrossFade) {
  animator->play("save center");
  // The state lasts 60 frames: after 59 it still plays, and the next one reaches the exit time.
  // From then on the target counts as the current state, although the fade has just begun.
  test.step(59);
  EXPECT_TRUE(animator->currentStateInfo().isName("save center"));
  test.step();
  EXPECT_TRUE(animator->currentStateInfo().isName("idle"));
  EXPECT_TRUE(animator->isInTransition());
  test.step(6);
  EXPECT_NEAR(shown(), 4.0f * 0.5f, 1e-3f) << "half-way through the 0.2 s fade from 4 to 0";
  test.step(6);
  EXPECT_FALSE(animator->isInTransition());
  EXPECT_FLOAT_EQ(shown(), 0.0f);
}

// From 0.25 the state needs 0.75 s, or 45 frames, to its end. After 44 it stands at 0.25 + 44/60,
// about 0.983, and one more frame takes it to idle.
TEST_F(AnimatorTest, PlayStartsAStateFromANormalisedTime) {
  animator->play("save", 0, 0.25f);
  {
    const engine::AnimatorStateInfo info = animator->currentStateInfo();
    EXPECT_TRUE(info.isName("save"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(info.length, 1.0f) << "a 2 s clip at speed 2";
    EXPECT_FALSE(info.loop);
  }
  test.step(44);
  EXPECT_TRUE(animator->currentStateInfo().isName("save"));
  EXPECT_NEAR(animator->currentStateInfo().normalizedTime, 0.25f + 44.0f / 60.0f, 1e-4f);
  test.step();
  EXPECT_TRUE(animator->currentStateInfo().isName("idle"));
  animator->play("idle", 0, 0.5f);
  // Three frames move idle from 0.5 to 0.5 + 3/60 = 0.55, and playing it again without a time must
  // not change that.
  test.step(3);
  animator->play("idle");
  EXPECT_NEAR(animator->currentStateInfo().normalizedTime, 0.55f, 1e-4f) << "the default keeps the time";
}

// The exit point lies at 0.5, 1.5 and so on. The bool is set after 40 frames, at 0.67, so frame
// 80, at 1.33, still shows the walk; frame 95, at 1.58, has passed the second exit point.
TEST_F(AnimatorTest, ExitTimeOfALoopingStateComesOncePerPass) {
  auto c = std::make_shared<AnimatorController>("loops");
  c->addBool("go");
  c->addState({"walk", heldAt("walk", 1.0f, 0.0f)});
  c->addState({"stop", heldAt("stop", 1.0f, 1.0f)});
  c->addTransition({"walk", "stop", {{"go", Mode::IsTrue}}, 0.5f, 0.0f});
  animator->setController(c);
  test.step(40);
  animator->setBool("go", true);
  test.step(40);
  EXPECT_TRUE(animator->currentStateInfo().isName("walk")) << "the exit at 0.5 passed while 'go' was false";
  test.step(15);
  EXPECT_TRUE(animator->currentStateInfo().isName("stop")) << "the next pass offers it again, at 1.5";
}

// A swap takes effect at once: the new start state is current before any frame runs, and the old
// parameters are gone with the old controller. The pose follows with the next frame.
TEST_F(AnimatorTest, SwappingTheControllerRestartsWithItsDefaults) {
  animator->setInteger("move", -2);
  test.step(10);
  auto other = std::make_shared<AnimatorController>("other");
  other->addFloat("height", 0.5f);
  other->addState({"stand", heldAt("stand", 1.0f, 7.0f)});
  animator->setController(other);
  EXPECT_TRUE(animator->currentStateInfo().isName("stand"));
  EXPECT_FLOAT_EQ(animator->getFloat("height"), 0.5f);
  EXPECT_FALSE(animator->hasParameter("move"));
  test.step();
  EXPECT_FLOAT_EQ(shown(), 7.0f);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsStillAndSkipsItsPasses) {
  test.step(6);
  const float before = animator->currentStateInfo().normalizedTime;
  const int passes = counter->moves;
  animator->setEnabled(false);
  // Half a second passes while the animator is off. None of it is caught up later: the first frame
  // after it is switched on adds a single pass.
  test.step(30);
  EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, before);
  EXPECT_EQ(counter->moves, passes);
  animator->setEnabled(true);
  test.step();
  EXPECT_EQ(counter->moves, passes + 1);
}

TEST_F(AnimatorTest, RootMotionAndIKPassesRunOncePerFrame) {
  const int moves = counter->moves;
  const int iks = counter->iks;
  // Frames noted before this point are dropped, so the neighbour check below sees just the ten
  // frames stepped here.
  counter->ikFrames.clear();
  test.step(10);
  EXPECT_EQ(counter->moves, moves + 10);
  EXPECT_EQ(counter->iks, iks + 10);
  EXPECT_EQ(counter->ikLayer, 0);
  for (std::size_t i = 1; i < counter->ikFrames.size(); ++i)
    EXPECT_EQ(counter->ikFrames[i], counter->ikFrames[i - 1] + 1);
}

TEST_F(AnimatorTest, HandIKReachesTheTargetInProportionToItsWeight) {
  // Taken before any goal is set, as the starting point for the half-weight check.
  const Vector3 rest = hand->position();
  // The target is about 0.415 from the shoulder, well inside the arm's length of about 0.6, so the
  // hand can reach it exactly.
  const Vector3 target = upper->position() + Vector3(0.2f, -0.1f, 0.35f);
  counter->reach = target;
  counter->weight = 1.0f;
  test.step();
  EXPECT_LT(Vector3::distance(hand->position(), target), 1e-3f);
  EXPECT_NEAR(Vector3::distance(upper->position(), forearm->position()), 0.3f + 0.0f, 2e-3f)
      << "bones keep length";

  counter->weight = 0.5f;
  // The idle clip has no track for the arm, so the last frame's solved rotations would remain.
  // They are reset so that the half weight starts from the rest pose again.
  upper->setLocalRotation(engine::Quaternion::identity());
  forearm->setLocalRotation(engine::Quaternion::identity());
  test.step();
  EXPECT_LT(Vector3::distance(hand->position(), Vector3::lerp(rest, target, 0.5f)), 1e-3f);

  counter->weight = 4.0f;
  test.step();
  EXPECT_FLOAT_EQ(animator->ikPositionWeight(IKGoal::RightHand), 1.0f)
      << "weights count as their nearest bound";
  // The counter now sets no goal at all, so the weight of 1 from the frame before must have been
  // dropped.
  counter->weight = 0.0f;
  test.step();
  EXPECT_FLOAT_EQ(animator->ikPositionWeight(IKGoal::RightHand), 0.0f) << "goals last one frame";
}

// The take is 60 frames long, 1 s: the first half shows the left move and the second half idle.
// Jumping to 0.25 and to 0.9 must therefore bring back both the state and the height of that half.
TEST_F(AnimatorTest, ARecordedTakePlaysBackItsPosesAndStates) {
  animator->setInteger("move", -2);
  test.step();
  animator->startRecording(1000);
  EXPECT_EQ(animator->recorderMode(), Animator::RecorderMode::Record);
  test.step(30);
  animator->setInteger("move", 0);
  test.step(30);
  animator->stopRecording();
  EXPECT_FLOAT_EQ(animator->recorderStartTime(), 0.0f);
  EXPECT_NEAR(animator->recorderStopTime(), 1.0f, 1e-4f);

  animator->startPlayback();
  animator->setPlaybackTime(0.25f);
  test.step();
  EXPECT_TRUE(animator->currentStateInfo().isName("move left"));
  EXPECT_FLOAT_EQ(shown(), 1.0f);
  // Read during playback to show that the state's time is played back too and does not sit at
  // zero.
  const float liveTime = animator->currentStateInfo().normalizedTime;
  animator->setPlaybackTime(0.9f);
  test.step(20);
  EXPECT_TRUE(animator->currentStateInfo().isName("idle"));
  EXPECT_FLOAT_EQ(shown(), 0.0f);
  // A time past the end of the take is pulled back to its stop time of 1 s.
  animator->setPlaybackTime(5.0f);
  EXPECT_NEAR(animator->playbackTime(), 1.0f, 1e-4f);
  EXPECT_NE(liveTime, 0.0f);

  animator->stopPlayback();
  EXPECT_EQ(animator->recorderMode(), Animator::RecorderMode::Offline);
}

TEST_F(AnimatorTest, ARecordingKeepsOnlyItsLastFrames) {
  // Room for 11 frames keeps those numbered 20 to 30 of the 30 stepped, so the take starts at
  // 20/60 s and ends at 30/60 s.
  animator->startRecording(11);
  test.step(30);
  animator->stopRecording();
  EXPECT_NEAR(animator->recorderStartTime(), 20.0f / 60.0f, 1e-4f);
  EXPECT_NEAR(animator->recorderStopTime(), 30.0f / 60.0f, 1e-4f);
}

// Four mistakes are made in each of three rounds: a missing parameter, a wrong kind, a missing
// state and a layer that does not exist. Twelve bad calls must leave four lines, and the rejected
// value must not reach the integer.
TEST_F(AnimatorTest, UnknownNamesAreReportedOnceEach) {
  engine::log::Capture log;
  for (int i = 0; i < 3; ++i) {
    animator->setFloat("speed", 1.0f);
    animator->setFloat("move", 1.0f);
    animator->play("jump");
    animator->play("idle", 1);
  }
  EXPECT_EQ(log.lines().size(), 4u);
  EXPECT_TRUE(log.contains("Animator on 'Keeper': parameter 'speed' does not exist"));
  EXPECT_TRUE(log.contains("Animator on 'Keeper': parameter 'move' is of another kind"));
  EXPECT_TRUE(log.contains("Animator on 'Keeper': state 'jump' does not exist"));
  EXPECT_EQ(animator->getInteger("move"), 0);
}

TEST_F(AnimatorTest, StateClipEventsCallTheObjectsOperations) {
  auto c = std::make_shared<AnimatorController>("signals");
  auto idle = heldAt("idle", 0.5f, 0.0f);
  int ends = 0;
  // The event sits right at the end of the clip. It is due at 0.5 s and 1 s, so 61 frames, just
  // over 1 s, include both and leave one frame for rounding.
  idle->addEvent({0.5f, {}, {}, [&] { ++ends; }});
  c->addState({"idle", idle});
  animator->setController(c);
  test.step(61);
  EXPECT_EQ(ends, 2) << "once per pass of the looping state";
}

// The direction lies a quarter of the way from the right clip to the left one. Height and state
// length are both mixed as 0.75 * 1 + 0.25 * 3 = 1.5.
TEST_F(AnimatorTest, ABlendStateMixesItsClipsByItsParameter) {
  auto c = std::make_shared<AnimatorController>("dives");
  c->addFloat("direction");
  auto right = heldAt("save right", 1.0f, 1.0f, WrapMode::Once);
  auto left = heldAt("save left", 3.0f, 3.0f, WrapMode::Once);
  std::vector<std::string> landed;
  // Both events lie half-way through their own clips, so the play position alone cannot decide
  // which one fires; the weight has to.
  right->addEvent({0.5f, {}, {}, [&] { landed.push_back("right"); }});
  left->addEvent({1.5f, {}, {}, [&] { landed.push_back("left"); }});
  ASSERT_TRUE(c->addState({"save", nullptr, 1.0f, "direction", {{0.0f, right}, {1.0f, left}}}));
  animator->setController(c);
  animator->setFloat("direction", 0.25f);
  test.step();
  EXPECT_NEAR(shown(), 0.75f * 1.0f + 0.25f * 3.0f, 1e-5f);
  EXPECT_FLOAT_EQ(animator->currentStateInfo().length, 0.75f * 1.0f + 0.25f * 3.0f);
  // All the weight moves to the left clip before either event is due.
  animator->setFloat("direction", 1.0f);
  test.step();
  EXPECT_FLOAT_EQ(shown(), 3.0f);
  test.step(100);
  EXPECT_EQ(landed, (std::vector<std::string>{"left"})) << "the events of the clip that counts most";
}

// The three refused states have an integer as blend parameter, thresholds that fall, and neither
// clip nor blend. Each must log one line.
TEST(AnimatorControllerTest, ABlendNeedsAFloatParameterAndRisingThresholds) {
  AnimatorController c("blends");
  c.addInt("move");
  c.addFloat("direction");
  auto a = heldAt("a", 1.0f, 0.0f);
  auto b = heldAt("b", 1.0f, 1.0f);
  engine::log::Capture log;
  EXPECT_FALSE(c.addState({"on int", nullptr, 1.0f, "move", {{0.0f, a}, {1.0f, b}}}));
  EXPECT_FALSE(c.addState({"backwards", nullptr, 1.0f, "direction", {{1.0f, a}, {0.0f, b}}}));
  EXPECT_FALSE(c.addState({"empty", nullptr}));
  EXPECT_EQ(log.lines().size(), 3u);
  EXPECT_TRUE(c.addState({"fine", nullptr, 1.0f, "direction", {{0.0f, a}, {1.0f, b}}}));
  // The state was given no clip of its own, and it takes that of its first blend entry.
  EXPECT_EQ(c.states().back().clip, a);
}

// One transition the controller must refuse. The text also becomes part of the test's name, so it
// may hold only letters, digits and underscores.
struct BadTransition {
  const char* what;
  AnimatorTransition transition;
};

class AnimatorControllerRejectsTest : public ::testing::TestWithParam<BadTransition> {};

// Everything a transition could need is set up correctly here, so the one line logged comes from
// the transition itself, and a refused one must not be stored.
TEST_P(AnimatorControllerRejectsTest, ATransitionThatCannotWork) {
  AnimatorController c("checks");
  c.addFloat("speed");
  c.addBool("grounded");
  c.addState({"idle", heldAt("idle", 1.0f, 0.0f)});
  c.addState({"run", heldAt("run", 1.0f, 1.0f)});
  engine::log::Capture log;
  EXPECT_FALSE(c.addTransition(GetParam().transition));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(c.links().empty());
}

// The cases cover a missing state, a missing parameter, two comparisons that do not suit the
// parameter's kind, and a transition with neither condition nor exit time.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorControllerRejectsTest,
    ::testing::Values(BadTransition{"missing_state", {"idle", "fly", {{"speed", Mode::Greater, 1.0f}}}},
                      BadTransition{"missing_parameter", {"idle", "run", {{"jump", Mode::IsTrue}}}},
                      BadTransition{"float_tested_for_equality",
                                    {"idle", "run", {{"speed", Mode::Equals, 1.0f}}}},
                      BadTransition{"bool_compared", {"idle", "run", {{"grounded", Mode::Greater, 0.0f}}}},
                      BadTransition{"nothing_to_wait_for", {"idle", "run", {}}}),
    [](const auto& param) { return std::string(param.param.what); });

}  // namespace
