/*
 * Checks helpers that search, clone and take apart trees of game objects. Most tests share a small
 * tree of five objects whose shape tells breadth-first from depth-first order. Searches downwards
 * go level by level and include inactive objects, searches upwards go from the nearest parent to
 * the root, and destruction is spread over several frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "lib/extensions/HierarchyExtensions.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using testing_support::TestWorld;

struct Marker : engine::Behaviour {
  int value = 0;
};
struct Other : engine::Behaviour {};

// root -> (a -> (a1), b -> (b1)), built so that depth first and breadth first differ.
struct Tree {
  explicit Tree(TestWorld& test)
      : root(test.create("root")),
        a(test.create("a")),
        b(test.create("b")),
        a1(test.create("a1")),
        b1(test.create("b1")) {
    a.transform().setParent(&root.transform());
    b.transform().setParent(&root.transform());
    a1.transform().setParent(&a.transform());
    b1.transform().setParent(&b.transform());
  }
  GameObject& root;
  GameObject& a;
  GameObject& b;
  GameObject& a1;
  GameObject& b1;
};

std::vector<std::string> namesOf(const std::vector<Marker*>& markers) {
  std::vector<std::string> names;
  for (const Marker* m : markers) names.push_back(m->gameObject().name());
  return names;
}

TEST(HierarchyExtensionsTest, TieredLookupsGoBreadthFirstAndSeeInactiveObjects) {
  TestWorld test;
  Tree tree(test);
  // A depth-first walk would give a1, b, b1, which is also the order of adding here; the expected
  // b, a1, b1 can come just from going level by level.
  for (GameObject* o : {&tree.a1, &tree.b, &tree.b1}) o->addComponent<Marker>();
  tree.b.setActive(false);

  EXPECT_EQ(namesOf(lib::GetComponentsInChildrenTiered<Marker>(tree.root)),
            (std::vector<std::string>{"b", "a1", "b1"}));
  EXPECT_EQ(namesOf(lib::ChildrenOfType<Marker>(tree.root.transform())),
            (std::vector<std::string>{"b", "a1", "b1"}));
  EXPECT_EQ(lib::GetComponentInTemplateChildren<Marker>(tree.root)->gameObject().name(), "b");
  EXPECT_EQ(lib::GetComponentInTemplateChildren<Other>(tree.root), nullptr);

  EXPECT_EQ(lib::DescendantByName(tree.root.transform(), "b1"), &tree.b1.transform());
  EXPECT_EQ(lib::DescendantByName(tree.root.transform(), "root"), nullptr) << "not the object itself";

  // The layer reaches the object and what lies below it, not its parent.
  lib::SetLayerOfHierarchy(tree.a, 5);
  EXPECT_EQ(tree.a1.layer(), 5);
  EXPECT_EQ(tree.root.layer(), 0);
}

TEST(HierarchyExtensionsTest, ParentsAndOwnership) {
  TestWorld test;
  Tree tree(test);
  Marker& top = tree.root.addComponent<Marker>();
  Marker& middle = tree.a.addComponent<Marker>();
  Other& leaf = tree.a1.addComponent<Other>();
  // The leaf's own object has no marker yet, so the search climbs to a, then to root.
  EXPECT_EQ(lib::GetComponentInParents<Marker>(leaf), &middle);
  EXPECT_EQ(lib::GetComponentsInParents<Marker>(leaf), (std::vector<Marker*>{&middle, &top}));
  EXPECT_TRUE(lib::IsChildOf(leaf, tree.root));
  // A component counts as a child of the very object it sits on.
  EXPECT_TRUE(lib::IsChildOf(leaf, tree.a1));
  EXPECT_FALSE(lib::IsChildOf(leaf, tree.b));

  Marker& added = lib::GetOrAddComponent<Marker>(leaf);
  // Asking through the object finds the marker just added through its component, so no second one
  // is made.
  EXPECT_EQ(&lib::GetOrAddComponent<Marker>(tree.a1), &added);
  EXPECT_THROW(lib::GetOrAddComponent<Marker>(static_cast<engine::Component*>(nullptr)),
               std::invalid_argument);
}

TEST(HierarchyExtensionsTest, InstantiateClonesObjectsAndComponents) {
  TestWorld test;
  GameObject& original = test.create("Original");
  original.addComponent<Other>();
  Marker& marker = original.addComponent<Marker>();
  marker.value = 4;

  // Cloning a component copies the object it sits on and returns the matching component of the
  // copy, with its field values.
  Marker* copy = lib::Instantiate(&marker, {1, 2, 3});
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &marker);
  EXPECT_EQ(copy->value, 4);
  EXPECT_EQ(copy->transform().position(), (engine::Vector3{1, 2, 3}));
  GameObject* object = lib::Instantiate(&original);
  ASSERT_NE(object, nullptr);
  // Without a position given, the clone is placed at the origin.
  EXPECT_EQ(object->transform().position(), engine::Vector3::zero());

  engine::log::Capture log;
  EXPECT_EQ(lib::Instantiate(static_cast<const Marker*>(nullptr)), nullptr);
  EXPECT_TRUE(log.contains(engine::log::Level::Error, "Cannot instaniate 'null'!"));
}

TEST(HierarchyExtensionsTest, DestroyOverTimeTakesOneObjectAFrameDeepestFirst) {
  TestWorld test;
  Tree tree(test);
  // These references turn false once their object is destroyed; the plain references in the tree
  // must not be used after that.
  const std::vector<engine::Ref<GameObject>> all{&tree.root, &tree.a, &tree.b, &tree.a1, &tree.b1};
  lib::DestroyOverTime(tree.root);
  EXPECT_FALSE(tree.root.activeSelf()) << "deactivated at once";

  std::vector<std::string> alive;
  for (int frame = 0; frame < 6; ++frame) {
    // The first step takes both b1 and a1, then b, a and root go one per step, children before
    // parents; the last two steps show that nothing more happens.
    test.step();
    std::string names;
    for (const auto& object : all) names += object ? object->name() + " " : "";
    alive.push_back(names);
  }
  // The first goes in the frame of the call, then one in each frame's routine stage.
  EXPECT_EQ(alive, (std::vector<std::string>{"root a b ", "root a ", "root ", "", "", ""}));
}

}  // namespace
