#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/TestWorld.h"

namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class Plain : public Behaviour {};

// A counting root with a child holding a behaviour and a grandchild, beside an uncounted object.
struct Hierarchy {
  Hierarchy() {
    root.countChanges();
    child.transform().setParent(&root.transform());
    grandchild.transform().setParent(&child.transform());
    test.step();
  }

  testing_support::TestWorld test;
  GameObject& root = test.create("Root");
  GameObject& child = test.create("Child");
  Plain& behaviour = child.addComponent<Plain>();
  GameObject& grandchild = test.create("Grandchild");
  GameObject& outside = test.create("Outside");
};

struct Change {
  std::string name;
  std::function<void(Hierarchy&)> apply;
};

// Every kind of change work made from the hierarchy reads is counted on the root, wherever below it
// the change is made.
TEST(ChangeCountTest, EveryKindOfChangeBelowTheRootIsCounted) {
  const Change changes[] = {
      {"deactivated", [](Hierarchy& t) { t.grandchild.setActive(false); }},
      {"a parent deactivated", [](Hierarchy& t) { t.root.setActive(false); }},
      {"a behaviour disabled", [](Hierarchy& t) { t.behaviour.setEnabled(false); }},
      {"a component added", [](Hierarchy& t) { t.grandchild.addComponent<Plain>(); }},
      {"a component destroyed", [](Hierarchy& t) { t.test.world().destroy(t.behaviour); }},
      {"an object destroyed", [](Hierarchy& t) { t.test.world().destroy(t.grandchild); }},
      {"moved to another parent below",
       [](Hierarchy& t) { t.grandchild.transform().setParent(&t.root.transform()); }},
      {"moved out", [](Hierarchy& t) { t.grandchild.transform().setParent(nullptr); }},
      {"an outside object moved in",
       [](Hierarchy& t) { t.outside.transform().setParent(&t.child.transform()); }},
      {"reordered among its siblings",
       [](Hierarchy& t) {
         t.test.create("Sibling").transform().setParent(&t.root.transform());
         t.child.transform().setParent(nullptr);
         t.child.transform().setParent(&t.root.transform(), false);
       }},
      {"scaled",
       [](Hierarchy& t) {
         t.grandchild.transform().setLocalScale({2, 2, 2});
       }},
      {"turned",
       [](Hierarchy& t) {
         t.grandchild.transform().setLocalEulerAngles({0, 0, 30});
       }},
      {"turned in the world",
       [](Hierarchy& t) {
         t.grandchild.transform().setRotation(Quaternion::euler({0, 90, 0}));
       }},
      {"cloned under it", [](Hierarchy& t) { t.test.world().clone(t.outside, &t.child.transform()); }},
  };
  for (const Change& change : changes) {
    Hierarchy h;
    const std::uint64_t before = h.root.changeCount();
    change.apply(h);
    EXPECT_GT(h.root.changeCount(), before) << change.name;
  }
}

TEST(ChangeCountTest, ChangesOutsideAndRepeatedValuesAreNotCounted) {
  Hierarchy h;
  auto& [test, root, child, behaviour, grandchild, outside] = h;
  const std::uint64_t before = root.changeCount();
  outside.setActive(false);
  outside.transform().setLocalScale({3, 3, 3});
  outside.addComponent<Plain>();
  grandchild.setActive(true);
  behaviour.setEnabled(true);
  grandchild.transform().setParent(&child.transform());
  // The layouts counted here place their objects by their own components, not by positions.
  grandchild.transform().setLocalPosition({1, 2, 3});
  test.step(3);
  EXPECT_EQ(root.changeCount(), before);
}

// The outermost counting object counts for everything below it; a hierarchy moved between counting
// roots is counted by the one it is under now, and a counting object moved out counts for itself again.
TEST(ChangeCountTest, TheOutermostCountingObjectCountsAndMovesFollowTheHierarchy) {
  Hierarchy h;
  auto& [test, root, child, behaviour, grandchild, outside] = h;
  child.countChanges();
  EXPECT_EQ(grandchild.changeCounter(), &root);
  EXPECT_EQ(outside.changeCounter(), nullptr);

  GameObject& other = test.create("Other");
  other.countChanges();
  child.transform().setParent(&other.transform());
  EXPECT_EQ(grandchild.changeCounter(), &other);
  const std::uint64_t rootBefore = root.changeCount();
  const std::uint64_t otherBefore = other.changeCount();
  grandchild.setActive(false);
  EXPECT_EQ(root.changeCount(), rootBefore);
  EXPECT_GT(other.changeCount(), otherBefore);

  child.transform().setParent(nullptr);
  EXPECT_EQ(grandchild.changeCounter(), &child);
  const std::uint64_t childBefore = child.changeCount();
  grandchild.setActive(true);
  EXPECT_GT(child.changeCount(), childBefore);

  GameObject& copy = test.world().clone(child, &root.transform());
  EXPECT_EQ(copy.transform().child(0)->gameObject().changeCounter(), &root);
}

}  // namespace
