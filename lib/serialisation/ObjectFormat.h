#pragma once

// The binary object format: a whole value graph (records, arrays, optional values, shared objects,
// cycles) written by the reflected description of its type and read back as a new graph.
//
// Every number is little-endian. A text is a u32 byte length followed by that many bytes.
//
//   blob    := magic "TMOF" (4 bytes), u16 version (1), value
//   value   := u8 tag, then by tag:
//     0 None     nothing: an empty optional or a null shared pointer
//     1 Int      i32
//     2 Float    u32 bits of an IEEE 754 single
//     3 Bool     u8, 0 or 1
//     4 Text     text
//     5 Enum     i32 member value
//     6 Array    u32 element count, then that many values
//     7 Record   text type name, u32 field count, then per field:
//                  text field name, u32 byte length of the field's value, the value
//     8 Object   a shared object met for the first time: its value follows. Objects are numbered
//                from 0 in the order they first appear.
//     9 ObjectRef u32 number of an object that appeared earlier (its own fields may still be open:
//                that is how a cycle is written)
//
// A record lists its fields by name, so data stays readable when fields are added (they keep their
// defaults) or removed (their bytes are skipped); fields marked NonSerialized are neither written nor
// read. An optional value is written as its value, or None.
//
// Reading trusts nothing: the expected type drives it, and the bytes must agree with it. A record name
// must be the expected type's, and a name of no serialisable type is refused; a field may appear only
// once; a shared object referred to again must have the same type. Lengths are checked against the
// bytes left before anything is allocated, nesting is limited to kMaxDepth, a text to kMaxTextLength,
// and truncated, trailing or contradictory bytes raise a SerializationError with the offset.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {
class TypeInfo;
}

namespace lib {

class ObjectFormat {
 public:
  static constexpr std::uint16_t kVersion = 1;
  // How deeply values may nest (records, arrays, optional values, shared objects), writing or reading;
  // a chain of shared records takes two levels per link.
  static constexpr int kMaxDepth = 64;
  static constexpr std::uint32_t kMaxTextLength = 16u << 20;

  // True when values of the type can be written and read: basic values, texts, enumerations, arrays,
  // optional values and shared pointers of serialisable types, and records marked Serializable whose
  // written fields are all serialisable.
  static bool isSerializable(const engine::TypeInfo& type);

  // Raises the SerializationError "<type> is not serializable" for a type that is not.
  static void requireSerializable(const engine::TypeInfo& type);

  // The bytes of a value of a serialisable type.
  static std::vector<std::uint8_t> write(const engine::TypeInfo& type, const void* value);
  // Replaces `target` with the value the bytes hold. False, leaving `target` as it was, when they hold
  // a value of another serialisable type; a SerializationError, also leaving it, when they cannot be
  // read (or the type is not serialisable, or cannot be made on its own).
  static bool read(std::span<const std::uint8_t> bytes, const engine::TypeInfo& type, void* target);
};

}  // namespace lib
