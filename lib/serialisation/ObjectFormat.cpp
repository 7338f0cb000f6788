/*
 * Turns a reflected value into tagged bytes and back. write() checks the type, then Writer walks
 * the value by shape and appends to one byte vector. read() makes the same check and lets Reader
 * follow the expected type over the bytes, filling a newly made value that is moved onto the
 * target only after success. Both number shared objects as they meet them, Writer in a map by
 * address and type, Reader in a list, which is how sharing and cycles survive. Reader answers
 * false when the blob's outermost value is of another type and raises a SerializationError for
 * data it cannot accept.
 */
#include "lib/serialisation/ObjectFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Reflection.h"
#include "lib/serialisation/SerializationError.h"

namespace lib {

namespace {

using engine::FieldInfo;
using engine::Shape;
using engine::TypeInfo;

// The position of an enumerator is the byte stored in the data, so reordering them changes what
// existing blobs mean. kTagNames follows the same order, and Reader accepts a byte as a tag only
// if it is below the size of that table, so the two must grow together.
enum class Tag : std::uint8_t { None, Int, Float, Bool, Text, Enum, Array, Record, Object, ObjectRef };
constexpr std::array<std::string_view, 10> kTagNames = {
    "nothing", "an int",   "a float",  "a bool",    "a text",
    "an enum", "an array", "a record", "an object", "an object reference"};
constexpr std::array<std::uint8_t, 4> kMagic = {'T', 'M', 'O', 'F'};

bool written(const FieldInfo& field) {
  return !field.hasMarker(engine::kNonSerialized);
}

// Walks the type, not a value. `open` holds the records on the current path; without it a record
// that points to its own type would recurse forever. A false result leaves its record on the list,
// which does no harm: each caller passes the false straight up and isSerializable() drops the
// list.
bool serializable(const TypeInfo& type, std::vector<const TypeInfo*>& open) {
  switch (type.shape()) {
    case Shape::Int:
    case Shape::Float:
    case Shape::Bool:
    case Shape::Text:
    case Shape::Enum:
      return true;
    case Shape::Array:
      // Reader builds arrays through append, so an array that cannot grow is refused for writing
      // as well.
      return type.access().append && serializable(*type.element(), open);
    case Shape::Optional:
      return serializable(*type.element(), open);
    case Shape::Shared:
      // Reader has to create the pointed-to object itself, hence the need for make on the element
      // type.
      return type.element()->access().make && serializable(*type.element(), open);
    case Shape::Record: {
      if (!type.hasMarker(engine::kSerializable)) return false;
      // A type that holds itself (through a pointer or an array) is settled by its other fields.
      if (std::find(open.begin(), open.end(), &type) != open.end()) return true;
      open.push_back(&type);
      for (const FieldInfo* field : type.allFields()) {
        if (written(*field) && !serializable(*field->type, open)) return false;
      }
      open.pop_back();
      return true;
    }
    case Shape::Opaque:
      return false;
  }
  return false;
}

[[noreturn]] void tooDeep(const TypeInfo& type) {
  throw SerializationError(fmt::format("Cannot write {}: values nest deeper than {} levels", type.name(),
                                       ObjectFormat::kMaxDepth));
}

class Writer {
 public:
  std::vector<std::uint8_t> bytes;

  // Yields six bytes, 54 4D 4F 46 01 00 in hex: the magic, then version 1 with its low byte first.
  void header() {
    for (const std::uint8_t b : kMagic) u8(b);
    u16(ObjectFormat::kVersion);
  }

  void value(const TypeInfo& type, const void* v, int depth) {
    // Depth 64 still passes. With a shared pointer at the root of a chain of records, pointer n
    // sits at depth 2n-2 and its record at 2n-1, so the 32nd record is at 63 while the 33rd, at
    // 65, is refused. The limit also bounds the recursion here.
    if (depth > ObjectFormat::kMaxDepth) tooDeep(type);
    const engine::ValueAccess& access = type.access();
    switch (type.shape()) {
      case Shape::Int:
        tag(Tag::Int);
        u32(static_cast<std::uint32_t>(*static_cast<const int*>(v)));
        return;
      case Shape::Float:
        tag(Tag::Float);
        u32(std::bit_cast<std::uint32_t>(*static_cast<const float*>(v)));
        return;
      case Shape::Bool:
        tag(Tag::Bool);
        u8(*static_cast<const bool*>(v) ? 1 : 0);
        return;
      case Shape::Text:
        tag(Tag::Text);
        text(*static_cast<const std::string*>(v));
        return;
      case Shape::Enum:
        tag(Tag::Enum);
        u32(static_cast<std::uint32_t>(access.enumValue(v)));
        return;
      case Shape::Array: {
        const std::size_t count = access.size(v);
        if (count > std::numeric_limits<std::uint32_t>::max()) {
          throw SerializationError(
              fmt::format("Cannot write {}: {} elements are too many", type.name(), count));
        }
        tag(Tag::Array);
        u32(static_cast<std::uint32_t>(count));
        for (std::size_t i = 0; i < count; ++i) value(*type.element(), access.at(v, i), depth + 1);
        return;
      }
      case Shape::Optional:
        // A filled optional leaves no byte of its own but still costs one level of depth. Reader
        // counts it the same way, so the limit falls at the same place on both sides.
        if (const void* held = access.held(v)) {
          value(*type.element(), held, depth + 1);
        } else {
          tag(Tag::None);
        }
        return;
      case Shape::Shared:
        shared(*type.element(), access.held(v), depth);
        return;
      case Shape::Record:
        record(type, v, depth);
        return;
      case Shape::Opaque:
        break;
    }
    throw SerializationError(type.name() + " is not serializable");
  }

 private:
  void shared(const TypeInfo& element, const void* held, int depth) {
    if (!held) {
      tag(Tag::None);
      return;
    }
    // Keyed by type as well: a record and its first field share an address.
    const auto [it, isNew] =
        objects_.try_emplace({held, &element}, static_cast<std::uint32_t>(objects_.size()));
    // The number is the map's size before the insertion, so the first object gets 0. The entry
    // exists before the object's contents are written, so a field that points back to it ends here
    // as an ObjectRef instead of recursing without end.
    if (!isNew) {
      tag(Tag::ObjectRef);
      u32(it->second);
      return;
    }
    tag(Tag::Object);
    value(element, held, depth + 1);
  }

  void record(const TypeInfo& type, const void* v, int depth) {
    std::vector<const FieldInfo*> fields = type.allFields();
    // Filtered before the count is written, because the count must match the fields that follow.
    std::erase_if(fields, [](const FieldInfo* f) { return !written(*f); });
    tag(Tag::Record);
    text(type.name());
    u32(static_cast<std::uint32_t>(fields.size()));
    for (const FieldInfo* field : fields) {
      text(field->name);
      // The length is unknown until the value is written, so four zero bytes hold its place and
      // are patched afterwards. An index is kept, not a pointer, since the vector may reallocate.
      // For an int field with lengthAt 30, the value fills bytes 34 to 38, the size becomes 39,
      // and 39 - 30 - 4 gives 5: one tag byte and four for the number.
      const std::size_t lengthAt = bytes.size();
      u32(0);
      value(*field->type, type.fieldIn(*field, v), depth + 1);
      const std::size_t length = bytes.size() - lengthAt - 4;
      for (int i = 0; i < 4; ++i) bytes[lengthAt + i] = static_cast<std::uint8_t>(length >> (8 * i));
    }
  }

  void tag(Tag t) { u8(static_cast<std::uint8_t>(t)); }
  void u8(std::uint8_t v) { bytes.push_back(v); }
  void u16(std::uint16_t v) {
    u8(v & 0xff);
    u8(v >> 8);
  }
  // Shifting fixes the byte order whatever the host uses: 258 becomes 02 01 00 00.
  void u32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void text(std::string_view t) {
    // The same limit as in Reader::text(), so a text too long to be read back is refused while
    // writing.
    if (t.size() > ObjectFormat::kMaxTextLength) {
      throw SerializationError(fmt::format("Cannot write a text of {} bytes (at most {})", t.size(),
                                           ObjectFormat::kMaxTextLength));
    }
    u32(static_cast<std::uint32_t>(t.size()));
    bytes.insert(bytes.end(), t.begin(), t.end());
  }

  // Holds bare addresses and owns nothing. The graph must not change during a write: an address
  // freed and reused for another object of the same type would be taken for the earlier one.
  std::map<std::pair<const void*, const TypeInfo*>, std::uint32_t> objects_;
};

// Reads one blob. pos_ <= end_ <= bytes_.size() holds throughout, and the bounds checks depend on
// it. After an exception end_ may still be narrowed to an inner field, so the only call left to
// make is releaseObjects(). The bytes are viewed, not copied, and must outlive the reader.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes), end_(bytes.size()) {}

  bool root(const TypeInfo& type, void* target) {
    // Covers magic and version together, so the comparison below cannot run past the end of a
    // short blob.
    need(kMagic.size() + 2);
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes_.begin())) fail(0, "this is not object data");
    pos_ = kMagic.size();
    const std::uint16_t version = u16();
    if (version != ObjectFormat::kVersion)
      fail(kMagic.size(), fmt::format("version {} is not supported", version));
    if (!value(type, target, 0, true)) return false;
    if (pos_ != end_) fail(pos_, fmt::format("{} bytes follow the object", end_ - pos_));
    return true;
  }

  // Empties every shared object read, so that cycles among them cannot outlive a failed read.
  void releaseObjects() {
    // The list still owns each object while their contents are dropped, so emptying one cannot
    // destroy another that the loop has yet to reach.
    for (auto& [type, object] : objects_) {
      const engine::ValueAccess& access = type->access();
      if (!access.moveAssign) continue;
      const std::shared_ptr<void> empty = access.make();
      access.moveAssign(object.get(), empty.get());
    }
    objects_.clear();
  }

 private:
  // False only for a value of another type where the whole blob was expected to be `type`.
  bool value(const TypeInfo& type, void* target, int depth, bool root) {
    if (depth > ObjectFormat::kMaxDepth)
      fail(pos_, fmt::format("values nest deeper than {} levels", ObjectFormat::kMaxDepth));
    const std::size_t at = pos_;
    const std::uint8_t rawTag = u8();
    if (rawTag >= kTagNames.size()) fail(at, fmt::format("{} is no value tag", rawTag));
    const Tag found = static_cast<Tag>(rawTag);
    const engine::ValueAccess& access = type.access();
    // With `root` set a wrong tag makes value() return false; without it mismatch() throws. That
    // is why array() and record() can ignore the result of value(): they pass false for `root`, so
    // a return means success.
    const auto expect = [&](Tag wanted) { return found == wanted || mismatch(root, at, type, found); };
    switch (type.shape()) {
      case Shape::Int:
        if (!expect(Tag::Int)) return false;
        *static_cast<int*>(target) = static_cast<int>(u32());
        return true;
      case Shape::Float:
        if (!expect(Tag::Float)) return false;
        *static_cast<float*>(target) = std::bit_cast<float>(u32());
        return true;
      case Shape::Bool: {
        if (!expect(Tag::Bool)) return false;
        const std::uint8_t b = u8();
        if (b > 1) fail(at + 1, fmt::format("a bool holds {}", b));
        *static_cast<bool*>(target) = b == 1;
        return true;
      }
      case Shape::Text:
        if (!expect(Tag::Text)) return false;
        *static_cast<std::string*>(target) = std::string(text());
        return true;
      case Shape::Enum:
        if (!expect(Tag::Enum)) return false;
        enumeration(type, target);
        return true;
      case Shape::Array:
        if (!expect(Tag::Array)) return false;
        array(type, target, depth);
        return true;
      case Shape::Optional:
        if (found == Tag::None) {
          access.reset(target);
          return true;
        }
        // A filled optional has no tag of its own, so the tag just read belongs to the held value.
        // Stepping back lets the nested call read it again.
        pos_ = at;
        return value(*type.element(), access.emplace(target), depth + 1, root);
      case Shape::Shared:
        return shared(type, target, depth, root, at, found);
      case Shape::Record:
        if (!expect(Tag::Record)) return false;
        return record(type, target, depth, root, at);
      case Shape::Opaque:
        break;
    }
    fail(at, type.name() + " is not serializable");
  }

  void enumeration(const TypeInfo& type, void* target) {
    const std::size_t at = pos_;
    const int number = static_cast<int>(u32());
    const auto& members = type.enumerators();
    // Only named members are trusted: an out-of-range value would be undefined for some enumerations.
    const bool named =
        std::any_of(members.begin(), members.end(), [&](const auto& m) { return m.value == number; });
    // The number must equal a listed member exactly: with members 1 and 2, a combined 3 is
    // refused. The check applies only to types that list members.
    if (!members.empty() && !named) fail(at, fmt::format("{} is no member of {}", number, type.name()));
    type.access().setEnumValue(target, number);
  }

  void array(const TypeInfo& type, void* target, int depth) {
    const std::size_t at = pos_;
    const std::uint32_t count = u32();
    // Every element takes at least one byte, so a count beyond the bytes left is a lie; elements are
    // appended one by one, so memory follows what is actually read.
    if (count > end_ - pos_)
      fail(at, fmt::format("{} elements cannot fit in the {} bytes left", count, end_ - pos_));
    const engine::ValueAccess& access = type.access();
    // A newly made value may already have default elements. Without this, two defaults and three
    // stored elements would give five.
    access.clear(target);
    // Appending may move earlier elements, so the returned address is used at once and not kept.
    for (std::uint32_t i = 0; i < count; ++i) value(*type.element(), access.append(target), depth + 1, false);
  }

  bool shared(const TypeInfo& type, void* target, int depth, bool root, std::size_t at, Tag found) {
    const TypeInfo& element = *type.element();
    const engine::ValueAccess& access = type.access();
    if (found == Tag::None) {
      access.reset(target);
      return true;
    }
    if (found == Tag::ObjectRef) {
      const std::uint32_t number = u32();
      if (number >= objects_.size()) {
        fail(at, fmt::format("object {} is referred to, but only {} were read", number, objects_.size()));
      }
      // The list stores untyped pointers, so this comparison is what keeps an object from being
      // adopted as a type it is not. The type must be the very same TypeInfo.
      if (objects_[number].first != &element) {
        fail(at, fmt::format("object {} is a {}, not a {}", number, objects_[number].first->name(),
                             element.name()));
      }
      access.adopt(target, objects_[number].second);
      return true;
    }
    if (found != Tag::Object) return mismatch(root, at, type, found);
    std::shared_ptr<void> object = element.access().make();
    // Numbered before its fields are read, so that they can refer back to it.
    objects_.emplace_back(&element, object);
    access.adopt(target, object);
    // `root` is passed on, so a blob holding a shared object of another serializable type gives
    // false, not an error.
    return value(element, object.get(), depth + 1, root);
  }

  bool record(const TypeInfo& type, void* target, int depth, bool root, std::size_t at) {
    const std::string_view name = text();
    if (name != type.name()) {
      const TypeInfo* known = engine::Reflection::findType(name);
      // Tells a valid blob of another type from damaged data. At the root a known serializable
      // name gives false, without reading the rest of the blob; deeper down any other name is an
      // error.
      if (!known || !ObjectFormat::isSerializable(*known)) {
        fail(at, fmt::format("\"{}\" names no serializable type", name));
      }
      if (root) return false;
      fail(at, fmt::format("expected {}, found {}", type.name(), name));
    }
    const std::uint32_t count = u32();
    // A field given twice would orphan what the first one held, shared objects and their cycles too.
    std::vector<const FieldInfo*> read;
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::size_t nameAt = pos_;
      const std::string_view fieldName = text();
      const std::size_t lengthAt = pos_;
      const std::uint32_t length = u32();
      // Checked against the enclosing end first, so fieldEnd cannot lie beyond the field or blob
      // around it.
      need(length);
      const std::size_t fieldEnd = pos_ + length;
      const FieldInfo* field = type.findField(fieldName);
      // Fields this type no longer has, or no longer writes, are skipped.
      if (!field || !written(*field)) {
        pos_ = fieldEnd;
        continue;
      }
      if (std::find(read.begin(), read.end(), field) != read.end()) {
        fail(nameAt, fmt::format("field {} of {} is given twice", fieldName, type.name()));
      }
      read.push_back(field);
      const std::size_t outerEnd = end_;
      // Narrowing the end makes a value that overruns its field fail as truncated instead of
      // consuming the next field's bytes. The check after the value catches the opposite case,
      // bytes left over.
      end_ = fieldEnd;
      value(*field->type, type.fieldIn(*field, target), depth + 1, false);
      if (pos_ != fieldEnd)
        fail(lengthAt, fmt::format("field {} of {} is longer than its value", fieldName, type.name()));
      end_ = outerEnd;
    }
    return true;
  }

  bool mismatch(bool root, std::size_t at, const TypeInfo& type, Tag found) {
    if (root) return false;
    fail(at, fmt::format("expected {}, found {}", type.name(), kTagNames[static_cast<std::size_t>(found)]));
  }

  [[noreturn]] void fail(std::size_t at, std::string_view why) const {
    throw SerializationError(fmt::format("Cannot read object data at byte {}: {}", at, why));
  }
  void need(std::size_t count) const {
    // Compares with the bytes left rather than adding to pos_, so a huge count cannot wrap around
    // and pass.
    if (count > end_ - pos_)
      fail(pos_, fmt::format("truncated: {} bytes needed, {} left", count, end_ - pos_));
  }
  std::uint8_t u8() {
    need(1);
    return bytes_[pos_++];
  }
  std::uint16_t u16() {
    need(2);
    const std::uint16_t v = bytes_[pos_] | bytes_[pos_ + 1] << 8;
    pos_ += 2;
    return v;
  }
  std::uint32_t u32() {
    need(4);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += 4;
    return v;
  }
  // Returns a view into the blob, so a caller that keeps the text must copy it, as the Text case
  // does.
  std::string_view text() {
    const std::size_t at = pos_;
    const std::uint32_t length = u32();
    if (length > ObjectFormat::kMaxTextLength)
      fail(at, fmt::format("a text of {} bytes is too long", length));
    need(length);
    const std::string_view t(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return t;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  // Where the innermost field being read ends; nothing past it may be read.
  std::size_t end_;
  std::vector<std::pair<const TypeInfo*, std::shared_ptr<void>>> objects_;
};

}  // namespace

bool ObjectFormat::isSerializable(const TypeInfo& type) {
  std::vector<const TypeInfo*> open;
  return serializable(type, open);
}

void ObjectFormat::requireSerializable(const TypeInfo& type) {
  if (!isSerializable(type)) throw SerializationError(type.name() + " is not serializable");
}

std::vector<std::uint8_t> ObjectFormat::write(const TypeInfo& type, const void* value) {
  requireSerializable(type);
  Writer writer;
  writer.header();
  writer.value(type, value, 0);
  // A member of a local is not moved implicitly on return; without std::move the whole vector
  // would be copied.
  return std::move(writer.bytes);
}

bool ObjectFormat::read(std::span<const std::uint8_t> bytes, const TypeInfo& type, void* target) {
  requireSerializable(type);
  const engine::ValueAccess& access = type.access();
  if (!access.make || !access.moveAssign)
    throw SerializationError(type.name() + " cannot be made on its own");
  // Read into a new value, so that a failure halfway leaves the target as it was.
  const std::shared_ptr<void> fresh = access.make();
  Reader reader(bytes);
  bool matched = false;
  try {
    matched = reader.root(type, fresh.get());
  } catch (...) {
    reader.releaseObjects();
    throw;
  }
  if (!matched) {
    reader.releaseObjects();
    return false;
  }
  access.moveAssign(target, fresh.get());
  return true;
}

}  // namespace lib
