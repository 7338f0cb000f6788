#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Resources.h"
#include "engine/render/Texture.h"
#include "lib/extensions/ResourceExtensions.h"
#include "lib/extensions/TypeExtensions.h"

namespace {

struct Sample {
  int count = 0;
};

TEST(ResourceExtensionsTest, LoadResourceSaysWhyNothingCameBack) {
  engine::ResourceRegistry& registry = engine::Resources::global().registry();
  registry.add("Tests/sample", std::make_shared<Sample>(Sample{3}));
  engine::log::Capture log;

  ASSERT_TRUE(lib::LoadResource<Sample>("Tests/sample"));
  EXPECT_EQ(lib::LoadResource<Sample>("Tests/sample")->count, 3);
  EXPECT_FALSE(lib::LoadResource<engine::Texture>("Tests/sample"));
  EXPECT_TRUE(log.contains(engine::log::Level::Error, "Tests/sample is not a Texture; it is a Sample"));
  EXPECT_FALSE(lib::LoadResource<Sample>("Tests/missing"));
  EXPECT_TRUE(log.contains(engine::log::Level::Error, "Could not load Sample resource at Tests/missing"));

  log.clear();
  EXPECT_FALSE(lib::LoadResource<Sample>("Tests/missing", true));
  EXPECT_TRUE(log.lines().empty()) << "silent";
  registry.clear();
}

struct Base : engine::Behaviour {
  void Jump() {}
  void Shout() {}
  void Count(int) {}
  static void reflect(engine::TypeBuilder<Base>& type) {
    type.operation("Jump", &Base::Jump).operation("Shout", &Base::Shout).operation("Count", &Base::Count);
  }
};
struct Derived : Base {
  void Jump() {}
  static void reflect(engine::TypeBuilder<Derived>& type) {
    type.base<Base>().operation("Jump", &Derived::Jump);
  }
};

TEST(TypeExtensionsTest, OwnOperationsAssignabilityAndNumbers) {
  const engine::TypeInfo& base = engine::Reflection::typeOf<Base>();
  const engine::TypeInfo& derived = engine::Reflection::typeOf<Derived>();
  EXPECT_TRUE(lib::Implements(derived, "Jump"));
  EXPECT_FALSE(lib::Implements(derived, "Shout")) << "declared only by the base";
  EXPECT_TRUE(lib::Implements(base, "Shout"));
  EXPECT_FALSE(lib::Implements(base, "Fly"));
  EXPECT_TRUE(lib::IsAssignableTo(derived, base));
  EXPECT_FALSE(lib::IsAssignableTo(base, derived));

  std::vector<std::string> names;
  for (const engine::OperationInfo* op : lib::GetDelegates<void()>(derived)) names.push_back(op->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Jump", "Shout"})) << "the derived Jump stands for both";
  EXPECT_EQ(lib::GetDelegates<void()>(derived).front(), derived.findOperation("Jump"));
  ASSERT_EQ(lib::GetMethodsBySig(derived, {engine::ValueKind::Int}).size(), 1u);
  EXPECT_EQ(lib::GetMethodsBySig(derived, {engine::ValueKind::Int}).front()->name, "Count");
  EXPECT_TRUE(lib::GetDelegates<void(float)>(derived).empty());

  static_assert(lib::IsNumericType<int>() && lib::IsNumericType<const double>() &&
                lib::IsNumericType<std::optional<float>>());
  static_assert(!lib::IsNumericType<bool>() && !lib::IsNumericType<std::string>() &&
                !lib::IsNumericType<std::optional<bool>>());
}

}  // namespace
