/*
 * Checks helpers for vectors and maps in two groups: those that return a new container and leave
 * the input alone, and those that change their argument in place. Empty input gives a default
 * value or an empty result, while a bad insertion index, a null second array or unequal lengths
 * throw.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "lib/extensions/ArrayExtensions.h"

namespace {

using Ints = std::vector<int>;

TEST(ArrayExtensionsTest, NewArraysWithAndWithoutElements) {
  const Ints a{1, 2, 1};
  EXPECT_EQ(lib::With(Ints{1, 2}, Ints{3}), (Ints{1, 2, 3}));
  // One occurrence goes for each value listed, the first match first; listing 1 three times
  // removes both and ignores the surplus.
  EXPECT_EQ(lib::Without(a, Ints{1}), (Ints{2, 1}));
  EXPECT_EQ(lib::Without(a, Ints{1, 1, 1}), (Ints{2}));
  EXPECT_EQ(lib::WithoutAll(a, Ints{1}), (Ints{2}));
  EXPECT_EQ(lib::WithoutIndices(Ints{5, 6, 7}, Ints{0, 2}), (Ints{6}));
  EXPECT_EQ(lib::WithInsertion(Ints{1, 4}, 1, Ints{2, 3}), (Ints{1, 2, 3, 4}));
  // An index equal to the length appends; one beyond it throws.
  EXPECT_EQ(lib::WithInsertion(Ints{1}, 1, Ints{2}), (Ints{1, 2}));
  EXPECT_THROW(lib::WithInsertion(Ints{1}, 2, Ints{2}), std::out_of_range);
  EXPECT_EQ(a, (Ints{1, 2, 1})) << "the input is left as it was";
}

TEST(ArrayExtensionsTest, IndexModLengthWrapsAnyIndexIntoRange) {
  const std::vector<std::string> abc{"a", "b", "c"};
  const std::vector<std::pair<long long, std::string>> cases{{0, "a"},  {2, "c"},  {3, "a"},
                                                             {4, "b"},  {-1, "c"}, {-3, "a"},
                                                             {-4, "c"}, {-7, "c"}, {3000000001LL, "b"}};
  // C++ keeps the sign in a remainder: -4 % 3 is -1, which has to be moved up to 2, "c".
  // 3000000001 leaves 1, "b"; cut down to 32 bits it would wrap to a negative number and give "a".
  for (const auto& [index, expected] : cases) EXPECT_EQ(lib::IndexModLength(abc, index), expected) << index;

  EXPECT_EQ(lib::IndexModLength(Ints{}, 5), 0);
  EXPECT_EQ(lib::IndexModLength(std::vector<engine::Color>{}, 0), engine::Color(0, 0, 0, 0));
}

TEST(ArrayExtensionsTest, ValidIndicesAndRandomElements) {
  const Ints three{4, 5, 6};
  EXPECT_TRUE(lib::IsValidIndexFor(0, three));
  EXPECT_TRUE(lib::IsValidIndexFor(2, three));
  EXPECT_FALSE(lib::IsValidIndexFor(3, three));
  EXPECT_FALSE(lib::IsValidIndexFor(-1, three));
  EXPECT_FALSE(lib::IsValidIndexFor(0, static_cast<const Ints*>(nullptr)));

  std::set<int> drawn;
  // With even odds, 200 draws miss one of the three elements with a chance far below one in a
  // billion.
  for (int i = 0; i < 200; ++i) drawn.insert(lib::RandomElement(three));
  EXPECT_EQ(drawn, (std::set<int>{4, 5, 6}));
  // An empty vector has nothing to draw from, so the element type's default comes back: 0 or a
  // null pointer.
  EXPECT_EQ(lib::RandomElement(Ints{}), 0);
  EXPECT_EQ(lib::RandomElement(std::vector<const int*>{}), nullptr);
}

TEST(ArrayExtensionsTest, InPlaceChanges) {
  Ints a{1, 2, 3};
  EXPECT_EQ(&lib::Fill(a, 7), &a);
  EXPECT_EQ(a, (Ints{7, 7, 7}));

  Ints list{1};
  lib::AddIfNotIn(list, 1);
  lib::AddIfNotIn(list, 2);
  EXPECT_EQ(list, (Ints{1, 2}));

  std::map<std::string, int> map{{"a", 1}};
  lib::AddOrSet(map, "a", 2);
  lib::AddOrSet(map, "b", 3);
  EXPECT_EQ(map, (std::map<std::string, int>{{"a", 2}, {"b", 3}}));

  Ints swapped{1, 2, 3};
  lib::Swap(swapped, 0, 2);
  EXPECT_EQ(swapped, (Ints{3, 2, 1}));
  int newA = 0;
  int newB = 0;
  // This form leaves its inputs alone and writes them crosswise into the two outputs.
  lib::Swap(1, 2, newA, newB);
  EXPECT_EQ(newA, 2);
  EXPECT_EQ(newB, 1);
}

TEST(ArrayExtensionsTest, MemberwiseArithmeticChecksTheSecondArrayForEveryElementType) {
  std::vector<float> f{1.0f, 2.0f};
  EXPECT_EQ(lib::MemberwiseAdd(f, std::vector<float>{0.5f, 1.0f}), (std::vector<float>{1.5f, 3.0f}));
  // Both calls work in place, so this one starts from the sum {1.5, 3} and leaves {0, 2} in f.
  EXPECT_EQ(lib::MemberwiseSubtract(f, std::vector<float>{1.5f, 1.0f}), (std::vector<float>{0.0f, 2.0f}));

  Ints i{1, 2, 3};
  // Turns the exception into its message so that the wording can be compared; an exception of
  // another type passes through and fails the test.
  const auto failure = [](auto call) {
    try {
      call();
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(failure([&] { lib::MemberwiseAdd(f, std::vector<float>{1.0f}); }),
            "Array lengths do not match (2,1)");
  EXPECT_EQ(failure([&] {
              lib::MemberwiseSubtract(i, Ints{1, 2, 3, 4});
            }),
            "Array lengths do not match (3,4)");
  // The cast gives the null pointer a vector type from which the element type can be deduced; a
  // bare nullptr carries none.
  EXPECT_EQ(failure([&] { lib::MemberwiseAdd(i, static_cast<const Ints*>(nullptr)); }),
            "Array to add cannot be null");
  EXPECT_EQ(failure([&] { lib::MemberwiseSubtract(f, static_cast<const std::vector<float>*>(nullptr)); }),
            "Array to subtract cannot be null");
  EXPECT_EQ(f, (std::vector<float>{0.0f, 2.0f})) << "a refused call changes nothing";
}

TEST(ArrayExtensionsTest, CombinePutsTheSpacerOnlyBetweenElements) {
  // Combine calls the converter with null for its starting value, so it must accept null; here
  // that gives an empty string.
  const auto identity = [](const std::string* s) { return s ? *s : std::string(); };
  const auto concat = [](const std::string& a, const std::string& b) { return a + b; };
  const std::string spacer = ", ";
  EXPECT_EQ(lib::Combine(std::vector<std::string>{"a", "b"}, spacer, identity, concat), "a, b");
  EXPECT_EQ(lib::Combine(std::vector<std::string>{"a"}, spacer, identity, concat), "a");
  EXPECT_EQ(lib::Combine(std::vector<std::string>{}, spacer, identity, concat), "");

  const auto countOrTen = [](const int* v) { return v ? *v : 10; };
  // 10 to start, then 1, the spacer 100 and 2 make 113; a spacer before the first or after the
  // last element would add another 100.
  EXPECT_EQ(lib::Combine(Ints{1, 2}, 100, countOrTen, std::plus<int>()), 113)
      << "converter(none) starts the sum";
}

}  // namespace
