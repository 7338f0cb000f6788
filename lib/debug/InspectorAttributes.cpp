/*
 * Evaluates attributes that name a member or operation by text, using the object's reflected type.
 * DisplayIf and ChooseStringFromList share one lookup that gives a typed pointer into the object,
 * and they check the type before casting it. A name that does not resolve gives false, an empty
 * list or no call.
 */
#include "lib/debug/InspectorAttributes.h"

namespace lib {

namespace {

// The member's value inside the object, with its type; null when there is no such member.
const void* member(const engine::TypeInfo& objectType, const void* object, std::string_view name,
                   const engine::TypeInfo*& memberType) {
  const engine::FieldInfo* field = object ? objectType.findField(name) : nullptr;
  if (!field || !field->type) return nullptr;
  memberType = field->type;
  return objectType.fieldIn(*field, object);
}

}  // namespace

bool DisplayIf::ShouldDisplay(const engine::TypeInfo& objectType, const void* object) const {
  const engine::TypeInfo* memberType = nullptr;
  const void* value = member(objectType, object, variable, memberType);
  // A missing member hides the field even when myBool is false.
  if (!value) return false;
  if (type == DDIAType::Bool)
    return memberType == &engine::Reflection::typeOf<bool>() && *static_cast<const bool*>(value) == myBool;
  if (!memberType->access().enumValue) return false;
  const int number = memberType->access().enumValue(value);
  bool named = false;
  // With myString "Red" and myBool false, the field shows for every value except Red. Checking all
  // enumerators lets either name match when two share a value.
  for (const engine::Enumerator& e : memberType->enumerators())
    named = named || (e.value == number && e.name == myString);
  return named == myBool;
}

std::vector<std::string> ChooseStringFromList::GetList(const engine::TypeInfo& objectType,
                                                       const void* object) const {
  const engine::TypeInfo* memberType = nullptr;
  const void* value = member(objectType, object, property, memberType);
  // The cast below needs exactly this type.
  if (!value || memberType != &engine::Reflection::typeOf<std::vector<std::string>>()) return {};
  return *static_cast<const std::vector<std::string>*>(value);
}

void CallFunction::Do(const engine::TypeInfo& objectType, void* object) const {
  if (!object) return;
  // An operation that expects an argument is skipped silently.
  if (const engine::OperationInfo* operation = objectType.findOperation(function);
      operation && operation->argument == engine::ValueKind::None)
    operation->invoke(object, {});
}

}  // namespace lib
