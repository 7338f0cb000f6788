#pragma once

#include "engine/core/Reflection.h"

namespace lib {

// The serialisation operations as static generic operations, for callers that know a value's type only
// at run time (CallGenericExtensionMethod). Each takes one type argument and boxed parameters:
//   "SerializeToString"   (value of the type)  -> string
//   "DeserializeToObject" (string)             -> value of the type, or nothing for another type
//   "Clone"               (value of the type)  -> value of the type
class SerializationOperations {
 public:
  static void reflect(engine::TypeBuilder<SerializationOperations>& type);
};

}  // namespace lib
