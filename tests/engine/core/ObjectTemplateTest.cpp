/*
 * Checks a template that builds its prototype from a recipe and makes awake instances of it. The
 * recipe runs once per template in the first test, later requests return the same object, and
 * instantiate gives a named, active, placed object while the prototype stays inactive. Both tests
 * watch one static wake counter, so each sets it to zero before any component is made.
 */
#include "engine/core/ObjectTemplate.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;

// Counts the components of its kind that woke.
class Waker : public engine::Behaviour {
 public:
  static inline int created = 0;
  void onCreate() override { ++created; }
};

TEST(ObjectTemplateTest, ThePrototypeSleepsAndEachInstanceWakes) {
  testing_support::TestWorld test;
  Waker::created = 0;
  engine::ObjectTemplate crate("Crate", [](GameObject& root) {
    root.addComponent<Waker>();
    // Made at the top level and parented after, as recipes may.
    GameObject& lid = root.world().createObject("Lid");
    lid.addComponent<Waker>();
    lid.transform().setParent(&root.transform(), false);
  });
  GameObject& prototype = crate.prototype(test.world());
  EXPECT_EQ(&crate.prototype(test.world()), &prototype) << "built once";
  EXPECT_FALSE(prototype.activeSelf());
  EXPECT_EQ(Waker::created, 0) << "neither the prototype nor its child woke";

  GameObject& copy = crate.instantiate(test.world(), {1, 2, 3});
  EXPECT_NE(&copy, &prototype);
  EXPECT_EQ(copy.name(), "Crate");
  EXPECT_TRUE(copy.activeInHierarchy());
  EXPECT_EQ(copy.transform().position(), engine::Vector3(1, 2, 3));
  // Two wakes: one for the copied root and one for its copied lid.
  EXPECT_EQ(Waker::created, 2);
  test.step();
  EXPECT_FALSE(prototype.isDestroyed());
}

TEST(ObjectTemplateTest, ARecipeThatThrowsLeavesNoPrototypeAndHoldsNothingBack) {
  testing_support::TestWorld test;
  Waker::created = 0;
  const std::size_t before = test.world().objectCount();
  engine::ObjectTemplate broken("Broken", [](GameObject&) { throw std::runtime_error("no wood"); });
  EXPECT_THROW(broken.prototype(test.world()), std::runtime_error);
  // The count is compared after a full frame, so a half-built root removed only at the end of a
  // frame passes too.
  test.step();
  EXPECT_EQ(test.world().objectCount(), before);
  // A throwing recipe must also undo whatever kept its objects asleep; otherwise this unrelated
  // component would stay silent.
  test.create("Later").addComponent<Waker>();
  EXPECT_EQ(Waker::created, 1) << "creation hooks run at once again";
}

}  // namespace
