#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace lib {

// How a DisplayIf reads its member: as a flag, or as the name of an enumeration value.
enum class DDIAType { Bool = 0, Enum = 1 };

// Attributes an editing tool evaluates against an object of a reflected type, finding members by name.
// A null object gives false, an empty list or nothing.

// Shows a field only while another member has a given value.
struct DisplayIf {
  DDIAType type = DDIAType::Bool;
  std::string variable;
  bool myBool = true;
  std::string myString;

  // Bool: the member equals myBool. Enum: (the member's value is named myString) equals myBool. A
  // member that does not exist hides the field.
  bool ShouldDisplay(const engine::TypeInfo& objectType, const void* object) const;
  template <class T>
  bool ShouldDisplay(const T* object) const {
    return ShouldDisplay(engine::Reflection::typeOf<T>(), object);
  }
};

// Offers the texts of a member list as the choices for a text field.
struct ChooseStringFromList {
  std::string property;
  bool allowAdditions = false;

  // The texts of the member named `property` when it is a list of texts, else none.
  std::vector<std::string> GetList(const engine::TypeInfo& objectType, const void* object) const;
  template <class T>
  std::vector<std::string> GetList(const T* object) const {
    return GetList(engine::Reflection::typeOf<T>(), object);
  }
};

// A button that runs an operation of the object.
struct CallFunction {
  std::string function;
  std::string buttonLabel;

  // Runs the operation named `function` without argument, when the object has one.
  void Do(const engine::TypeInfo& objectType, void* object) const;
  template <class T>
  void Do(T* object) const {
    // Operations take objects and components as Object*, other values as themselves.
    if constexpr (std::is_base_of_v<engine::Object, T>)
      Do(engine::Reflection::typeOf<T>(), static_cast<engine::Object*>(object));
    else
      Do(engine::Reflection::typeOf<T>(), object);
  }
};

}  // namespace lib
