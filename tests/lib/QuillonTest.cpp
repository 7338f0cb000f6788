/*
 * Tests the library's static host, its screen-size event and its base component, each in a fresh
 * test world. The host and the screen size are shared static state, so the fixture puts both back
 * after each test. Nothing happens until the world is stepped: the tests change something, step,
 * then check counters or weak references.
 */
#include <gtest/gtest.h>

#include "engine/core/RoutineHost.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "lib/Quillon.h"
#include "lib/QuillonBehaviour.h"
#include "lib/pool/VFX.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using testing_support::TestWorld;

class QuillonTest : public ::testing::Test {
 protected:
  // Runs before the fixture's members are destroyed, so the static state is reset while the world
  // still exists.
  void TearDown() override {
    lib::Quillon::reset();
    engine::Screen::reset();
  }
  TestWorld test;
};

class Starter : public engine::Behaviour {};

// The counter is held by reference across the waits, so it must outlive the routine.
engine::Routine countAfterSeconds(int& count, double seconds) {
  for (int i = 0; i < 3; ++i) {
    co_await engine::seconds(seconds);
    ++count;
  }
}

TEST_F(QuillonTest, AFloatingRoutineOutlivesTheStarterItsCallerDestroyed) {
  GameObject& starter = test.create("Starter");
  starter.addComponent<Starter>();
  int ticks = 0;
  lib::Quillon::StartFloatingRoutine(countAfterSeconds(ticks, 0.05));
  test.step();
  test.world().destroy(starter);
  // These steps have to cover three waits of 0.05 s, 0.15 s in all.
  test.step(30);
  EXPECT_EQ(ticks, 3);

  lib::Quillon& host = lib::Quillon::instance();
  EXPECT_EQ(&host.gameObject(), &engine::RoutineHost::instance().gameObject()) << "one host object";
  test.world().scenes().add(0, "Next", [](engine::World&) {});
  test.world().loadScene("Next");
  test.step();
  EXPECT_EQ(&lib::Quillon::instance(), &host) << "kept across scene loads";
}

TEST_F(QuillonTest, ScreenSizeChangesAreReportedOncePerChange) {
  int raised = 0;
  lib::Quillon::onScreenSizeChanged().subscribe([&] { ++raised; });
  test.step(3);
  EXPECT_EQ(raised, 0) << "the size at the start is no change";
  engine::Screen::setSize(640, 480);
  test.step(5);
  EXPECT_EQ(raised, 1);
  // Height alone changes, then width alone. The step between them keeps them two separate changes,
  // so the count goes from 1 to 3.
  engine::Screen::setSize(640, 481);
  test.step();
  engine::Screen::setSize(800, 481);
  test.step(4);
  EXPECT_EQ(raised, 3);
}

class Panel : public lib::QuillonBehaviour {};

TEST_F(QuillonTest, TheBaseComponentCachesItsObjectsParts) {
  GameObject& plain = test.create();
  Panel& bare = plain.addComponent<Panel>();
  EXPECT_EQ(bare.tx.get(), &plain.transform());
  EXPECT_FALSE(bare.rb);
  EXPECT_FALSE(bare.rt);

  GameObject& full = test.create();
  auto& body = full.addComponent<engine::Rigidbody>();
  auto& rect = full.addComponent<engine::RectTransform>();
  // Added after the body and the rect, and checked with no step between.
  Panel& panel = full.addComponent<Panel>();
  EXPECT_EQ(panel.rb.get(), &body);
  EXPECT_EQ(panel.rt.get(), &rect);
}

TEST_F(QuillonTest, DisablingHandsTheActiveEffectsBelowOverAndLeavesInactiveOnes) {
  GameObject& owner = test.create("Owner");
  Panel& panel = owner.addComponent<Panel>();
  GameObject& running = test.create("Running");
  GameObject& idle = test.create("Idle");
  for (GameObject* effect : {&running, &idle}) {
    effect->transform().setParent(&owner.transform());
    effect->addComponent<lib::VFX>().destroyAfterTime = 0.5f;
  }
  idle.setActive(false);
  // These references turn false once their object is destroyed, where a plain C++ reference would
  // dangle.
  const engine::Ref<GameObject> runningRef = &running;
  const engine::Ref<GameObject> idleRef = &idle;

  panel.setEnabled(false);
  EXPECT_EQ(running.transform().parent(), nullptr) << "detached";
  EXPECT_EQ(idle.transform().parent(), &owner.transform());
  // 0.4 s is short of the 0.5 s delay; the next 0.2 s makes 0.6 s and passes it.
  test.stepRealSeconds(0.4);
  EXPECT_TRUE(runningRef);
  test.stepRealSeconds(0.2);
  EXPECT_FALSE(runningRef) << "gone after its own delay";
  EXPECT_TRUE(idleRef);
}

}  // namespace
