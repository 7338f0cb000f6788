/*
 * Keeps the table of type descriptions and answers lookups on them. Reflection::typeOf adds an
 * entry on a type's first use and a TypeBuilder then fills it in, so a name can be found only
 * after that. Member lookups by name walk from the type up its base chain, and the nearest match
 * wins. The pointers they return lead into the descriptions' own vectors, so registering more
 * members on that type can invalidate them.
 */
#include "engine/core/Reflection.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>
#include <unordered_map>

namespace engine {

namespace {

struct Registry {
  std::deque<TypeInfo> types;  // a deque keeps references stable as types are added
  std::unordered_map<std::string, TypeInfo*> byName;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

bool FieldInfo::hasMarker(std::string_view marker) const {
  return std::find(markers.begin(), markers.end(), marker) != markers.end();
}

bool TypeInfo::hasMarker(std::string_view marker) const {
  return std::find(markers_.begin(), markers_.end(), marker) != markers_.end();
}

std::vector<const FieldInfo*> TypeInfo::allFields() const {
  std::vector<const FieldInfo*> all = base_ ? base_->allFields() : std::vector<const FieldInfo*>{};
  for (const FieldInfo& f : fields_) all.push_back(&f);
  return all;
}

const FieldInfo* TypeInfo::findField(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    for (const FieldInfo& f : t->fields_) {
      if (f.name == name) return &f;
    }
  }
  return nullptr;
}

// Matches the field by its address in each type's list, so `field` must be the registered entry,
// not a copy. The value pointer steps to the base along with the type, because a field's accessor
// expects the class that declares it. Null means the field was not found on the chain.
void* TypeInfo::fieldIn(const FieldInfo& field, void* value) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    const FieldInfo* own = t->fields_.data();
    if (&field >= own && &field < own + t->fields_.size()) return field.address(value);
    if (!t->toBase_) break;
    value = t->toBase_(value);
  }
  return nullptr;
}

const OperationInfo* TypeInfo::findOperation(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    for (const OperationInfo& op : t->operations_) {
      if (op.name == name) return &op;
    }
  }
  return nullptr;
}

const GenericOperationInfo* TypeInfo::findGenericOperation(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    for (const GenericOperationInfo& op : t->genericOperations_) {
      if (op.name == name) return &op;
    }
  }
  return nullptr;
}

bool TypeInfo::isA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base_) {
    if (t == &other) return true;
  }
  return false;
}

const TypeInfo* Reflection::findType(std::string_view name) {
  const auto& byName = registry().byName;
  const auto it = byName.find(std::string(name));
  return it == byName.end() ? nullptr : it->second;
}

// The entry exists before its fields are described, and describing them may add more types, so the
// returned reference has to survive later additions. When two types share a name, emplace keeps
// the first and findType goes on returning that one.
TypeInfo& Reflection::add(std::string name) {
  Registry& r = registry();
  TypeInfo& info = r.types.emplace_back(name);
  r.byName.emplace(std::move(name), &info);
  return info;
}

std::string Reflection::plainName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Keep the last component of a qualified name, ignoring template arguments.
  const std::size_t templateStart = name.find('<');
  // Searching back from the first '<' skips scopes inside template arguments:
  // "engine::Box<game::Item>" becomes "Box<game::Item>", not "Item>".
  const std::size_t scope = name.rfind("::", templateStart);
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

// The order of the field calls is the order in which fields() lists them.
void reflect(TypeBuilder<Vector2>& type) {
  type.marker(kSerializable).field("x", &Vector2::x).field("y", &Vector2::y);
}

void reflect(TypeBuilder<Vector3>& type) {
  type.marker(kSerializable).field("x", &Vector3::x).field("y", &Vector3::y).field("z", &Vector3::z);
}

void reflect(TypeBuilder<Color>& type) {
  type.marker(kSerializable)
      .field("r", &Color::r)
      .field("g", &Color::g)
      .field("b", &Color::b)
      .field("a", &Color::a);
}

}  // namespace engine
