/*
 * Exercises the world's object copying, scene loading, lookups and long-running routines, with a
 * separate TestWorld for each test. A test builds and wires its objects, calls one operation on
 * the world, then reads the outcome back through lookups and Ref handles. A requested scene load
 * is carried out when the world is stepped, so a test has to step before it can see the new scene.
 * Linker serves two purposes: its references show how a copy is wired, and its flag shows whether
 * a component has been woken.
 */
#include <gtest/gtest.h>

#include "engine/core/RoutineHost.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Ref;
using testing_support::TestWorld;

// Holds references to objects and components inside and outside its hierarchy.
class Linker : public engine::Behaviour {
 public:
  // The target lies below the object being cloned, so the copy must point at its own child
  // instead; outsideObject must keep its target.
  Ref<GameObject> insideObject;
  Ref<Linker> insideComponent;
  Ref<GameObject> outsideObject;
  std::vector<Ref<engine::Transform>> listed;
  int value = 0;
  // Set by onCreate alone, so false means the component has not been woken yet.
  bool created = false;
  void onCreate() override { created = true; }
};

TEST(CloneTest, RemapsReferencesInsideTheCopyAndKeepsOutsideOnes) {
  TestWorld test;
  GameObject& outside = test.create("Outside");
  GameObject& root = test.create("Root");
  GameObject& child = test.create("Child");
  child.transform().setParent(&root.transform());
  child.transform().setLocalPosition({0, 2, 0});
  Linker& childLinker = child.addComponent<Linker>();
  Linker& rootLinker = root.addComponent<Linker>();
  rootLinker.insideObject = &child;
  rootLinker.insideComponent = &childLinker;
  rootLinker.outsideObject = &outside;
  // One target inside the hierarchy and one outside it, so both rules have to hold element by
  // element within a single list.
  rootLinker.listed = {&child.transform(), &outside.transform()};
  rootLinker.value = 7;

  // The copied root is placed at (10, 0, 0) and the child keeps its local offset (0, 2, 0), which
  // puts the copied child at (10, 2, 0).
  GameObject& copy = test.world().clone(root, {10, 0, 0}, engine::Quaternion::identity());
  ASSERT_NE(&copy, &root);
  EXPECT_EQ(copy.name(), "Root(Clone)");
  // Stops the test on a wrong count, because the next statement dereferences child 0.
  ASSERT_EQ(copy.transform().childCount(), 1);
  GameObject& copiedChild = copy.transform().child(0)->gameObject();
  EXPECT_EQ(copiedChild.name(), "Child");
  EXPECT_EQ(copiedChild.transform().position(), (engine::Vector3{10, 2, 0}));

  auto* copiedLinker = copy.getComponent<Linker>();
  ASSERT_NE(copiedLinker, nullptr);
  EXPECT_NE(copiedLinker, &rootLinker);
  EXPECT_EQ(copiedLinker->value, 7);
  EXPECT_TRUE(copiedLinker->created) << "a live copy is created like any new component";
  EXPECT_EQ(copiedLinker->insideObject.get(), &copiedChild);
  // Compared with the component found on the copied child: getting childLinker back here would
  // mean the copy still reached into the original.
  EXPECT_EQ(copiedLinker->insideComponent.get(), copiedChild.getComponent<Linker>());
  EXPECT_EQ(copiedLinker->outsideObject.get(), &outside);
  ASSERT_EQ(copiedLinker->listed.size(), 2u);
  EXPECT_EQ(copiedLinker->listed[0].get(), &copiedChild.transform());
  EXPECT_EQ(copiedLinker->listed[1].get(), &outside.transform());

  // The original is untouched.
  EXPECT_EQ(rootLinker.insideObject.get(), &child);
  EXPECT_EQ(root.transform().position(), engine::Vector3::zero());
}

// The original is switched off before its Linker is added, so nothing wakes while the template is
// set up. The copy takes over the inactive state, and its onCreate is held until setActive(true),
// which runs it without a step.
TEST(CloneTest, InactiveOriginalGivesAnInactiveCopy) {
  TestWorld test;
  GameObject& original = test.create("Template");
  original.setActive(false);
  original.addComponent<Linker>();
  GameObject& copy = test.world().clone(original);
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_FALSE(copy.getComponent<Linker>()->created);
  copy.setActive(true);
  EXPECT_TRUE(copy.getComponent<Linker>()->created);
}

TEST(SceneTest, LoadDestroysWhatIsNotKeptAndKeepsWhatIs) {
  TestWorld test;
  int firstBuilds = 0;
  // The counter is captured by reference, so it tells how often the world ran this builder,
  // reloads included.
  test.world().scenes().add(0, "First", [&](engine::World& w) {
    ++firstBuilds;
    w.createObject("FromFirst");
  });
  test.world().scenes().add(1, "Second", [](engine::World& w) { w.createObject("FromSecond"); });
  ASSERT_TRUE(test.world().loadScene("First"));
  test.step();
  EXPECT_EQ(test.world().sceneName(), "First");
  EXPECT_EQ(test.world().sceneBuildIndex(), 0);

  GameObject& kept = test.create("Kept");
  GameObject& keptChild = test.create("KeptChild");
  keptChild.transform().setParent(&kept.transform());
  // Only the parent is registered; KeptChild must survive through its place in the hierarchy.
  test.world().keepAcrossScenes(kept);
  // A Ref and not a plain pointer, because it is tested again after the object has been destroyed.
  Ref<GameObject> fromFirst = test.world().find("FromFirst");
  ASSERT_TRUE(fromFirst);

  // Loads by build index where the first load went by name. The returned handle reports completion
  // once the step has swapped the scenes.
  auto load = test.world().loadSceneAsync(1);
  EXPECT_FALSE(load->isDone);
  EXPECT_NE(test.world().find("FromFirst"), nullptr) << "a load waits for the end of the frame";
  test.step();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(test.world().sceneName(), "Second");
  EXPECT_EQ(test.world().sceneBuildIndex(), 1);
  EXPECT_FALSE(fromFirst);
  EXPECT_NE(test.world().find("FromSecond"), nullptr);
  EXPECT_NE(test.world().find("Kept"), nullptr);
  EXPECT_NE(test.world().find("KeptChild"), nullptr);

  test.world().loadScene("First");
  test.step();
  // Builds the current scene again, so the step before it is needed to make First current. The
  // builder has then run three times: the opening load, the return from Second and this reload.
  test.world().reloadScene();
  test.step();
  EXPECT_EQ(firstBuilds, 3);
  // Three untagged objects also prove that the reload removed the FromFirst of the build before
  // it; a leftover would make four.
  EXPECT_EQ(test.world().findAllWithTag("Untagged").size(), 3u) << "Kept, KeptChild and one FromFirst";
}

// A refused request returns false for an unregistered name as for an unregistered index, and
// leaves no load waiting for the next step.
TEST(SceneTest, UnknownSceneIsRefused) {
  TestWorld test;
  EXPECT_FALSE(test.world().loadScene("Nowhere"));
  EXPECT_FALSE(test.world().loadScene(42));
  EXPECT_FALSE(test.world().sceneLoadPending());
}

TEST(FindTest, ByTagNameAndType) {
  TestWorld test;
  GameObject& a = test.create("A");
  a.setTag("Ball");
  GameObject& b = test.create("B");
  b.setTag("Ball");
  b.addComponent<Linker>();
  // Shares the tag but is inactive, so the world-wide searches must pass it over: three objects
  // carry "Ball" and two are found.
  GameObject& hidden = test.create("Hidden");
  hidden.setTag("Ball");
  hidden.setActive(false);
  EXPECT_EQ(test.world().findWithTag("Ball"), &a);
  EXPECT_EQ(test.world().findAllWithTag("Ball").size(), 2u);
  EXPECT_EQ(test.world().find("Hidden"), nullptr);
  // Asked before Grandchild gets its Linker, while the one on B is the sole candidate.
  EXPECT_EQ(test.world().findObjectOfType<Linker>(), b.getComponent<Linker>());

  GameObject& child = test.create("Child");
  child.transform().setParent(&b.transform());
  GameObject& grandchild = test.create("Grandchild");
  grandchild.transform().setParent(&child.transform());
  grandchild.addComponent<Linker>();
  EXPECT_EQ(b.transform().find("Child/Grandchild"), &grandchild.transform());
  EXPECT_EQ(b.transform().findDeep("Grandchild"), &grandchild.transform());
  EXPECT_EQ(b.transform().find("Grandchild"), nullptr) << "find looks at direct children only";
  // The search upward starts at the object itself: its own Linker and B's make two, while Child
  // between them has none.
  EXPECT_EQ(grandchild.getComponentsInParent<Linker>().size(), 2u);
  EXPECT_EQ(b.getComponentsInChildren<Linker>().size(), 2u);
  EXPECT_EQ(child.getComponentInParent<Linker>(), b.getComponent<Linker>());
}

class HostedCounter : public engine::Behaviour {};

TEST(RoutineHostTest, RunsRoutinesAcrossSceneLoads) {
  TestWorld test;
  test.world().scenes().add(0, "Only", [](engine::World&) {});
  int ticks = 0;
  // The counter is a parameter and not a capture: a coroutine keeps its parameters in its own
  // frame, whereas captures stay in the lambda object.
  auto ticker = [](int& count) -> engine::Routine {
    for (;;) {
      co_await engine::nextFrame();
      ++count;
    }
  };
  engine::RoutineHost::instance().run(ticker(ticks));
  test.step(2);
  test.world().loadScene("Only");
  test.step(3);
  // One tick per frame, two before the load and three from the step that carries it out. A routine
  // that died with the old scene would stop short of five.
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(&engine::RoutineHost::instance(), test.world().findObjectOfType<engine::RoutineHost>());
}

}  // namespace

namespace {

class Kind : public engine::Behaviour {};
// Derives from Kind, so a query for Kind has to include it, while Other shares just the Behaviour
// base and must stay out.
class SubKind : public Kind {};
class Other : public engine::Behaviour {};

TEST(FindTest, BehavioursOfTypeFollowAdditionsAndDestructions) {
  testing_support::TestWorld test;
  Kind& first = test.create("First").addComponent<Kind>();
  test.create("Other").addComponent<Other>();
  EXPECT_EQ(test.world().behavioursOfType<Kind>(), std::vector<Kind*>{&first});
  SubKind& second = test.create("Second").addComponent<SubKind>();
  // The same query as before the addition, so a remembered answer that was not updated would lack
  // the second entry.
  EXPECT_EQ(test.world().behavioursOfType<Kind>(), (std::vector<Kind*>{&first, &second}));
  test.world().destroy(first.gameObject());
  EXPECT_EQ(test.world().behavioursOfType<Kind>(), std::vector<Kind*>{&second}) << "leaves at once when marked";
  test.step();
  second.gameObject().setActive(false);
  int running = 0;
  // Visits running behaviours, so the deactivated one is skipped here although behavioursOfType
  // still lists it.
  test.world().forEachRunning<Kind>([&](Kind&) { ++running; });
  EXPECT_EQ(running, 0);
  EXPECT_EQ(test.world().behavioursOfType<Kind>().size(), 1u) << "inactive ones are still listed";
}

}  // namespace
