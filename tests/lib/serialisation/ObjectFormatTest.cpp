/*
 * Checks the binary object format from both sides. Objects written by the library are read back
 * and compared, sharing included, while blobs put together by hand give the reader data the writer
 * would not produce: wrong tags, lengths, types and references, or too much nesting. Faults are
 * raised as SerializationError, and truncated data leaves the target as it was. Other cases fix
 * which differences between data and type are accepted, the exact bytes of one small type, and the
 * depth limit when writing.
 */
#include "lib/serialisation/ObjectFormat.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <utility>
#include <vector>

#include "lib/extensions/SeriV3.h"
#include "lib/serialisation/ObjectFiles.h"
#include "lib/serialisation/ObjectText.h"
#include "lib/serialisation/SerializationError.h"
#include "tests/lib/serialisation/SampleTypes.h"

namespace {

using lib::ObjectFormat;
using lib::SerializationError;
using namespace samples;

// Object data written by hand, following the layout in ObjectFormat.h.
struct Blob {
  // The header: four letters, then the version in two bytes, low byte first. Giving other bytes at
  // construction replaces it, which is how the cases get a wrong magic, a later version or no
  // header at all.
  std::vector<std::uint8_t> bytes{'T', 'M', 'O', 'F', 1, 0};

  Blob& u8(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  Blob& u32(std::uint32_t v) {
    // Low byte first whatever the machine's own order: 0x01020304 goes out as 04 03 02 01.
    for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
  Blob& text(std::string_view t) {
    // The length counts bytes, not characters, and no terminator follows.
    u32(static_cast<std::uint32_t>(t.size()));
    bytes.insert(bytes.end(), t.begin(), t.end());
    return *this;
  }
  // Writes only the head of a record: tag 7, the type name and the number of fields. The caller
  // appends the fields, and nothing here checks that the count is right.
  Blob& record(std::string_view type, std::uint32_t fields) { return u8(7).text(type).u32(fields); }
  // A field is its name, the length of its value and the value. An int takes 5 bytes: tag 1 and
  // four bytes of number.
  Blob& intField(std::string_view name, int value) { return text(name).u32(5).u8(1).u32(value); }
};

Everything sample() {
  Everything e;
  e.i = -7;
  e.f = 0.25f;
  e.flag = true;
  e.s = "naïve text";
  e.mood = Mood::Angry;
  e.numbers = {1, -2, 3};
  e.note = "a note";
  e.inner = {4, "inner"};
  e.shared = std::make_shared<Inner>(Inner{5, "shared"});
  // The same object again, so the reader has to restore one object and not two equal ones.
  e.sameShared = e.shared;
  // An absent entry beside an empty one: the two must not be confused.
  e.entries = {"one", std::nullopt, ""};
  e.where = {1.5f, -2.0f, 3.0f};
  e.notWritten = 99;
  return e;
}

template <class T>
T readBack(const std::vector<std::uint8_t>& bytes) {
  T value{};
  lib::DeserializeFromBytes(value, bytes);
  return value;
}

TEST(ObjectFormatTest, EveryShapeComesBackWithSharingKept) {
  const Everything original = sample();
  const Everything copy =
      readBack<Everything>(ObjectFormat::write(engine::Reflection::typeOf<Everything>(), &original));
  EXPECT_EQ(copy.i, -7);
  EXPECT_EQ(copy.f, 0.25f);
  EXPECT_TRUE(copy.flag);
  EXPECT_EQ(copy.s, original.s);
  EXPECT_EQ(copy.mood, Mood::Angry);
  EXPECT_EQ(copy.numbers, original.numbers);
  EXPECT_EQ(copy.note, original.note);
  EXPECT_EQ(copy.inner, original.inner);
  ASSERT_TRUE(copy.shared);
  EXPECT_EQ(*copy.shared, *original.shared);
  EXPECT_NE(copy.shared, original.shared) << "a new object";
  EXPECT_EQ(copy.sameShared, copy.shared) << "one object shared by two fields stays one";
  EXPECT_EQ(copy.entries, original.entries);
  EXPECT_EQ(copy.where, original.where);
  EXPECT_EQ(copy.notWritten, 0) << "a NonSerialized field keeps its default";
}

TEST(ObjectFormatTest, TruncatedDataFailsAtEveryLengthAndLeavesTheTarget) {
  const Everything original = sample();
  const std::vector<std::uint8_t> bytes =
      ObjectFormat::write(engine::Reflection::typeOf<Everything>(), &original);
  // Stops one byte short of the full length, which would be read without error. Length 0 lacks
  // even the header.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    Everything target;
    // Differs from the sample's -7, so a field filled in before the failure would show.
    target.i = 77;
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + length);
    try {
      lib::DeserializeFromBytes(target, cut);
      ADD_FAILURE() << "read " << length << " of " << bytes.size() << " bytes";
    } catch (const SerializationError& e) {
      EXPECT_NE(std::string(e.what()).find("Cannot read object data at byte"), std::string::npos) << e.what();
    }
    EXPECT_EQ(target.i, 77) << "left as it was after " << length << " bytes";
  }
}

// Gives every type a reader of the same signature, so that a case can hold it as a plain function
// pointer. The value is dropped, since only the error matters.
template <class T>
void readAs(const std::vector<std::uint8_t>& bytes) {
  T target{};
  lib::DeserializeFromBytes(target, bytes);
}

TEST(ObjectFormatTest, HostileBytesAreRefusedWithTheReason) {
  // Shared nodes, each holding the next, with every length right.
  const auto deepChain = [](int links) {
    // Built from the innermost value outwards, because the length of each field covers everything
    // nested in it. The start is a single 0, the tag of an empty pointer.
    std::vector<std::uint8_t> value{0};
    for (int i = 0; i < links; ++i) {
      // The inner braces leave this blob without a header, as only the finished data carries one.
      Blob link{{}};
      link.u8(8).record("Node", 1).text("next").u32(static_cast<std::uint32_t>(value.size()));
      link.bytes.insert(link.bytes.end(), value.begin(), value.end());
      value = std::move(link.bytes);
    }
    Blob b;
    b.bytes.insert(b.bytes.end(), value.begin(), value.end());
    return b;
  };
  // The tags used below are 0 for nothing, 1 int, 2 float, 3 bool, 4 text, 5 enum, 6 array, 7
  // record, 8 a new shared object and 9 a reference to one already read, counted from 0. A field
  // length covers the tag too: a shared, empty Inner takes 1 + 1 + (4 + 5) + 4 = 15 bytes, for the
  // two tags, the name with its length, and the field count.
  struct Case {
    const char* what;
    Blob blob;
    void (*read)(const std::vector<std::uint8_t>&);
    const char* reason;
  };
  const auto everything = &readAs<Everything>;
  const auto pair = &readAs<Pair>;
  // Field lengths are only right where the case is not about them: the first fault found is the one
  // under test.
  const std::vector<Case> cases = {
      {"another magic", Blob{{'X', 'M', 'O', 'F', 1, 0}}.record("Pair", 0), pair, "not object data"},
      {"a later version", Blob{{'T', 'M', 'O', 'F', 2, 0}}.record("Pair", 0), pair,
       "version 2 is not supported"},
      {"an unknown tag", Blob{}.u8(42), pair, "42 is no value tag"},
      {"an unknown type name", Blob{}.record("Nope", 0), pair, "\"Nope\" names no serializable type"},
      {"a bool of 2", Blob{}.record("Everything", 1).text("flag").u32(2).u8(3).u8(2), everything,
       "a bool holds 2"},
      {"no such enum member", Blob{}.record("Everything", 1).text("mood").u32(5).u8(5).u32(3), everything,
       "3 is no member of Mood"},
      {"an array longer than the data",
       Blob{}.record("Everything", 1).text("numbers").u32(5).u8(6).u32(0xffffffff), everything,
       "elements cannot fit"},
      {"a text longer than the data", Blob{}.record("Everything", 1).text("s").u32(5).u8(4).u32(1000),
       everything, "truncated"},
      {"a field longer than its value", Blob{}.record("Everything", 1).text("i").u32(6).u8(1).u32(1).u8(0),
       everything, "longer than its value"},
      {"a nested record of another type",
       Blob{}.record("Pair", 1).text("node").u32(15).u8(8).record("Inner", 0), pair,
       "expected Node, found Inner"},
      {"a reference to an object not read", Blob{}.record("Pair", 1).text("node").u32(5).u8(9).u32(0), pair,
       "object 0 is referred to, but only 0 were read"},
      {"a reference to an object of another type",
       Blob{}
           .record("Pair", 2)
           .text("inner")
           .u32(15)
           .u8(8)
           .record("Inner", 0)
           .text("node")
           .u32(5)
           .u8(9)
           .u32(0),
       pair, "object 0 is a Inner, not a Node"},
      {"nesting too deep", deepChain(ObjectFormat::kMaxDepth), &readAs<std::shared_ptr<Node>>,
       "nest deeper than"},
      {"a field given twice", Blob{}.record("Pair", 2).text("node").u32(1).u8(0).text("node").u32(1).u8(0),
       pair, "field node of Pair is given twice"},
      {"bytes after the object", Blob{}.record("Pair", 0).u8(0), pair, "1 bytes follow the object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.read(c.blob.bytes);
      ADD_FAILURE() << "read without an error";
    } catch (const SerializationError& e) {
      // Only part of the message is compared, so the byte position in it may differ.
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

TEST(ObjectFormatTest, FieldsAddedOrRemovedSinceWritingAreTolerated) {
  // Fields are matched by name, and the length before each value lets the reader step over one the
  // type does not have.
  const Blob blob = Blob{}.record("Inner", 2).intField("removedSince", 5).intField("b", 7);
  const Inner read = readBack<Inner>(blob.bytes);
  EXPECT_EQ(read.b, 7);
  EXPECT_EQ(read.label, "") << "a field the data does not hold keeps its default";
}

TEST(ObjectFormatTest, TheSerializableVectorIsWrittenAsItsThreeNamedFloats) {
  const lib::SeriV3 v(engine::Vector3{1.0f, -2.5f, 3.0f});
  const std::vector<std::uint8_t> bytes = ObjectFormat::write(engine::Reflection::typeOf<lib::SeriV3>(), &v);
  Blob expected;
  expected.record("SeriV3", 3);
  for (const auto& [name, value] : {std::pair{"x", 1.0f}, {"y", -2.5f}, {"z", 3.0f}}) {
    // Tag 2 and the four bytes of the float's bit pattern make 5.
    expected.text(name).u32(5).u8(2).u32(std::bit_cast<std::uint32_t>(value));
  }
  // Compared byte for byte, so a changed layout fails here even if the reader would follow it.
  EXPECT_EQ(bytes, expected.bytes);
  EXPECT_EQ(readBack<lib::SeriV3>(bytes).v3(), v.v3());
}

TEST(ObjectFormatTest, InheritedFieldsAreFoundWhereTheBaseLies) {
  Badge badge;
  badge.tag = "captain";
  badge.count = 3;
  const std::optional<Badge> copy = lib::DeserializeToObject<Badge>(lib::SerializeToString(badge));
  ASSERT_TRUE(copy.has_value());
  EXPECT_EQ(copy->tag, "captain");
  EXPECT_EQ(copy->count, 3);
  // A base field stored at a wrong offset could land in the pad.
  EXPECT_EQ(copy->pad[0], 0.0);
}

TEST(ObjectFormatTest, AnotherTypeAtTheTopIsNothingButNestedItIsAnError) {
  const std::string innerText = lib::SerializeToString(Inner{3, "x"});
  // A text holding another type is an ordinary outcome for the caller to test, not an error.
  // DeserializeFromBytes has no such result to give, so it throws below.
  EXPECT_FALSE(lib::DeserializeToObject<Node>(innerText).has_value());
  EXPECT_FALSE(lib::DeserializeToObject<int>(innerText).has_value());
  EXPECT_EQ(lib::DeserializeToObject<Inner>(innerText), (Inner{3, "x"}));
  Node target;
  EXPECT_THROW(lib::DeserializeFromBytes(target, Blob{}.record("Inner", 0).bytes), SerializationError)
      << "bytes that must hold a Node";
}

TEST(ObjectFormatTest, OnlySerializableTypesAreWrittenOrRead) {
  EXPECT_TRUE(ObjectFormat::isSerializable(engine::Reflection::typeOf<Everything>()));
  EXPECT_TRUE(ObjectFormat::isSerializable(engine::Reflection::typeOf<std::vector<std::shared_ptr<Node>>>()));
  EXPECT_FALSE(ObjectFormat::isSerializable(engine::Reflection::typeOf<Unmarked>()));
  // A vector is only as serializable as its elements.
  EXPECT_FALSE(ObjectFormat::isSerializable(engine::Reflection::typeOf<std::vector<Unmarked>>()));
  try {
    lib::SerializeToString(Unmarked{});
    ADD_FAILURE() << "wrote an unmarked type";
  } catch (const SerializationError& e) {
    EXPECT_STREQ(e.what(), "Unmarked is not serializable");
  }
  EXPECT_THROW(lib::DeserializeToObject<Unmarked>("not even Base64"), SerializationError);
}

TEST(ObjectFormatTest, WritingAChainDeeperThanTheLimitFails) {
  auto head = std::make_shared<Node>();
  Node* tail = head.get();
  // Adds kMaxDepth nodes after the head, so the chain is longer than the limit by one. Each node
  // is owned by the one before it, which is why tail can be a plain pointer.
  for (int i = 0; i < ObjectFormat::kMaxDepth; ++i) tail = (tail->next = std::make_shared<Node>()).get();
  EXPECT_THROW(lib::SerializeToString(head), SerializationError);
}

}  // namespace
