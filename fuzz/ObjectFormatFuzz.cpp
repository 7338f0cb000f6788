// Object data comes from files, resources and stored texts. Whatever the bytes, reading them either
// fails with a SerializationError or gives a value that writes back to bytes that read the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Vector3.h"
#include "fuzz/FuzzCheck.h"
#include "lib/serialisation/ObjectFiles.h"
#include "lib/serialisation/ObjectFormat.h"
#include "lib/serialisation/ObjectText.h"
#include "lib/serialisation/SerializationError.h"

namespace {

// The values leave a gap: input can carry a number such as 1 or 2 that names no enumerator.
enum class Kind { Plain, Linked = 3 };
void reflect(engine::TypeBuilder<Kind>& type) {
  type.enumerator("Plain", Kind::Plain).enumerator("Linked", Kind::Linked);
}

struct Leaf {
  int number = 0;
  float ratio = 0.0f;
  std::string text;
  static void reflect(engine::TypeBuilder<Leaf>& type) {
    type.marker(engine::kSerializable)
        .field("number", &Leaf::number)
        .field("ratio", &Leaf::ratio)
        .field("text", &Leaf::text);
  }
};

// Covers a flag, an enumeration, optional values and shared links. As links are shared pointers to
// the same type, a node can be reached by several paths, or from itself.
struct Node {
  bool flag = false;
  Kind kind = Kind::Plain;
  std::optional<Leaf> leaf;
  std::vector<std::optional<std::string>> texts;
  std::vector<std::shared_ptr<Node>> links;
  static void reflect(engine::TypeBuilder<Node>& type) {
    type.marker(engine::kSerializable)
        .field("flag", &Node::flag)
        .field("kind", &Node::kind)
        .field("leaf", &Node::leaf)
        .field("texts", &Node::texts)
        .field("links", &Node::links);
  }
};

struct Root {
  std::shared_ptr<Node> node;
  std::vector<Leaf> leaves;
  engine::Vector3 where;
  static void reflect(engine::TypeBuilder<Root>& type) {
    type.marker(engine::kSerializable)
        .field("node", &Root::node)
        .field("leaves", &Root::leaves)
        .field("where", &Root::where);
  }
};

// Read graphs may be cyclic: unlink every node so that nothing outlives the input.
void unlink(Root& root) {
  std::vector<Node*> pending;
  std::set<Node*> seen;
  if (root.node) pending.push_back(root.node.get());
  // Holds every link taken out until the walk ends. Otherwise dropping the last owner would free a
  // node whose raw address still waits in pending.
  std::vector<std::shared_ptr<Node>> keep;
  while (!pending.empty()) {
    Node* node = pending.back();
    pending.pop_back();
    // Ends the walk on cycles: with A linking to B and B back to A, A is queued a second time,
    // found in seen and skipped.
    if (!seen.insert(node).second) continue;
    for (auto& link : node->links) {
      if (link) pending.push_back(link.get());
      keep.push_back(std::move(link));
    }
    node->links.clear();
  }
}

std::vector<std::uint8_t> bytesOf(const Root& root) {
  return lib::ObjectFormat::write(engine::Reflection::typeOf<Root>(), &root);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  Root read;
  try {
    // Bytes that read as a Root go on to the round trip below; a failure sends the same bytes down
    // the text path instead, which ends the run.
    lib::DeserializeFromBytes(read, input);
  } catch (const lib::SerializationError&) {
    // Text input reaches the same reader through Base64.
    try {
      std::optional<Root> fromText =
          lib::DeserializeToObject<Root>(std::string_view(reinterpret_cast<const char*>(data), size));
      if (fromText) unlink(*fromText);
    } catch (const lib::SerializationError&) {
    }
    return 0;
  }
  const std::vector<std::uint8_t> written = bytesOf(read);
  Root again;
  // Outside any try block, so a SerializationError on bytes the writer itself made ends the
  // process as a failure.
  lib::DeserializeFromBytes(again, written);
  // Compares bytes, not objects: a ratio that is NaN would not equal itself, and a cyclic graph
  // has no simple comparison.
  FUZZ_CHECK(bytesOf(again) == written);
  // Must follow the comparison, since unlinking empties the links that bytesOf writes.
  unlink(read);
  unlink(again);
  return 0;
}
