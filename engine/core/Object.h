#pragma once

#include <cstdint>

namespace engine {

// Identifies a live object: a slot index and the generation that slot had when the object took it.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  constexpr bool isNull() const { return index == 0; }
  constexpr bool operator==(const ObjectId&) const = default;
};

// Base of game objects and components: gives each a registry slot so weak handles can find it.
class Object {
 public:
  virtual ~Object();

  ObjectId id() const { return id_; }

  // The live object with this id, or null once it is destroyed.
  static Object* find(ObjectId id);

 protected:
  Object();
  // A copy gets the id reserved for it by the clone in progress, or a fresh one.
  Object(const Object& other);
  Object& operator=(const Object&) { return *this; }

 private:
  ObjectId id_;
};

}  // namespace engine
