#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

class TypeInfo;

// A type marker: values of the type may be written out and read back whole (see lib/serialisation).
inline constexpr std::string_view kSerializable = "Serializable";
// A field marker: the field is left out when its owner is written out whole.
inline constexpr std::string_view kNonSerialized = "NonSerialized";

// How the values of a type are built, for code that walks values whatever their type (serialisation,
// summaries, deep copies).
enum class Shape {
  Opaque,    // not walked: scene references and engine classes without fields
  Int,       // int
  Float,     // float
  Bool,      // bool
  Text,      // std::string
  Enum,      // an enumeration, read and written as its int value
  Array,     // std::vector of the element type
  Optional,  // std::optional of the element type: a value or nothing
  Shared,    // std::shared_ptr to the element type: nothing, or an object several holders may share
  Record,    // a class described by its fields
};

// Reaches values of one type without knowing it at compile time. Every pointer taken or returned
// points at a value of the described type itself (never at an Object base). An entry is null where
// the shape or the C++ type does not support it.
struct ValueAccess {
  // A new default value; null for types that cannot be made on their own (components, abstract types).
  std::shared_ptr<void> (*make)() = nullptr;
  // Moves the value at `source` into `target`.
  void (*moveAssign)(void* target, void* source) = nullptr;
  // A copy of the value, boxed for calls that pass values of any type.
  std::any (*box)(const void* value) = nullptr;
  // The address of the value inside the box, or null when the box holds another type.
  void* (*unbox)(std::any& box) = nullptr;

  // Enum: the int value of a member, and setting one.
  int (*enumValue)(const void* value) = nullptr;
  void (*setEnumValue)(void* value, int number) = nullptr;

  // Array: the element count, an element, removing every element, appending a default one.
  std::size_t (*size)(const void* array) = nullptr;
  const void* (*at)(const void* array, std::size_t index) = nullptr;
  void (*clear)(void* array) = nullptr;
  void* (*append)(void* array) = nullptr;

  // Optional and Shared: the value held (null when nothing), and making the holder hold nothing.
  const void* (*held)(const void* holder) = nullptr;
  void (*reset)(void* holder) = nullptr;
  // Optional: makes the holder hold a new default value and returns it.
  void* (*emplace)(void* holder) = nullptr;
  // Shared: the object held, as shared ownership, and making the holder share an object (one made by
  // the element type's `make`, or one taken from another holder of the same type).
  std::shared_ptr<void> (*share)(const void* holder) = nullptr;
  void (*adopt)(void* holder, std::shared_ptr<void> object) = nullptr;
};

// A reflected field: how to read and write it by name. `self` is the object as Object* for objects and
// components, else a pointer to the value itself.
struct FieldInfo {
  std::string name;
  // The kind for get and set; None for fields reached only through `type` and `address`.
  ValueKind kind = ValueKind::None;
  bool isPublic = true;
  std::vector<std::string> markers;
  std::function<Value(const void*)> get;
  std::function<void(void*, const Value&)> set;
  // The field's own type, and the field inside a value of the type that declares it (for a field of
  // any type along the base chain, TypeInfo::fieldIn finds it).
  const TypeInfo* type = nullptr;
  std::function<void*(void* owner)> address;

  bool hasMarker(std::string_view marker) const;
};

// A reflected operation: callable by name with no argument or one of a reflected kind.
struct OperationInfo {
  std::string name;
  ValueKind argument = ValueKind::None;
  std::function<void(void*, const Value&)> invoke;
};

// A reflected operation that takes its type arguments when called: one entry serves every type.
// `self` is as for fields (null for static operations); the result is empty for "nothing".
struct GenericOperationInfo {
  using Invoker = std::function<std::any(void* self, std::span<const TypeInfo* const> types,
                                         std::span<std::any> parameters)>;
  std::string name;
  Invoker invoke;
};

// A named member of a reflected enumeration.
struct Enumerator {
  std::string name;
  int value = 0;
};

// What reflection knows about one type.
class TypeInfo {
 public:
  explicit TypeInfo(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  const TypeInfo* base() const { return base_; }
  Shape shape() const { return shape_; }
  // The element type of an Array, Optional or Shared type; null for other shapes.
  const TypeInfo* element() const { return element_ ? &element_() : nullptr; }
  const ValueAccess& access() const { return access_; }
  // The markers the type carries as a whole.
  const std::vector<std::string>& markers() const { return markers_; }
  bool hasMarker(std::string_view marker) const;
  // The named members of an enumeration, in the order they were registered.
  const std::vector<Enumerator>& enumerators() const { return enumerators_; }
  // This type's own fields, in declaration order.
  const std::vector<FieldInfo>& fields() const { return fields_; }
  // This type's own operations, in registration order.
  const std::vector<OperationInfo>& operations() const { return operations_; }
  // The fields of the base chain first, then this type's.
  std::vector<const FieldInfo*> allFields() const;
  const FieldInfo* findField(std::string_view name) const;
  // A field of this type or of a base (one of allFields()) inside a value of this type.
  void* fieldIn(const FieldInfo& field, void* value) const;
  const void* fieldIn(const FieldInfo& field, const void* value) const {
    return fieldIn(field, const_cast<void*>(value));
  }
  // The operation of this name on this type or the nearest base that has one.
  const OperationInfo* findOperation(std::string_view name) const;
  // The first generic operation of this name on this type or the nearest base that has one.
  const GenericOperationInfo* findGenericOperation(std::string_view name) const;
  bool isA(const TypeInfo& other) const;

 private:
  template <class T>
  friend class TypeBuilder;
  std::string name_;
  const TypeInfo* base_ = nullptr;
  // A value of this type as its base: base classes need not start where the derived value does.
  void* (*toBase_)(void*) = nullptr;
  Shape shape_ = Shape::Opaque;
  // Resolved on use: a type may hold an array or pointer of itself, described while it is described.
  const TypeInfo& (*element_)() = nullptr;
  ValueAccess access_;
  std::vector<std::string> markers_;
  std::vector<Enumerator> enumerators_;
  std::vector<FieldInfo> fields_;
  std::vector<OperationInfo> operations_;
  std::vector<GenericOperationInfo> genericOperations_;
};

template <class T>
class TypeBuilder;

// The registry of reflected types. A class describes itself with `static void reflect(TypeBuilder<T>&)`;
// an enumeration with a free `void reflect(TypeBuilder<E>&)` beside it, found by argument lookup.
class Reflection {
 public:
  template <class T>
  static const TypeInfo& typeOf();
  // A type by its reflected name, once it has been registered.
  static const TypeInfo* findType(std::string_view name);

  static TypeInfo& add(std::string name);
  // The unqualified C++ name of a type, used when it names itself no other way.
  static std::string plainName(const std::type_info& type);
  // The name a type is registered under: "int", "float", "bool", "string", "E[]" for a vector of E,
  // "E?" for an optional E, "E*" for a shared pointer to E, else the plain name.
  template <class T>
  static std::string nameOf();
};

// The engine's value types are records of their components.
void reflect(TypeBuilder<Vector2>& type);
void reflect(TypeBuilder<Vector3>& type);
void reflect(TypeBuilder<Color>& type);

namespace reflection_detail {

template <class T>
struct VectorOf : std::false_type {};
template <class E>
struct VectorOf<std::vector<E>> : std::true_type {
  using Element = E;
};
template <class T>
struct OptionalOf : std::false_type {};
template <class E>
struct OptionalOf<std::optional<E>> : std::true_type {
  using Element = E;
};
template <class T>
struct SharedOf : std::false_type {};
template <class E>
struct SharedOf<std::shared_ptr<E>> : std::true_type {
  using Element = E;
};

// A shared pointer to a plain value; shared scene objects are not walked.
template <class T>
constexpr bool sharesPlainValue() {
  if constexpr (SharedOf<T>::value) {
    return !std::is_base_of_v<Object, typename SharedOf<T>::Element>;
  } else {
    return false;
  }
}

template <class T>
concept DescribesItself = requires(TypeBuilder<T>& b) {
  T::reflect(b);
};
template <class T>
concept DescribedBeside = (std::is_class_v<T> || std::is_enum_v<T>)&&requires(TypeBuilder<T>& b) {
  reflect(b);
};

template <class T>
constexpr Shape shapeOf() {
  if constexpr (std::is_same_v<T, int>)
    return Shape::Int;
  else if constexpr (std::is_same_v<T, float>)
    return Shape::Float;
  else if constexpr (std::is_same_v<T, bool>)
    return Shape::Bool;
  else if constexpr (std::is_same_v<T, std::string>)
    return Shape::Text;
  else if constexpr (std::is_enum_v<T>)
    return Shape::Enum;
  else if constexpr (VectorOf<T>::value)
    return Shape::Array;
  else if constexpr (OptionalOf<T>::value)
    return Shape::Optional;
  else if constexpr (sharesPlainValue<T>())
    return Shape::Shared;
  else if constexpr (std::is_class_v<T> && (DescribesItself<T> || DescribedBeside<T>))
    return Shape::Record;
  else
    return Shape::Opaque;
}

}  // namespace reflection_detail

// Describes a type to reflection: its name, base, markers, fields and operations.
template <class T>
class TypeBuilder {
  // Enumerations have no members: their builders name a stand-in class in the member signatures.
  struct NoMembers {};
  using Owner = std::conditional_t<std::is_class_v<T>, T, NoMembers>;

 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class Base>
  TypeBuilder& base() {
    static_assert(std::is_base_of_v<Base, T>);
    info_.base_ = &Reflection::typeOf<Base>();
    info_.toBase_ = [](void* value) -> void* { return static_cast<Base*>(static_cast<T*>(value)); };
    return *this;
  }

  // A marker on the type as a whole.
  TypeBuilder& marker(std::string_view name) {
    info_.markers_.emplace_back(name);
    return *this;
  }

  // A named member of an enumeration.
  TypeBuilder& enumerator(std::string name, T value) {
    static_assert(std::is_enum_v<T>);
    info_.enumerators_.push_back({std::move(name), static_cast<int>(value)});
    return *this;
  }

  template <class M>
  TypeBuilder& field(std::string name, M Owner::*member, bool isPublic = true,
                     std::initializer_list<std::string_view> markers = {}) {
    constexpr ValueKind kind = valueKindOf<M>();
    static_assert(kind != ValueKind::None || reflection_detail::shapeOf<M>() != Shape::Opaque,
                  "this field type is not reflected");
    FieldInfo f{
        std::move(name),          kind,   isPublic, {markers.begin(), markers.end()}, nullptr, nullptr,
        &Reflection::typeOf<M>(), nullptr};
    f.address = [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); };
    f.get = [member](const void* self) -> Value {
      const M& v = self_<const T>(self)->*member;
      if constexpr (kind == ValueKind::Object) {
        return Ref<Object>(static_cast<Object*>(toPointer(v)));
      } else if constexpr (kind == ValueKind::None) {
        return std::monostate{};
      } else {
        return v;
      }
    };
    f.set = [member](void* self, const Value& v) {
      M& target = self_<T>(self)->*member;
      if constexpr (kind == ValueKind::Object) {
        if (const auto* ref = std::get_if<Ref<Object>>(&v)) target = fromObject<M>(ref->get());
      } else if constexpr (kind != ValueKind::None) {
        if (const auto* typed = std::get_if<M>(&v)) target = *typed;
      }
    };
    info_.fields_.push_back(std::move(f));
    return *this;
  }

  TypeBuilder& operation(std::string name, void (Owner::*fn)()) {
    info_.operations_.push_back(
        {std::move(name), ValueKind::None, [fn](void* self, const Value&) { (self_<T>(self)->*fn)(); }});
    return *this;
  }

  template <class A>
  TypeBuilder& operation(std::string name, void (Owner::*fn)(A)) {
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

  // An operation that takes type arguments when called.
  TypeBuilder& genericOperation(std::string name, GenericOperationInfo::Invoker invoke) {
    info_.genericOperations_.push_back({std::move(name), std::move(invoke)});
    return *this;
  }

 private:
  friend class Reflection;

  // Fills in the shape and value access that follow from the C++ type alone.
  static void describeValues(TypeInfo& info);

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
void TypeBuilder<T>::describeValues(TypeInfo& info) {
  using namespace reflection_detail;
  constexpr Shape shape = shapeOf<T>();
  info.shape_ = shape;
  ValueAccess& a = info.access_;
  // Scene objects live in their game object: they are never made, moved or boxed on their own.
  constexpr bool standalone = !std::is_base_of_v<Object, T>;
  if constexpr (standalone && std::is_default_constructible_v<T>) {
    a.make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
  }
  if constexpr (standalone && std::is_move_assignable_v<T>) {
    a.moveAssign = [](void* target, void* source) {
      *static_cast<T*>(target) = std::move(*static_cast<T*>(source));
    };
  }
  if constexpr (standalone && std::is_copy_constructible_v<T>) {
    a.box = [](const void* value) { return std::any(*static_cast<const T*>(value)); };
    a.unbox = [](std::any& box) -> void* { return std::any_cast<T>(&box); };
  }
  if constexpr (shape == Shape::Enum) {
    a.enumValue = [](const void* value) { return static_cast<int>(*static_cast<const T*>(value)); };
    a.setEnumValue = [](void* value, int number) { *static_cast<T*>(value) = static_cast<T>(number); };
  } else if constexpr (shape == Shape::Array) {
    using E = typename VectorOf<T>::Element;
    static_assert(!std::is_same_v<E, bool>, "a vector of bool has no element addresses: use a vector of int");
    info.element_ = &Reflection::typeOf<E>;
    a.size = [](const void* array) { return static_cast<const T*>(array)->size(); };
    a.at = [](const void* array, std::size_t i) -> const void* {
      return &(*static_cast<const T*>(array))[i];
    };
    a.clear = [](void* array) { static_cast<T*>(array)->clear(); };
    a.append = [](void* array) -> void* { return &static_cast<T*>(array)->emplace_back(); };
  } else if constexpr (shape == Shape::Optional) {
    info.element_ = &Reflection::typeOf<typename OptionalOf<T>::Element>;
    a.held = [](const void* holder) -> const void* {
      const T& o = *static_cast<const T*>(holder);
      return o ? &*o : nullptr;
    };
    a.reset = [](void* holder) { static_cast<T*>(holder)->reset(); };
    a.emplace = [](void* holder) -> void* { return &static_cast<T*>(holder)->emplace(); };
  } else if constexpr (shape == Shape::Shared) {
    using E = typename SharedOf<T>::Element;
    info.element_ = &Reflection::typeOf<E>;
    a.held = [](const void* holder) -> const void* { return static_cast<const T*>(holder)->get(); };
    a.reset = [](void* holder) { static_cast<T*>(holder)->reset(); };
    a.share = [](const void* holder) -> std::shared_ptr<void> { return *static_cast<const T*>(holder); };
    a.adopt = [](void* holder, std::shared_ptr<void> object) {
      *static_cast<T*>(holder) = std::static_pointer_cast<E>(std::move(object));
    };
  }
}

template <class T>
std::string Reflection::nameOf() {
  using namespace reflection_detail;
  if constexpr (std::is_same_v<T, int>)
    return "int";
  else if constexpr (std::is_same_v<T, float>)
    return "float";
  else if constexpr (std::is_same_v<T, bool>)
    return "bool";
  else if constexpr (std::is_same_v<T, std::string>)
    return "string";
  else if constexpr (VectorOf<T>::value)
    return nameOf<typename VectorOf<T>::Element>() + "[]";
  else if constexpr (OptionalOf<T>::value)
    return nameOf<typename OptionalOf<T>::Element>() + "?";
  else if constexpr (SharedOf<T>::value)
    return nameOf<typename SharedOf<T>::Element>() + "*";
  else
    return plainName(typeid(T));
}

template <class T>
const TypeInfo& Reflection::typeOf() {
  static TypeInfo& info = []() -> TypeInfo& {
    TypeInfo& created = add(nameOf<T>());
    TypeBuilder<T>::describeValues(created);
    TypeBuilder<T> builder(created);
    if constexpr (reflection_detail::DescribesItself<T>) {
      T::reflect(builder);
    } else if constexpr (reflection_detail::DescribedBeside<T>) {
      reflect(builder);
    }
    return created;
  }();
  return info;
}

}  // namespace engine
