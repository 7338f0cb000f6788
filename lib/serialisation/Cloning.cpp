/*
 * Copies a value by passing the bytes from ObjectFormat::write straight to ObjectFormat::read.
 */
#include "lib/serialisation/Cloning.h"

#include "lib/serialisation/ObjectFormat.h"

namespace lib {

void cloneInto(const engine::TypeInfo& type, const void* source, void* target) {
  ObjectFormat::read(ObjectFormat::write(type, source), type, target);
}

}  // namespace lib
