#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Vector3.h"

// Value types that the serialisation tests write, read and copy.
namespace samples {

enum class Mood { Calm, Angry = 5 };
inline void reflect(engine::TypeBuilder<Mood>& type) {
  type.enumerator("Calm", Mood::Calm).enumerator("Angry", Mood::Angry);
}

struct Inner {
  int b = 0;
  std::string label;

  bool operator==(const Inner&) const = default;
  static void reflect(engine::TypeBuilder<Inner>& type) {
    type.marker(engine::kSerializable).field("b", &Inner::b).field("label", &Inner::label);
  }
};

// A field of every shape the object format writes.
struct Everything {
  int i = 0;
  float f = 0.0f;
  bool flag = false;
  std::string s;
  Mood mood = Mood::Calm;
  std::vector<int> numbers;
  std::optional<std::string> note;
  Inner inner;
  std::shared_ptr<Inner> shared;
  std::shared_ptr<Inner> sameShared;
  std::vector<std::optional<std::string>> entries;
  engine::Vector3 where;
  int notWritten = 0;

  static void reflect(engine::TypeBuilder<Everything>& type) {
    type.marker(engine::kSerializable)
        .field("i", &Everything::i)
        .field("f", &Everything::f)
        .field("flag", &Everything::flag)
        .field("s", &Everything::s)
        .field("mood", &Everything::mood)
        .field("numbers", &Everything::numbers)
        .field("note", &Everything::note)
        .field("inner", &Everything::inner)
        .field("shared", &Everything::shared)
        .field("sameShared", &Everything::sameShared)
        .field("entries", &Everything::entries)
        .field("where", &Everything::where)
        .field("notWritten", &Everything::notWritten, true, {engine::kNonSerialized});
  }
};

// A linked node, for graphs with shared nodes and cycles.
struct Node {
  std::string name;
  std::shared_ptr<Node> next;

  static void reflect(engine::TypeBuilder<Node>& type) {
    type.marker(engine::kSerializable).field("name", &Node::name).field("next", &Node::next);
  }
};

// Two shared pointers of different types.
struct Pair {
  std::shared_ptr<Inner> inner;
  std::shared_ptr<Node> node;

  static void reflect(engine::TypeBuilder<Pair>& type) {
    type.marker(engine::kSerializable).field("inner", &Pair::inner).field("node", &Pair::node);
  }
};

// A base whose fields do not start where the derived value does.
struct Tagged {
  std::string tag;
  static void reflect(engine::TypeBuilder<Tagged>& type) { type.field("tag", &Tagged::tag); }
};
struct Padding {
  double pad[4] = {};
};
struct Badge : Padding, Tagged {
  int count = 0;
  static void reflect(engine::TypeBuilder<Badge>& type) {
    type.base<Tagged>().marker(engine::kSerializable).field("count", &Badge::count);
  }
};

// Fields but no Serializable marker.
struct Unmarked {
  int i = 0;
  static void reflect(engine::TypeBuilder<Unmarked>& type) { type.field("i", &Unmarked::i); }
};

}  // namespace samples
