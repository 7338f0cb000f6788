/*
 * Registers serializing, deserializing and cloning as reflected operations, callable with a
 * runtime type and boxed parameters. Each operation validates its arguments through typeArgument()
 * before touching a box, then works on the address inside it. Wrong arguments raise
 * std::invalid_argument, while errors in the data come through as SerializationError.
 */
#include "lib/serialisation/SerializationOperations.h"

#include <any>
#include <stdexcept>
#include <string>

#include "lib/serialisation/Cloning.h"
#include "lib/serialisation/ObjectText.h"

namespace lib {

namespace {

using engine::TypeInfo;

// The one type argument and the one parameter every operation here takes.
const TypeInfo& typeArgument(std::span<const TypeInfo* const> types, std::span<std::any> parameters,
                             std::string_view operation) {
  if (types.size() != 1 || !types[0] || parameters.size() != 1) {
    throw std::invalid_argument(std::string(operation) + " takes one type argument and one parameter");
  }
  // Checked here because unboxed() and defaultBox() call these without looking.
  const engine::ValueAccess& access = types[0]->access();
  if (!access.make || !access.box || !access.unbox) {
    throw std::invalid_argument(std::string(operation) + " cannot pass values of " + types[0]->name());
  }
  return *types[0];
}

// The address of a boxed parameter of the type; an error when the box holds another type.
void* unboxed(const TypeInfo& type, std::any& box) {
  void* value = type.access().unbox(box);
  if (!value) throw std::invalid_argument("the parameter is not a " + type.name());
  return value;
}

std::any defaultBox(const TypeInfo& type) {
  // The made object dies at the end of this statement, so the box must hold its own value, not the
  // address.
  return type.access().box(type.access().make().get());
}

}  // namespace

void SerializationOperations::reflect(engine::TypeBuilder<SerializationOperations>& type) {
  type.genericOperation("SerializeToString",
                        [](void*, std::span<const TypeInfo* const> types, std::span<std::any> parameters) {
                          const TypeInfo& t = typeArgument(types, parameters, "SerializeToString");
                          return std::any(serializeToString(t, unboxed(t, parameters[0])));
                        })
      .genericOperation("DeserializeToObject",
                        [](void*, std::span<const TypeInfo* const> types, std::span<std::any> parameters) {
                          const TypeInfo& t = typeArgument(types, parameters, "DeserializeToObject");
                          // The box must hold exactly a std::string; a string literal or a view
                          // boxed as itself gives null here.
                          const auto* text = std::any_cast<std::string>(&parameters[0]);
                          if (!text) throw std::invalid_argument("DeserializeToObject takes a string");
                          std::any result = defaultBox(t);
                          // Writes straight into the value inside `result`, so the box returned
                          // below already carries it. A text of another type gives an empty
                          // std::any instead of a default value.
                          if (!deserializeToObject(t, *text, t.access().unbox(result))) return std::any();
                          return result;
                        })
      .genericOperation("Clone",
                        [](void*, std::span<const TypeInfo* const> types, std::span<std::any> parameters) {
                          const TypeInfo& t = typeArgument(types, parameters, "Clone");
                          std::any result = defaultBox(t);
                          // The clone's target is the address inside `result`, so the box has to
                          // exist first, filled with a default value.
                          cloneInto(t, unboxed(t, parameters[0]), t.access().unbox(result));
                          return result;
                        });
}

}  // namespace lib
