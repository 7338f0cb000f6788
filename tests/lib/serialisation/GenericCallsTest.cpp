/*
 * Checks calling generic operations by name, with type arguments chosen at run time. Arguments and
 * results travel as std::any. An empty result means that no operation matched or that a text held
 * an object of another type, whereas an argument that does not fit the type given throws.
 */
#include "lib/serialisation/GenericCalls.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "lib/serialisation/ObjectText.h"
#include "lib/serialisation/SerializationOperations.h"
#include "tests/lib/serialisation/SampleTypes.h"

namespace {

using namespace samples;

// A type with a generic operation of its own: the name of its type argument, joined to a prefix.
struct Namer {
  std::string prefix = "type ";
  static void reflect(engine::TypeBuilder<Namer>& type) {
    // The object arrives as a void pointer and is cast back to Namer. The caller must pass at
    // least one type, since types[0] is read directly.
    type.genericOperation(
        "NameOf", [](void* self, std::span<const engine::TypeInfo* const> types, std::span<std::any>) {
          return std::any(static_cast<Namer*>(self)->prefix + types[0]->name());
        });
  }
};

TEST(GenericCallsTest, SerializationOperationsTakeTheirTypeAtRunTime) {
  const engine::TypeInfo& operations = engine::Reflection::typeOf<lib::SerializationOperations>();
  const engine::TypeInfo& inner = engine::Reflection::typeOf<Inner>();
  const std::any text =
      lib::CallGenericExtensionMethod(operations, "SerializeToString", {Inner{2, "two"}}, {&inner});
  ASSERT_TRUE(text.has_value());
  // any_cast needs the exact type held, here std::string. The same std::any is passed on unopened
  // to the calls below.
  EXPECT_EQ(lib::DeserializeToObject<Inner>(std::any_cast<std::string>(text)), (Inner{2, "two"}));

  const std::any read = lib::CallGenericExtensionMethod(operations, "DeserializeToObject", {text}, {&inner});
  EXPECT_EQ(std::any_cast<Inner>(read), (Inner{2, "two"}));
  const std::any other = lib::CallGenericExtensionMethod(operations, "DeserializeToObject", {text},
                                                         {&engine::Reflection::typeOf<Node>()});
  EXPECT_FALSE(other.has_value()) << "a text of another type gives nothing";

  const std::any clone = lib::CallGenericExtensionMethod(operations, "Clone", {Inner{5, "c"}}, {&inner});
  EXPECT_EQ(std::any_cast<Inner>(clone), (Inner{5, "c"}));
  EXPECT_FALSE(lib::CallGenericExtensionMethod(operations, "NoSuchOperation", {}, {}).has_value());
  // The type argument says Inner while the std::any holds a string.
  EXPECT_THROW(lib::CallGenericExtensionMethod(operations, "Clone", {std::string("not an Inner")}, {&inner}),
               std::invalid_argument);
}

TEST(GenericCallsTest, MethodsOfAValueTypeAndTheMessageWhenNoneMatches) {
  Namer namer;
  engine::log::Capture log;
  const std::any name = lib::CallGenericMethod(namer, "NameOf", {}, {&engine::Reflection::typeOf<Inner>()});
  // The first word comes from the prefix, a member, so the call has reached an object and not just
  // its type.
  EXPECT_EQ(std::any_cast<std::string>(name), "type Inner");
  EXPECT_FALSE(lib::CallGenericMethod(namer, "Missing", {}, {}).has_value());
  EXPECT_TRUE(log.contains(engine::log::Level::Warning, "Couldn't match method Missing on Namer"));
}

}  // namespace
