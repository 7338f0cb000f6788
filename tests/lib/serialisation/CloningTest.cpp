/*
 * Checks the copying helpers: deep clones of object graphs, copies of vectors, and the pairwise
 * walk and comparison of two vectors. What counts is which objects are new and which are shared,
 * so pointers are compared as well as the values behind them.
 */
#include "lib/serialisation/Cloning.h"

#include <gtest/gtest.h>

#include <vector>

#include "lib/serialisation/SerializationError.h"
#include "tests/lib/serialisation/SampleTypes.h"

namespace {

using namespace samples;

TEST(CloningTest, CloneOfACycleIsANewCycle) {
  auto a = std::make_shared<Node>(Node{"a", nullptr});
  auto b = std::make_shared<Node>(Node{"b", a});
  a->next = b;
  std::shared_ptr<Node> copy = lib::Clone(a);
  ASSERT_TRUE(copy && copy->next);
  EXPECT_NE(copy, a);
  EXPECT_NE(copy->next, b);
  EXPECT_EQ(copy->name, "a");
  EXPECT_EQ(copy->next->name, "b");
  EXPECT_EQ(copy->next->next, copy) << "the copy closes its own cycle";
  copy->name = "changed";
  EXPECT_EQ(a->name, "a") << "nothing is shared with the source";
  // The nodes own each other in a ring, so neither ring would be freed until one of its links is
  // cut.
  a->next.reset();
  copy->next->next.reset();
  EXPECT_EQ(lib::Clone(std::shared_ptr<Node>()), nullptr) << "nothing for nothing";
}

TEST(CloningTest, ArrayCopies) {
  const std::vector<std::shared_ptr<Inner>> source = {std::make_shared<Inner>(Inner{1, "x"}), nullptr};
  const auto clones = lib::CloneCopy(source);
  ASSERT_EQ(clones.size(), 2u);
  EXPECT_NE(clones[0], source[0]);
  EXPECT_EQ(*clones[0], *source[0]);
  EXPECT_EQ(clones[1], nullptr);
  // Comparing vectors of shared_ptr compares addresses, so this holds only if the elements
  // themselves are shared.
  EXPECT_EQ(lib::Copy(source), source) << "the same elements";
  EXPECT_TRUE(lib::CloneCopy(std::vector<Inner>{}).empty());
  EXPECT_EQ(lib::CloneCopy(std::vector<int>{1, 2}, [](int v) { return v * 10; }), (std::vector<int>{10, 20}));
  EXPECT_THROW(lib::Clone(Unmarked{}), lib::SerializationError);
}

TEST(CloningTest, MemberwiseVisitsTheShorterLengthAndEqualsComparesMissingArrays) {
  std::vector<int> sums;
  lib::Memberwise(std::vector<int>{1, 2, 3}, std::vector<int>{10, 20},
                  [&](int a, int b) { sums.push_back(a + b); });
  // 1 + 10 and 2 + 20; the 3 has no partner and is not visited.
  EXPECT_EQ(sums, (std::vector<int>{11, 22}));

  // Two separate empty vectors show that contents are compared, not addresses. A null pointer
  // equals another null, but not an empty vector.
  const std::vector<int> empty, other, oneTwo{1, 2}, oneThree{1, 3}, one{1};
  struct Case {
    const std::vector<int>* a;
    const std::vector<int>* b;
    bool equal;
  };
  for (const Case& c :
       {Case{nullptr, nullptr, true}, Case{&empty, &other, true}, Case{nullptr, &empty, false},
        Case{&empty, nullptr, false}, Case{&oneTwo, &oneThree, false}, Case{&oneTwo, &one, false},
        Case{&oneTwo, &oneTwo, true}}) {
    EXPECT_EQ(lib::MemberwiseEquals(c.a, c.b), c.equal);
  }
}

}  // namespace
