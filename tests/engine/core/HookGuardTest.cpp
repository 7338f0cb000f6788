#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/core/Operations.h"
#include "engine/core/Reflection.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// Throws from the one hook it is told to, every time that hook runs.
class Faulty : public engine::Behaviour {
 public:
  std::string throwIn;

  void onCreate() override { fail("onCreate"); }
  void onStart() override {
    fail("onStart");
    startRoutine(slowFail());
  }
  void onFrame() override { fail("onFrame"); }
  void onFixedStep() override { fail("onFixedStep"); }
  void onLateFrame() override { fail("onLateFrame"); }
  void Kick() { fail("Kick"); }
  static void reflect(engine::TypeBuilder<Faulty>& type) {
    type.base<engine::Behaviour>().operation("Kick", &Faulty::Kick);
  }

 private:
  void fail(const char* hook) {
    if (throwIn == hook) throw std::runtime_error("no ball here");
  }
  engine::Routine slowFail() {
    co_await engine::WaitNextFrame{};
    fail("a routine");
  }
};

// Counts its frames: it runs after the faulty one in every stage.
class Witness : public engine::Behaviour {
 public:
  int frames = 0;
  int lateFrames = 0;
  void onFrame() override { ++frames; }
  void onLateFrame() override { ++lateFrames; }
};

struct HookCase {
  const char* hook;
};

class HookBoundaryTest : public ::testing::TestWithParam<HookCase> {};

// Whichever hook throws, the error is logged with the hook, the type and the object named, and the
// frame and every other behaviour go on.
TEST_P(HookBoundaryTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  const std::string hook = GetParam().hook;
  TestWorld test;
  engine::log::Capture capture;
  engine::GameObject& keeper = test.create("Keeper");
  test.world().createTogether([&] { keeper.addComponent<Faulty>().throwIn = hook; });
  Witness& witness = test.create("Witness").addComponent<Witness>();
  test.step();
  if (hook == "Kick") {
    EXPECT_EQ(engine::callOperation(keeper, "Kick"), 1);
  }
  test.step();

  EXPECT_TRUE(
      capture.contains(engine::log::Level::Error, hook + " of Faulty on 'Keeper' threw: no ball here"))
      << hook;
  EXPECT_EQ(witness.frames, 2) << hook;
  EXPECT_EQ(witness.lateFrames, 2) << hook;
}

INSTANTIATE_TEST_SUITE_P(Hooks, HookBoundaryTest,
                         ::testing::Values(HookCase{"onCreate"}, HookCase{"onStart"}, HookCase{"onFrame"},
                                           HookCase{"onFixedStep"}, HookCase{"onLateFrame"}, HookCase{"Kick"},
                                           HookCase{"a routine"}));

// One bad frame is forgiven; a behaviour that throws frame after frame is switched off, once, with a line
// that says so, and the log holds one line per failing frame however many fixed steps failed in it.
TEST(HookBoundary, ABehaviourThatThrowsEveryFrameIsDisabled) {
  TestWorld test(0.1);
  engine::log::Capture capture;
  Faulty& faulty = test.create("Keeper").addComponent<Faulty>();
  faulty.throwIn = "onFixedStep";
  test.step();
  EXPECT_TRUE(faulty.enabled());
  faulty.throwIn.clear();
  test.step();
  faulty.throwIn = "onFixedStep";
  for (int frame = 1; frame < engine::HookGuard::kFailingFramesToDisable; ++frame) {
    test.step();
    EXPECT_TRUE(faulty.enabled()) << "after " << frame << " failing frames in a row";
  }
  test.step();
  EXPECT_FALSE(faulty.enabled());
  test.step(5);

  std::size_t threw = 0;
  std::size_t disabled = 0;
  for (const auto& line : capture.lines()) {
    threw += line.text.find(" threw: ") != std::string::npos;
    disabled += line.text == "Faulty on 'Keeper' is disabled: it threw in 3 frames in a row";
  }
  EXPECT_EQ(threw, 1u + engine::HookGuard::kFailingFramesToDisable);
  EXPECT_EQ(disabled, 1u);
}

}  // namespace
