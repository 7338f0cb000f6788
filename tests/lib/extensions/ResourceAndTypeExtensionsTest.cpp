/*
 * Checks loading and instantiating resources by path, then the reflection helpers for operations,
 * assignability and array fields. The resource tests fill the global registry, call the helpers
 * and read the captured log for the reason of a failure; they clear the registry at the end
 * because it outlives the test. The reflection tests describe small local types through their
 * reflect functions and query the resulting type data. Array elements travel through
 * engine::Value, which is converted to the element type on writing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/platform/Resources.h"
#include "engine/render/Texture.h"
#include "lib/extensions/ResourceExtensions.h"
#include "lib/extensions/TypeExtensions.h"
#include "tests/support/TestWorld.h"

namespace {

// A plain struct that is neither a component nor an object template, used to provoke the type
// mismatch messages.
struct Sample {
  int count = 0;
};

TEST(ResourceExtensionsTest, LoadResourceSaysWhyNothingCameBack) {
  engine::ResourceRegistry& registry = engine::Resources::global().registry();
  registry.add("Tests/sample", std::make_shared<Sample>(Sample{3}));
  // The capture has to exist before the failing loads, since their messages are looked up in it
  // afterwards.
  engine::log::Capture log;

  ASSERT_TRUE(lib::LoadResource<Sample>("Tests/sample"));
  EXPECT_EQ(lib::LoadResource<Sample>("Tests/sample")->count, 3);
  // The path exists but holds another type, so the result is empty and the log names both the
  // wanted and the stored type.
  EXPECT_FALSE(lib::LoadResource<engine::Texture>("Tests/sample"));
  EXPECT_TRUE(log.contains(engine::log::Level::Error, "Tests/sample is not a Texture; it is a Sample"));
  EXPECT_FALSE(lib::LoadResource<Sample>("Tests/missing"));
  EXPECT_TRUE(log.contains(engine::log::Level::Error, "Could not load Sample resource at Tests/missing"));

  // The earlier errors must go first, or the check for an empty log would fail on them.
  log.clear();
  // The second argument turns off the report; the result is still empty.
  EXPECT_FALSE(lib::LoadResource<Sample>("Tests/missing", true));
  EXPECT_TRUE(log.lines().empty()) << "silent";
  // The registry is global, so entries left here would be visible to later tests in the same
  // process.
  registry.clear();
}

// The component the templates are searched for; size shows that the template's build function ran.
// Naming engine::Behaviour as its base lets the lookup by base type further down find it.
class Marker : public engine::Behaviour {
 public:
  int size = 0;
  static void reflect(engine::TypeBuilder<Marker>& type) { type.base<engine::Behaviour>(); }
};

TEST(ResourceExtensionsTest, ObjectTemplatesLoadAsTheirPrototypeAndInstantiateAsNewObjects) {
  testing_support::TestWorld test;
  engine::ResourceRegistry& registry = engine::Resources::global().registry();
  // The function fills in the root object it is handed; size 4 differs from the default 0, so a
  // bare Marker would be noticed.
  registry.add("Props/cone", std::make_shared<engine::ObjectTemplate>("Cone", [](engine::GameObject& root) {
                 root.addComponent<Marker>().size = 4;
               }));
  // This template builds an object without a Marker, for the cases where the path is right but the
  // component is absent.
  registry.add("Props/plain", std::make_shared<engine::ObjectTemplate>("Plain", [](engine::GameObject&) {}));
  registry.add("Tests/sample", std::make_shared<Sample>(Sample{3}));
  engine::log::Capture log;

  // Asking for a component type on a template's path gives the component on the template's own
  // prototype, not a fresh copy.
  Marker* loaded = lib::LoadResource<Marker>("Props/cone");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->size, 4);
  EXPECT_FALSE(loaded->gameObject().activeSelf()) << "the template's own object, asleep";
  // Loading the same path as a GameObject returns the owner of that Marker, so both loads share
  // one prototype.
  EXPECT_EQ(lib::LoadResource<engine::GameObject>("Props/cone"), &loaded->gameObject());
  EXPECT_EQ(lib::LoadResource<Marker>("Props/plain"), nullptr);
  EXPECT_TRUE(log.contains(engine::log::Level::Error,
                           "Loaded resource at Props/plain but it does not have a Marker component"));
  EXPECT_EQ(lib::LoadResource<Marker>("Tests/sample"), nullptr);
  EXPECT_TRUE(log.contains(engine::log::Level::Error, "Tests/sample is not a Marker; it is a Sample"));

  // Instantiating makes a new object at the given position. Unlike the prototype it is active, and
  // its Marker is a different one.
  Marker* placed = lib::InstantiateAsResource<Marker>("Props/cone", {0, 1, 0});
  ASSERT_NE(placed, nullptr);
  EXPECT_NE(placed, loaded);
  EXPECT_TRUE(placed->gameObject().activeInHierarchy());
  EXPECT_EQ(placed->transform().position(), engine::Vector3(0, 1, 0));
  // The type can also be passed at run time, and a base type is enough: Behaviour finds the
  // Marker. Each call makes another object, hence the comparison with placed.
  engine::Component* byType =
      lib::InstantiateAsResource("Props/cone", engine::Reflection::typeOf<engine::Behaviour>());
  ASSERT_NE(byType, nullptr);
  EXPECT_NE(byType, placed);

  log.clear();
  // An empty path means nothing was asked for: null comes back and the log stays empty, unlike the
  // unknown path Props/none below.
  EXPECT_EQ(lib::InstantiateAsResource<Marker>(""), nullptr);
  EXPECT_TRUE(log.lines().empty()) << "an empty path is no error";
  // Three different failures return the same null, so the log text is what tells them apart:
  // component absent, path unknown, and resource not a template.
  EXPECT_EQ(lib::InstantiateAsResource<Marker>("Props/plain"), nullptr);
  EXPECT_EQ(lib::InstantiateAsResource<Marker>("Props/none"), nullptr);
  EXPECT_EQ(lib::InstantiateAsResource<Marker>("Tests/sample"), nullptr);
  EXPECT_TRUE(log.contains(engine::log::Level::Error,
                           "Error instantiating Props/plain: it does not have a Marker component"));
  EXPECT_TRUE(log.contains(engine::log::Level::Error,
                           "Error instantiating Props/none: nothing is kept at this path"));
  EXPECT_TRUE(log.contains(engine::log::Level::Error,
                           "Error instantiating Tests/sample: it is a Sample, not an object template"));
  registry.clear();
}

// Jump and Shout share the signature void(), while Count takes an int, so searches by signature
// have something to leave out.
struct Base : engine::Behaviour {
  void Jump() {}
  void Shout() {}
  void Count(int) {}
  static void reflect(engine::TypeBuilder<Base>& type) {
    type.operation("Jump", &Base::Jump).operation("Shout", &Base::Shout).operation("Count", &Base::Count);
  }
};
// Jump is not virtual: it hides the base's method and is registered as a separate operation.
// Registering Base as the base type is what makes Shout and Count reachable from here.
struct Derived : Base {
  void Jump() {}
  static void reflect(engine::TypeBuilder<Derived>& type) {
    type.base<Base>().operation("Jump", &Derived::Jump);
  }
};

TEST(TypeExtensionsTest, OwnOperationsAssignabilityAndNumbers) {
  const engine::TypeInfo& base = engine::Reflection::typeOf<Base>();
  const engine::TypeInfo& derived = engine::Reflection::typeOf<Derived>();
  // Implements looks at the operations a type registers itself, so an inherited one such as Shout
  // does not count for Derived.
  EXPECT_TRUE(lib::Implements(derived, "Jump"));
  EXPECT_FALSE(lib::Implements(derived, "Shout")) << "declared only by the base";
  EXPECT_TRUE(lib::Implements(base, "Shout"));
  EXPECT_FALSE(lib::Implements(base, "Fly"));
  EXPECT_TRUE(lib::IsAssignableTo(derived, base));
  EXPECT_FALSE(lib::IsAssignableTo(base, derived));

  std::vector<std::string> names;
  // This search does include inherited operations. Of four registered entries, Count fails the
  // signature and the base Jump is replaced by the derived one, leaving two.
  for (const engine::OperationInfo* op : lib::GetDelegates<void()>(derived)) names.push_back(op->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Jump", "Shout"})) << "the derived Jump stands for both";
  // Comparing addresses proves that the entry is the derived type's own Jump; the name would be
  // the same for either.
  EXPECT_EQ(lib::GetDelegates<void()>(derived).front(), derived.findOperation("Jump"));
  // The ASSERT stops the test if the list is empty, because front() on an empty vector is
  // undefined.
  ASSERT_EQ(lib::GetMethodsBySig(derived, {engine::ValueKind::Int}).size(), 1u);
  EXPECT_EQ(lib::GetMethodsBySig(derived, {engine::ValueKind::Int}).front()->name, "Count");
  EXPECT_TRUE(lib::GetDelegates<void(float)>(derived).empty());

  // These are checked while compiling. const is ignored and an optional is judged by what it
  // holds, so optional<float> passes and optional<bool> fails, as bool does not count as a number.
  static_assert(lib::IsNumericType<int>() && lib::IsNumericType<const double>() &&
                lib::IsNumericType<std::optional<float>>());
  static_assert(!lib::IsNumericType<bool>() && !lib::IsNumericType<std::string>() &&
                !lib::IsNumericType<std::optional<bool>>());
}

enum class Side { Left, Right };
// An enum cannot have member functions, so its registration is a free function taking the builder
// for Side.
void reflect(engine::TypeBuilder<Side>& type) {
  type.enumerator("Left", Side::Left).enumerator("Right", Side::Right);
}

// One list for each kind of element tried here, plus a plain int that must be refused as an array.
struct Lists {
  std::vector<int> counts{1, 2, 3};
  std::vector<float> speeds{0.5f};
  std::vector<std::string> names{"a"};
  std::vector<Side> sides{Side::Left};
  std::vector<engine::Vector3> points{{1, 2, 3}};
  int single = 0;
  static void reflect(engine::TypeBuilder<Lists>& type) {
    type.field("counts", &Lists::counts)
        .field("speeds", &Lists::speeds)
        .field("names", &Lists::names)
        .field("sides", &Lists::sides)
        .field("points", &Lists::points)
        .field("single", &Lists::single);
  }
};

TEST(TypeExtensionsTest, ArrayFieldElementsAreReadAndReplacedByIndexConvertedToTheElementType) {
  const engine::TypeInfo& type = engine::Reflection::typeOf<Lists>();
  // The result of findField is dereferenced unchecked, so the name must be one registered in
  // Lists::reflect.
  const auto field = [&type](std::string_view name) -> const engine::FieldInfo& {
    return *type.findField(name);
  };
  Lists lists;
  EXPECT_EQ(lib::GetArrayValue(field("counts"), lists, 2), engine::Value(3));
  // Arguments are field, object, new value and index. The writes pass values whose kind often
  // differs from the element: 2.6 becomes 3, the int 4 becomes 4.0f, and 1 becomes Side::Right.
  lib::SetArrayValue(field("counts"), lists, engine::Value(2.6f), 0);
  lib::SetArrayValue(field("speeds"), lists, engine::Value(4), 0);
  lib::SetArrayValue(field("names"), lists, engine::Value(std::string("b")), 0);
  lib::SetArrayValue(field("sides"), lists, engine::Value(1), 0);
  lib::SetArrayValue(field("points"), lists, engine::Value(engine::Vector3(4, 5, 6)), 0);
  EXPECT_EQ(lists.counts, (std::vector<int>{3, 2, 3})) << "a float rounds into an int array";
  EXPECT_EQ(lists.speeds, (std::vector<float>{4.0f}));
  EXPECT_EQ(lists.names, (std::vector<std::string>{"b"}));
  EXPECT_EQ(lists.sides, (std::vector<Side>{Side::Right}));
  // An enum element is read back as its number, so Right compares equal to 1.
  EXPECT_EQ(lib::GetArrayValue(field("sides"), lists, 0), engine::Value(1));
  EXPECT_EQ(lib::GetArrayValue(field("points"), lists, 0), engine::Value(engine::Vector3(4, 5, 6)));

  // Both sides of the valid range 0 to 2 are tried: 3 is the first index past the end, -1 the last
  // before the start.
  struct Case {
    int index;
    const char* message;
  };
  for (const Case& c :
       {Case{3, "3 is out of range of array of size 3"}, Case{-1, "-1 is out of range of array of size 3"}}) {
    try {
      lib::GetArrayValue(field("counts"), lists, c.index);
      // Reached only if no exception came; without it a missing range check would pass unnoticed.
      ADD_FAILURE() << c.message;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    // Writing must refuse the same indexes as reading.
    EXPECT_THROW(lib::SetArrayValue(field("counts"), lists, engine::Value(1), c.index), std::out_of_range);
  }
  // The index is not at fault here, so the exception is of another type: a single int is no array.
  EXPECT_THROW(lib::GetArrayValue(field("single"), lists, 0), std::invalid_argument);
  EXPECT_THROW(lib::SetArrayValue(field("names"), lists, engine::Value(1), 0), std::invalid_argument)
      << "a number is not a text";
}

}  // namespace
