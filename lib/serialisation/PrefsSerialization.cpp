/*
 * Spreads a value over preference keys and collects it again. serializeToPrefs() and
 * deserializeFromPrefs() look through an optional or shared pointer, then either handle the whole
 * object as one text or pass each public field to writeField() or readField(). Those two call back
 * into the public functions for records stored field by field, with the field's key as the new
 * prefix. Both sides must choose the same storage for a field, so a change to the order of cases
 * in one needs the same change in the other.
 */
#include "lib/serialisation/PrefsSerialization.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "lib/serialisation/HeldValue.h"
#include "lib/serialisation/Markers.h"
#include "lib/serialisation/ObjectFormat.h"
#include "lib/serialisation/ObjectText.h"
#include "lib/serialisation/SerializationError.h"

namespace lib {

namespace {

using engine::FieldInfo;
using engine::Shape;
using engine::TypeInfo;

bool isPlain(Shape shape) {
  return shape == Shape::Int || shape == Shape::Float || shape == Shape::Bool || shape == Shape::Text;
}

// The marker alone is not enough: a marked field whose type cannot be serialized falls through to
// the other ways of storing it.
bool scrambled(const FieldInfo& field) {
  return field.hasMarker(ScrambleWhenSerializingToPrefsAttribute) &&
         ObjectFormat::isSerializable(*field.type);
}

void notSerialized(const FieldInfo& field) {
  engine::log::warning(field.name + " not serialized");
}

// Replaces the value with the object stored as a Base64 text under the key, if one is.
void readStoredText(const TypeInfo& type, const std::string& key, void* value) {
  const std::string text = engine::PreferenceStore::global().getString(key);
  // writeField() stores "" for a field that holds nothing, so an empty text is no object and is
  // not passed on for decoding.
  if (text.empty()) return;
  try {
    if (!deserializeToObject(type, text, value)) {
      engine::log::warning(fmt::format("{} holds no {}: kept as it was", key, type.name()));
    }
  } catch (const SerializationError& e) {
    engine::log::error(fmt::format("Could not read {} from the preferences: {}", key, e.what()));
  }
}

// Reads an int, bool, float or text under the key into the value; false for other shapes.
bool readPlain(const TypeInfo& type, void* value, const std::string& key) {
  engine::PreferenceStore& store = engine::PreferenceStore::global();
  switch (type.shape()) {
    case Shape::Int: {
      int& i = *static_cast<int*>(value);
      i = store.getInt(key, i);
      return true;
    }
    case Shape::Bool: {
      bool& b = *static_cast<bool*>(value);
      // The bool comes back from an int, and only 1 counts as true: a stored 2 gives false.
      b = store.getInt(key, b ? 1 : 0) == 1;
      return true;
    }
    case Shape::Float: {
      float& f = *static_cast<float*>(value);
      // The current value is passed as the fallback, here as in the other cases.
      f = store.getFloat(key, f);
      return true;
    }
    case Shape::Text: {
      std::string& s = *static_cast<std::string*>(value);
      s = store.getString(key, s);
      return true;
    }
    default:
      return false;
  }
}

bool writePlain(const TypeInfo& type, const void* value, const std::string& key) {
  engine::PreferenceStore& store = engine::PreferenceStore::global();
  switch (type.shape()) {
    case Shape::Int:
      store.setInt(key, *static_cast<const int*>(value));
      return true;
    case Shape::Bool:
      store.setInt(key, *static_cast<const bool*>(value) ? 1 : 0);
      return true;
    case Shape::Float:
      store.setFloat(key, *static_cast<const float*>(value));
      return true;
    case Shape::Text:
      store.setString(key, *static_cast<const std::string*>(value));
      return true;
    default:
      return false;
  }
}

// Meant for plain shapes only: int and bool share the Int kind, and any other shape would land
// there too.
engine::PreferenceStore::Kind storedKind(Shape plain) {
  using Kind = engine::PreferenceStore::Kind;
  return plain == Shape::Float ? Kind::Float : plain == Shape::Text ? Kind::Text : Kind::Int;
}

bool anyKeyBelow(const std::string& key) {
  // The dot keeps siblings apart: for "save.pos" the key "save.pos.x" matches but "save.position"
  // does not.
  const std::string below = key + ".";
  for (const std::string& stored : engine::PreferenceStore::global().keys()) {
    if (stored.starts_with(below)) return true;
  }
  return false;
}

// Makes an empty optional or shared pointer hold a new default value; null when it cannot.
void* fillHolder(const TypeInfo& type, void* holder) {
  // Expects an optional or a shared pointer; whatever is not an optional is treated as a shared
  // pointer.
  const engine::ValueAccess& access = type.access();
  if (type.shape() == Shape::Optional) return access.emplace(holder);
  std::shared_ptr<void> object = type.element()->access().make ? type.element()->access().make() : nullptr;
  if (!object) return nullptr;
  // Taken before the move, which leaves `object` null. The new object then lives on through the
  // holder that adopted it.
  void* address = object.get();
  access.adopt(holder, std::move(object));
  return address;
}

void readField(const TypeInfo& ownerType, const FieldInfo& field, void* owner, const std::string& key) {
  void* value = ownerType.fieldIn(field, owner);
  const TypeInfo& type = *field.type;
  if (scrambled(field)) {
    readStoredText(type, key, value);
    return;
  }
  HeldValue seen = heldValue(type, value);
  const bool plain = isPlain(seen.type->shape());
  if (plain && !seen.value) {
    // An empty optional takes a value only when one of its kind was stored ("" for a text that held
    // nothing, but not for a number).
    if (engine::PreferenceStore::global().kindOf(key) != storedKind(seen.type->shape())) return;
    seen.value = fillHolder(type, value);
    if (!seen.value) return;
  }
  if (plain && readPlain(*seen.type, seen.value, key)) return;
  if (field.hasMarker(SerializeIndividualFieldsToPrefsAttribute) && seen.type->shape() == Shape::Record) {
    // A field that held nothing when read gets a new object, but only if one was written.
    if (!seen.value && anyKeyBelow(key)) seen.value = fillHolder(type, value);
    if (seen.value) deserializeFromPrefs(*seen.type, seen.value, key);
    return;
  }
  // Uses the field's own type, not the one seen through the holder, because writeField()
  // serializes the holder as a whole. The two must agree or the stored text would not match.
  if (ObjectFormat::isSerializable(type)) {
    readStoredText(type, key, value);
    return;
  }
  notSerialized(field);
}

void writeField(const TypeInfo& ownerType, const FieldInfo& field, const void* owner,
                const std::string& key) {
  engine::PreferenceStore& store = engine::PreferenceStore::global();
  const void* value = ownerType.fieldIn(field, owner);
  const TypeInfo& type = *field.type;
  const HeldValue seen = heldValue(type, value);
  // Comes before the other cases, so they can rely on a held value, and an empty field leaves ""
  // whatever its markers.
  if (!seen.value) {
    store.setString(key, "");
    return;
  }
  if (scrambled(field)) {
    store.setString(key, serializeToString(type, value));
    return;
  }
  if (writePlain(*seen.type, seen.value, key)) return;
  if (field.hasMarker(SerializeIndividualFieldsToPrefsAttribute) && seen.type->shape() == Shape::Record) {
    serializeToPrefs(*seen.type, seen.value, key);
    return;
  }
  if (ObjectFormat::isSerializable(type)) {
    store.setString(key, serializeToString(type, value));
    return;
  }
  notSerialized(field);
}

// Prefix "save" and field "pos" give "save.pos"; when that record is stored field by field, its x
// goes under "save.pos.x".
std::string keyOf(std::string_view prefix, const FieldInfo& field) {
  return fmt::format("{}.{}", prefix, field.name);
}

}  // namespace

void serializeToPrefs(const TypeInfo& type, const void* value, std::string_view prefix) {
  const HeldValue seen = heldValue(type, value);
  if (!seen.value) return;
  if (seen.type->hasMarker(ScrambleWhenSerializingToPrefsAttribute)) {
    // The text goes under the bare prefix, with no field name added. Unlike a marked field, a
    // marked type is not checked first, so one that cannot be serialized raises a
    // SerializationError here; on reading the same error is caught and logged.
    engine::PreferenceStore::global().setString(prefix, serializeToString(*seen.type, seen.value));
    return;
  }
  for (const FieldInfo* field : seen.type->allFields()) {
    if (field->isPublic) writeField(*seen.type, *field, seen.value, keyOf(prefix, *field));
  }
}

void deserializeFromPrefs(const TypeInfo& type, void* value, std::string_view prefix) {
  const HeldValue seen = heldValue(type, value);
  // An empty holder passed in from outside stays empty; only readField() fills holders.
  if (!seen.value) return;
  if (seen.type->hasMarker(ScrambleWhenSerializingToPrefsAttribute)) {
    readStoredText(*seen.type, std::string(prefix), seen.value);
    return;
  }
  for (const FieldInfo* field : seen.type->allFields()) {
    if (field->isPublic) readField(*seen.type, *field, seen.value, keyOf(prefix, *field));
  }
}

}  // namespace lib
