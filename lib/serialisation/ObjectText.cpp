/*
 * Carries ObjectFormat bytes as Base64 text; reading checks the type before decoding, so an
 * unserializable type is reported even when the text is damaged.
 */
#include "lib/serialisation/ObjectText.h"

#include "lib/serialisation/Base64.h"
#include "lib/serialisation/ObjectFormat.h"

namespace lib {

std::string serializeToString(const engine::TypeInfo& type, const void* value) {
  return Base64::encode(ObjectFormat::write(type, value));
}

bool deserializeToObject(const engine::TypeInfo& type, std::string_view text, void* target) {
  ObjectFormat::requireSerializable(type);
  return ObjectFormat::read(Base64::decode(text), type, target);
}

}  // namespace lib
