/*
 * Checks trails, particle systems and debug lines by counting what is alive after a known number
 * of frames. Each test world advances by a fixed time per step, 0.1 s for trails and lines and
 * 0.05 s for particles, so step(n) stands for n times that much. The expected counts follow from
 * these frame times together with the rates, lifetimes and durations set in the tests; changing
 * one means working out the others again.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/DebugLines.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::ParticleSystem;
using engine::TrailRenderer;
using engine::Vector3;

// Moves its object along +x by one unit every frame.
class Walker final : public engine::Behaviour {
 public:
  // Starting from the origin, the object stands at x = n after n frames, so a trail point's x
  // tells in which frame it was recorded.
  void onFrame() override { transform().translate({1, 0, 0}, engine::Space::World); }
};

class TrailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject& object = test.create("Mover");
    object.addComponent<Walker>();
    trail = &object.addComponent<TrailRenderer>();
    // Below the one unit walked per frame, so no frame is skipped for having moved too little.
    trail->setMinVertexDistance(0.5f);
  }
  testing_support::TestWorld test{0.1};
  TrailRenderer* trail = nullptr;
};

TEST_F(TrailTest, PointsLiveForTheTrailsTime) {
  // Lies between two frame times on purpose: ages 0, 0.1, 0.2 and 0.3 are kept and 0.4 is dropped,
  // with no age landing on the limit.
  trail->setTime(0.35f);
  test.step(10);
  // Points recorded at most 0.35 s ago, one per 0.1 s frame: the last four.
  ASSERT_EQ(trail->positionCount(), 4);
  // Index 0 is the oldest point and the last index the newest. The newest is at x = 10, so a
  // frame's point is recorded after the object has moved.
  EXPECT_EQ(trail->position(3), Vector3(10, 0, 0));
  EXPECT_EQ(trail->position(0), Vector3(7, 0, 0));
}

TEST_F(TrailTest, TimeZeroClearsTheTrailAndRecordsNothing) {
  trail->setTime(5.0f);
  test.step(5);
  EXPECT_EQ(trail->positionCount(), 5);
  trail->setTime(0.0f);
  // Setting the time to zero empties the trail at once, before another frame runs.
  EXPECT_EQ(trail->positionCount(), 0);
  test.step(3);
  EXPECT_EQ(trail->positionCount(), 0);
  trail->setTime(5.0f);
  test.step(2);
  EXPECT_EQ(trail->positionCount(), 2) << "after time 0 the trail starts afresh";
}

TEST_F(TrailTest, NotEmittingRecordsNoNewPoints) {
  trail->setTime(5.0f);
  test.step(3);
  trail->setEmitting(false);
  test.step(3);
  // Points neither come nor go: the object walks on without leaving any, and 0.6 s in all is far
  // below the 5 s they live.
  EXPECT_EQ(trail->positionCount(), 3);
}

// The clone copies the settings, here the time, but not the points, which mark where the original
// has been.
TEST_F(TrailTest, ACloneStartsWithAnEmptyTrail) {
  trail->setTime(5.0f);
  test.step(3);
  engine::GameObject& copy = test.world().clone(trail->gameObject());
  EXPECT_EQ(copy.getComponent<TrailRenderer>()->positionCount(), 0);
  EXPECT_FLOAT_EQ(copy.getComponent<TrailRenderer>()->time(), 5.0f);
}

class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    particles = &test.create("Sparks").addComponent<ParticleSystem>();
    // At 0.05 s a frame this makes exactly one birth per frame, so until the first deaths the
    // count equals the frames played.
    particles->setEmissionRate(20.0f);
    // Just under a second, so a particle's summed frame times never land on its lifetime.
    particles->setStartLifetime(0.975f);
  }
  testing_support::TestWorld test{0.05};
  ParticleSystem* particles = nullptr;
};

TEST_F(ParticleTest, PlaysOnStartAndEmitsAtItsRate) {
  EXPECT_FALSE(particles->isPlaying());
  test.step();  // onStart plays it, and the same frame's step emits its share
  EXPECT_TRUE(particles->isPlaying());
  EXPECT_EQ(particles->particleCount(), 1);
  test.step(10);  // half a second more at 20 per second
  EXPECT_EQ(particles->particleCount(), 11);
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetime) {
  test.step(41);  // two seconds: births balance deaths at rate x lifetime
  // Ages step by 0.05 s from 0, and those up to 0.95 are under the lifetime of 0.975, which makes
  // 20 alive at once.
  EXPECT_EQ(particles->particleCount(), 20);
}

TEST_F(ParticleTest, StopEndsEmissionAndTheLastParticlesLiveOut) {
  test.step(11);
  particles->stop();
  EXPECT_FALSE(particles->isEmitting());
  EXPECT_TRUE(particles->isPlaying()) << "still playing while particles live";
  // The newest particle is now 0.5 s old and still alive; the 12 frames after that bring it to 1.1
  // s, past its lifetime.
  test.step(10);
  EXPECT_GT(particles->particleCount(), 0);
  test.step(12);
  EXPECT_EQ(particles->particleCount(), 0);
  EXPECT_FALSE(particles->isPlaying());
}

TEST_F(ParticleTest, StopWithClearRemovesEveryParticle) {
  test.step(11);
  particles->stop(true);
  EXPECT_EQ(particles->particleCount(), 0);
  EXPECT_FALSE(particles->isPlaying());
}

TEST_F(ParticleTest, EmissionOffPausesBirthsWithoutStopping) {
  test.step(11);
  particles->setEmissionEnabled(false);
  // 1.5 s outlasts every particle, yet the system goes on playing. The 10 frames below bring
  // exactly 10 births, so those missed during the pause are not made up.
  test.step(30);
  EXPECT_EQ(particles->particleCount(), 0);
  EXPECT_TRUE(particles->isPlaying());
  particles->setEmissionEnabled(true);
  test.step(10);
  EXPECT_EQ(particles->particleCount(), 10);
}

TEST_F(ParticleTest, ANonLoopingSystemEndsAfterItsDuration) {
  particles->setLoop(false);
  particles->setDuration(0.5f);
  // 0.55 s is just past the duration, so emission is over; the 30 frames below let the remaining
  // particles die, and playing ends without a call to stop.
  test.step(11);
  EXPECT_FALSE(particles->isEmitting());
  test.step(30);
  EXPECT_FALSE(particles->isPlaying());
}

TEST_F(ParticleTest, NotPlayingOnAwakeWaitsForPlayButEmitWorksAnyway) {
  auto& idle = test.create("Idle").addComponent<ParticleSystem>();
  idle.setPlayOnAwake(false);
  test.step(5);
  EXPECT_FALSE(idle.isPlaying());
  EXPECT_EQ(idle.particleCount(), 0);
  // Adds its particles at once, with no frame in between and without the system playing.
  idle.emit(7);
  EXPECT_EQ(idle.particleCount(), 7);
  idle.play();
  EXPECT_TRUE(idle.isPlaying());
}

TEST_F(ParticleTest, RespectsTheParticleLimit) {
  particles->setMaxParticles(5);
  // Would be 20 births, the oldest 0.95 s old and so still alive; only the limit keeps the count
  // at 5.
  test.step(20);
  EXPECT_EQ(particles->particleCount(), 5);
}

TEST(DebugLinesTest, ALineShowsInItsFrameOrForItsDuration) {
  testing_support::TestWorld test{0.1};
  // The lines are held in static state, so any left by earlier code in the process must go before
  // counting.
  engine::DebugLines::clear();
  test.step();
  // A reference to the world's clock, so the reads below follow each step.
  const auto& time = test.world().time();
  engine::DebugLines::drawLine({0, 0, 0}, {1, 0, 0});
  // Drawn with a duration of 0.25 s: still visible 0.1 s later and gone after 0.4 s. The line
  // above has none and lasts for its frame only, which is why visible() takes both the time and
  // the frame count.
  engine::DebugLines::drawLine({0, 0, 0}, {0, 1, 0}, engine::Color::red(), 0.25f);
  EXPECT_EQ(engine::DebugLines::visible(time.time(), time.frameCount()).size(), 2u);
  test.step();
  EXPECT_EQ(engine::DebugLines::visible(time.time(), time.frameCount()).size(), 1u)
      << "the frame-long line is gone";
  test.step(3);
  EXPECT_TRUE(engine::DebugLines::visible(time.time(), time.frameCount()).empty());
}

}  // namespace
