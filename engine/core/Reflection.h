#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

// A reflected field: how to read and write it by name. `self` is the object as Object* for objects and
// components, else a pointer to the value itself.
struct FieldInfo {
  std::string name;
  ValueKind kind = ValueKind::None;
  bool isPublic = true;
  std::vector<std::string> markers;
  std::function<Value(const void*)> get;
  std::function<void(void*, const Value&)> set;

  bool hasMarker(std::string_view marker) const;
};

// A reflected operation: callable by name with no argument or one of a reflected kind.
struct OperationInfo {
  std::string name;
  ValueKind argument = ValueKind::None;
  std::function<void(void*, const Value&)> invoke;
};

// What reflection knows about one type.
class TypeInfo {
 public:
  explicit TypeInfo(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  const TypeInfo* base() const { return base_; }
  // This type's own fields, in declaration order.
  const std::vector<FieldInfo>& fields() const { return fields_; }
  // This type's own operations, in registration order.
  const std::vector<OperationInfo>& operations() const { return operations_; }
  // The fields of the base chain first, then this type's.
  std::vector<const FieldInfo*> allFields() const;
  const FieldInfo* findField(std::string_view name) const;
  // The operation of this name on this type or the nearest base that has one.
  const OperationInfo* findOperation(std::string_view name) const;
  bool isA(const TypeInfo& other) const;

 private:
  template <class T>
  friend class TypeBuilder;
  std::string name_;
  const TypeInfo* base_ = nullptr;
  std::vector<FieldInfo> fields_;
  std::vector<OperationInfo> operations_;
};

template <class T>
class TypeBuilder;

// The registry of reflected types. A type describes itself with `static void reflect(TypeBuilder<T>&)`.
class Reflection {
 public:
  template <class T>
  static const TypeInfo& typeOf();
  // A type by its reflected name, once it has been registered.
  static const TypeInfo* findType(std::string_view name);

  static TypeInfo& add(std::string name);
  // The unqualified C++ name of a type, used when it names itself no other way.
  static std::string plainName(const std::type_info& type);
};

// Describes a type to reflection: its name, base, fields and operations.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class Base>
  TypeBuilder& base() {
    static_assert(std::is_base_of_v<Base, T>);
    info_.base_ = &Reflection::typeOf<Base>();
    return *this;
  }

  template <class M>
  TypeBuilder& field(std::string name, M T::*member, bool isPublic = true, std::vector<std::string> markers = {}) {
    constexpr ValueKind kind = valueKindOf<M>();
    static_assert(kind != ValueKind::None, "this field type is not reflected");
    FieldInfo f{std::move(name), kind, isPublic, std::move(markers), nullptr, nullptr};
    f.get = [member](const void* self) -> Value {
      const M& v = self_<const T>(self)->*member;
      if constexpr (kind == ValueKind::Object) {
        return Ref<Object>(static_cast<Object*>(toPointer(v)));
      } else {
        return v;
      }
    };
    f.set = [member](void* self, const Value& v) {
      M& target = self_<T>(self)->*member;
      if constexpr (kind == ValueKind::Object) {
        if (const auto* ref = std::get_if<Ref<Object>>(&v)) target = fromObject<M>(ref->get());
      } else {
        if (const auto* typed = std::get_if<M>(&v)) target = *typed;
      }
    };
    info_.fields_.push_back(std::move(f));
    return *this;
  }

  TypeBuilder& operation(std::string name, void (T::*fn)()) {
    info_.operations_.push_back(
        {std::move(name), ValueKind::None, [fn](void* self, const Value&) { (self_<T>(self)->*fn)(); }});
    return *this;
  }

  template <class A>
  TypeBuilder& operation(std::string name, void (T::*fn)(A)) {
    constexpr ValueKind kind = valueKindOf<A>();
    static_assert(kind != ValueKind::None, "this argument type is not reflected");
    info_.operations_.push_back({std::move(name), kind, [fn](void* self, const Value& v) {
                                   using U = std::remove_cvref_t<A>;
                                   if constexpr (kind == ValueKind::Object) {
                                     const auto* ref = std::get_if<Ref<Object>>(&v);
                                     (self_<T>(self)->*fn)(fromObject<U>(ref ? ref->get() : nullptr));
                                   } else {
                                     (self_<T>(self)->*fn)(std::get<U>(v));
                                   }
                                 }});
    return *this;
  }

 private:
  // Reflected objects and components are passed as Object*, other types as a pointer to themselves.
  template <class Self, class Raw>
  static Self* self_(Raw* raw) {
    if constexpr (std::is_base_of_v<Object, T>) {
      using ObjectPtr = std::conditional_t<std::is_const_v<Self>, const Object*, Object*>;
      return static_cast<Self*>(static_cast<ObjectPtr>(raw));
    } else {
      return static_cast<Self*>(raw);
    }
  }
  template <class P>
  static Object* toPointer(const P& v) {
    if constexpr (std::is_pointer_v<P>) {
      return v;
    } else {
      return v.get();
    }
  }
  template <class P>
  static P fromObject(Object* o) {
    if constexpr (std::is_pointer_v<P>) {
      return dynamic_cast<P>(o);
    } else {
      using Target = std::remove_pointer_t<decltype(std::declval<P>().get())>;
      return P(dynamic_cast<Target*>(o));
    }
  }
  TypeInfo& info_;
};

template <class T>
const TypeInfo& Reflection::typeOf() {
  static TypeInfo& info = []() -> TypeInfo& {
    TypeInfo& created = add(plainName(typeid(T)));
    if constexpr (requires(TypeBuilder<T>& b) { T::reflect(b); }) {
      TypeBuilder<T> builder(created);
      T::reflect(builder);
    }
    return created;
  }();
  return info;
}

}  // namespace engine
