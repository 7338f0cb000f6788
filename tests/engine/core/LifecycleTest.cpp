/*
 * Pins down when behaviour hooks run and when destroyed things disappear. Recorder components
 * append "label:hook" entries to one shared journal, and a test compares the whole list, which
 * checks order, repeats and absences at once. Adding, enabling and activating call their hooks
 * straight away, while start and the frame stages wait for a step, and removal of destroyed
 * objects waits for the end of one. Tests therefore clear the journal between phases, so that a
 * comparison covers a single phase. The last group checks that createTogether holds back onCreate
 * until a build has wired its components.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {

using engine::Behaviour;
using engine::GameObject;
using testing_support::TestWorld;

// Shared by the recorders of a test and by LateOnly. It lives at namespace scope, so it outlasts
// the fixture and has to be cleared explicitly.
std::vector<std::string> journal;

// Writes every hook it receives into the journal, prefixed with its label.
class Recorder : public Behaviour {
 public:
  // The arguments given to addComponent arrive here. A clone carries the label over, so the
  // entries of an original and its copy look the same.
  explicit Recorder(std::string label = "r") : label_(std::move(label)) {}
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onFixedStep() override { note("fixed"); }
  void onFrame() override { note("frame"); }
  void onLateFrame() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void onAppPause(bool paused) override { note(paused ? "app-pause" : "app-resume"); }

 protected:
  void note(const std::string& hook) { journal.push_back(label_ + ":" + hook); }
  std::string label_;
};

// Adds a Recorder to its own object during its first frame.
class Spawner : public Recorder {
 public:
  using Recorder::Recorder;
  // Calls the base first so that its own "frame" entry is still written, and before the one for
  // the component it adds.
  void onFrame() override {
    Recorder::onFrame();
    if (!spawned_) {
      spawned_ = true;
      gameObject().addComponent<Recorder>("late-added");
    }
  }

 private:
  // Limits the spawning to one component; without it another recorder would join with each frame.
  bool spawned_ = false;
};

// GoogleTest builds a new fixture per test, so the world starts out fresh each time, whereas the
// journal needs SetUp.
class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  // One fixed step (0.02 s) per frame keeps the journal easy to read.
  TestWorld test{0.02};
};

TEST_F(LifecycleTest, HooksRunInFrameOrderAcrossComponents) {
  GameObject& object = test.create("Subject");
  object.addComponent<Recorder>("a");
  object.addComponent<Recorder>("b");
  // Both hooks ran inside addComponent with no step taken, so a was enabled before b was added.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable"}));

  journal.clear();
  test.step();
  // A stage finishes for both components before the next stage begins, and within a stage they run
  // in the order they were added.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "b:start", "a:fixed", "b:fixed", "a:frame",
                                               "b:frame", "a:late", "b:late"}));

  journal.clear();
  test.world().destroy(object);
  EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
  test.step();
  // Teardown goes component by component, disable then destroy, unlike the frame stages, which go
  // hook by hook.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:disable", "a:destroy", "b:disable", "b:destroy"}))
      << "an object destroyed between frames gets no more hooks in the frame it goes";
}

// Overrides nothing itself: every hook it has comes from Recorder.
class Inheritor : public Recorder {
 public:
  using Recorder::Recorder;
};

// Overrides a single hook, so it shows up in one stage and has a mask with one kind in it.
class LateOnly : public Behaviour {
 public:
  void onLateFrame() override { journal.push_back("l:late"); }
};

TEST_F(LifecycleTest, HooksReachInheritedOverridesAndClonesInCreationOrder) {
  GameObject& inheriting = test.create("Inheriting");
  inheriting.addComponent<Inheritor>("i");
  test.create("Late").addComponent<LateOnly>();
  // Created last, after Late. In the late stage the expected order i, l, i therefore shows that
  // hooks follow creation order and are not grouped by type.
  test.world().clone(inheriting);
  journal.clear();
  test.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"i:start", "i:start", "i:fixed", "i:fixed", "i:frame",
                                               "i:frame", "i:late", "l:late", "i:late"}));
}

class ToucherOnExit : public Behaviour {
 public:
  // The body is empty on purpose of the check: overriding the hook is what counts, not what it
  // does.
  void onContactExit(const engine::Contact&) override {}
};

// Overrides a trigger hook itself and inherits the contact override, so its mask must combine both
// kinds.
class TriggerWatcher : public ToucherOnExit {
 public:
  void onTriggerStay(engine::Collider&) override {}
};

// The physics tells touches only to behaviours whose type, or a base between it and Behaviour,
// overrides one of the hooks of that kind.
TEST(BehaviourHooks, TouchesAreToldToTypesThatOverrideAHookOfTheirKind) {
  // Equality, not a bit test, so a hook kind reported without an override would fail as well.
  EXPECT_EQ(Behaviour::hooksOf<LateOnly>(), Behaviour::kLateFrameHook);
  EXPECT_EQ(Behaviour::hooksOf<ToucherOnExit>(), Behaviour::kContactHook);
  EXPECT_EQ(Behaviour::hooksOf<TriggerWatcher>(), Behaviour::kContactHook | Behaviour::kTriggerHook);
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsOnTheNext) {
  test.create("Spawner").addComponent<Spawner>("s");
  // The spawner adds its recorder from inside onFrame here. What this frame records is cleared,
  // leaving the newcomer's first full frame for the comparison.
  test.step();
  journal.clear();
  test.step();
  // The newcomer's start comes before the fixed stage, and s has no start entry because it started
  // one frame earlier. In the later stages s stays ahead, having been added first.
  const std::vector<std::string> expected{"late-added:start", "s:fixed", "late-added:fixed", "s:frame",
                                          "late-added:frame", "s:late",  "late-added:late"};
  EXPECT_EQ(journal, expected);
}

// Adding to an inactive object records nothing, not even create. Activation runs create and
// enable, and start follows in the next step together with that frame's stages.
TEST_F(LifecycleTest, ComponentOnInactiveObjectIsCreatedWhenActivated) {
  GameObject& object = test.create();
  object.setActive(false);
  object.addComponent<Recorder>("x");
  EXPECT_TRUE(journal.empty());
  test.step();
  EXPECT_TRUE(journal.empty());
  object.setActive(true);
  test.step();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"x:create", "x:enable", "x:start", "x:fixed", "x:frame", "x:late"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesHierarchyAndReactivatingEnablesIt) {
  GameObject& parent = test.create("Parent");
  GameObject& child = test.create("Child");
  child.transform().setParent(&parent.transform());
  parent.addComponent<Recorder>("p");
  child.addComponent<Recorder>("c");
  test.step();
  journal.clear();

  // The hooks run within the call, parent before child. The child's own flag stays true and just
  // its state in the hierarchy changes, which is why reactivating the parent is enough to bring it
  // back.
  parent.setActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"p:disable", "c:disable"}));
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  journal.clear();
  test.step();
  EXPECT_TRUE(journal.empty()) << "inactive hierarchies get no frame hooks";

  parent.setActive(true);
  // Enable alone: create and start belong to a component's first activation and do not repeat.
  EXPECT_EQ(journal, (std::vector<std::string>{"p:enable", "c:enable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoFramesAndStartsWhenFirstEnabled) {
  GameObject& object = test.create();
  Recorder& r = object.addComponent<Recorder>("d");
  // The component was already created and enabled by addComponent, so disabling it adds "disable",
  // and the step that follows must not start it.
  r.setEnabled(false);
  test.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"d:create", "d:enable", "d:disable"}));
  journal.clear();
  r.setEnabled(true);
  test.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"d:enable", "d:start", "d:fixed", "d:frame", "d:late"}));
}

// The application's pause and resume (a minimised window, a phone app sent to the background) reach
// every running behaviour, and only those.
TEST_F(LifecycleTest, ApplicationPauseAndResumeReachEveryRunningBehaviour) {
  test.create("Running").addComponent<Recorder>("on");
  test.create("Disabled").addComponent<Recorder>("off").setEnabled(false);
  test.step();
  journal.clear();
  // Delivers the hooks during the call, without a step, and holds the game time under the
  // Application holder until the matching call with false.
  test.world().sendAppPause(true);
  EXPECT_TRUE(test.world().time().isPaused(engine::PauseHolder::Application));
  test.world().sendAppPause(false);
  EXPECT_FALSE(test.world().time().isPaused());
  EXPECT_EQ(journal, (std::vector<std::string>{"on:app-pause", "on:app-resume"}));
}

// Destroys another object and one of its own components during its frame.
class Destroyer : public Behaviour {
 public:
  engine::Ref<GameObject> victim;
  engine::Ref<Behaviour> ownVictim;
  void onFrame() override {
    // Ref gives null for an unset or vanished target, so later frames do not destroy the same
    // thing twice.
    if (GameObject* v = victim.get()) engine::World::current().destroy(*v);
    if (Behaviour* b = ownVictim.get()) engine::World::current().destroy(*b);
  }
};

class FrameCounter : public Behaviour {
 public:
  int frames = 0;
  void onFrame() override { ++frames; }
};

// The destroyer is added between its two targets. In creation order the victim's counter comes
// before it and its own sibling after it, so destruction hits one entry already passed and one
// still ahead in the running stage.
TEST_F(LifecycleTest, DestroyingWhileTheFrameIteratesSkipsTheDeadAndRemovesAtTheEnd) {
  GameObject& killer = test.create("Killer");
  GameObject& victim = test.create("Victim");
  FrameCounter& victimCounter = victim.addComponent<FrameCounter>();
  Destroyer& destroyer = killer.addComponent<Destroyer>();
  FrameCounter& ownCounter = killer.addComponent<FrameCounter>();
  destroyer.victim = &victim;
  destroyer.ownVictim = &ownCounter;
  // The plain references to both counters dangle once the step has removed them, so the checks
  // below go through these handles.
  engine::Ref<FrameCounter> victimRef = &victimCounter;
  engine::Ref<FrameCounter> ownRef = &ownCounter;

  test.step();
  EXPECT_FALSE(victimRef) << "the victim's counter went with its object";
  EXPECT_FALSE(ownRef) << "a destroyed component goes at the end of the frame";
  EXPECT_EQ(test.world().find("Victim"), nullptr);
  EXPECT_NE(test.world().find("Killer"), nullptr);
  EXPECT_EQ(killer.getComponent<FrameCounter>(), nullptr);
}

// Work kept by component index (who hears an object's touches) holds while the revision stands.
TEST_F(LifecycleTest, TheComponentsRevisionMovesWithTheComponentListAndOnlyWithIt) {
  GameObject& object = test.create("Listed");
  FrameCounter& counter = object.addComponent<FrameCounter>();
  test.step();
  std::uint64_t revision = object.componentsRevision();
  counter.setEnabled(false);
  object.setActive(false);
  object.setActive(true);
  test.step();
  EXPECT_EQ(object.componentsRevision(), revision) << "the list did not change";

  object.addComponent<FrameCounter>();
  EXPECT_GT(object.componentsRevision(), revision) << "a component joined";
  // Takes a new baseline after the addition; against the old one, the check that marking changes
  // nothing would fail.
  revision = object.componentsRevision();
  test.world().destroy(counter);
  EXPECT_EQ(object.componentsRevision(), revision) << "marked, it is still in the list";
  test.step();
  EXPECT_GT(object.componentsRevision(), revision) << "it left at the end of the frame";
}

// At 0.02 s a frame the delay of 0.5 s is 25 steps. The checks sit at 24 steps (0.48 s) and 26
// steps (0.52 s), leaving one step on either side for rounding in the summed time.
TEST_F(LifecycleTest, DestroyWithDelayWaitsThatMuchGameTime) {
  GameObject& object = test.create("Timed");
  engine::Ref<GameObject> ref = &object;
  test.world().destroy(object, 0.5f);
  test.step(24);  // 0.48 s
  EXPECT_TRUE(ref);
  test.step(2);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, RefEmptiesOnlyWhenTheTargetIsGone) {
  GameObject& object = test.create("Target");
  Recorder& recorder = object.addComponent<Recorder>();
  engine::Ref<GameObject> objectRef = &object;
  engine::Ref<Recorder> componentRef = &recorder;
  // A handle to a derived type converts to one for its base and must empty together with it.
  engine::Ref<Behaviour> baseRef = componentRef;
  EXPECT_EQ(componentRef.get(), &recorder);
  test.world().destroy(object);
  EXPECT_TRUE(objectRef) << "still there until the end of the frame";
  // Tells a marked object from a live one during the time in which the handle still resolves.
  EXPECT_TRUE(objectRef->isDestroyed());
  test.step();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_FALSE(baseRef);
  // A new object may reuse the slot; the old handle must not see it.
  GameObject& reuse = test.create("Reuse");
  EXPECT_FALSE(objectRef);
  EXPECT_NE(objectRef.get(), &reuse);
}

}  // namespace

namespace {

// Reads, when it is created, a value the builder sets only after adding it.
class WiredAtCreation : public engine::Behaviour {
 public:
  int wired = 0;
  // Three outcomes can be told apart: -1 means onCreate has not run, 0 that it ran before the
  // wiring, and another value that it ran after.
  int seenAtCreation = -1;
  void onCreate() override { seenAtCreation = wired; }
};

TEST(CreateTogetherTest, ComponentsWakeOnlyOnceTheBuildHasWiredThem) {
  testing_support::TestWorld test;
  WiredAtCreation* early = nullptr;
  WiredAtCreation* hidden = nullptr;
  // Runs the build at once and wakes the active components before returning, so their values can
  // be checked with no step in between.
  test.world().createTogether([&] {
    engine::GameObject& object = test.create("Wired");
    early = &object.addComponent<WiredAtCreation>();
    early->wired = 7;
    engine::GameObject& inactive = test.create("Inactive");
    inactive.setActive(false);
    hidden = &inactive.addComponent<WiredAtCreation>();
    hidden->wired = 3;
    EXPECT_EQ(early->seenAtCreation, -1) << "held back while the build runs";
  });
  EXPECT_EQ(early->seenAtCreation, 7);
  EXPECT_EQ(hidden->seenAtCreation, -1) << "an inactive object wakes when it is activated";
  hidden->gameObject().setActive(true);
  EXPECT_EQ(hidden->seenAtCreation, 3);
}

// The exception must reach the caller and also end the holding back. If it did not end, the later
// component would still read -1 instead of 0.
TEST(CreateTogetherTest, ABuildThatThrowsHoldsBackNothingAfterIt) {
  testing_support::TestWorld test;
  EXPECT_THROW(test.world().createTogether([] { throw std::runtime_error("broken build"); }),
               std::runtime_error);
  WiredAtCreation& later = test.create("Later").addComponent<WiredAtCreation>();
  EXPECT_EQ(later.seenAtCreation, 0) << "woken at once";
}

TEST(CreateTogetherTest, SceneBuildersRunSo) {
  testing_support::TestWorld test;
  int seen = -1;
  struct Reader : engine::Behaviour {
    int* out = nullptr;
    int value = 0;
    // Writes through out without a check, so it depends on the builder having set the pointer
    // before the component wakes.
    void onCreate() override { *out = value; }
  };
  test.world().scenes().add(0, "Wired", [&](engine::World& w) {
    Reader& r = w.createObject("Reader").addComponent<Reader>();
    r.out = &seen;
    r.value = 42;
  });
  // Queues the load; the builder runs during the step that follows, which is when seen becomes 42.
  test.world().loadScene(0);
  test.step();
  EXPECT_EQ(seen, 42);
}

}  // namespace
