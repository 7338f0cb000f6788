/*
 * Calls a reflected operation by name on the components of the objects a scope selects.
 * callOperation picks the objects, and callOnObject finds, checks and runs the operation on one of
 * them. The calls run through HookGuard, so a component that throws does not stop the rest.
 */
#include "engine/core/Operations.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

int callOnObject(GameObject& object, std::string_view name, const Value& argument) {
  int called = 0;
  // Index loop: an operation may add components.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component* component = object.components()[i].get();
    if (component->isDestroyed()) continue;
    const OperationInfo* op = component->typeInfo().findOperation(name);
    if (!op) continue;
    // An operation that takes no argument accepts any value; otherwise the kinds must match
    // exactly, with no conversion.
    if (op->argument != ValueKind::None && op->argument != kindOf(argument)) {
      log::warning("Operation '" + std::string(name) + "' of " + component->typeInfo().name() +
                   " needs an argument of another kind");
      continue;
    }
    HookGuard::call(*component, name, [&] { op->invoke(static_cast<Object*>(component), argument); });
    // Counts an operation that threw too, since the guard swallows the exception.
    ++called;
  }
  return called;
}

int callOnDescendants(GameObject& object, std::string_view name, const Value& argument) {
  int called = 0;
  // Walks its own copy of the list, so an operation that adds or reparents children does not
  // disturb the loop.
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) {
    // Skips the whole branch below an inactive child, and is tested just before the call, so a
    // deactivation by an earlier operation counts.
    if (!child->gameObject().activeInHierarchy()) continue;
    called += callOnObject(child->gameObject(), name, argument);
    called += callOnDescendants(child->gameObject(), name, argument);
  }
  return called;
}

}  // namespace

int callOperation(GameObject& object, std::string_view name, const Value& argument, OperationScope scope) {
  switch (scope) {
    case OperationScope::Self:
      return callOnObject(object, name, argument);
    case OperationScope::SelfAndAncestors: {
      int called = 0;
      for (Transform* t = &object.transform(); t; t = t->parent())
        called += callOnObject(t->gameObject(), name, argument);
      return called;
    }
    case OperationScope::SelfAndDescendants:
      return callOnObject(object, name, argument) + callOnDescendants(object, name, argument);
    case OperationScope::ChildrenOnly: {
      int called = 0;
      const std::vector<Transform*> children = object.transform().children();
      // Unlike the descendants scope, this one reaches inactive children as well.
      for (Transform* child : children) called += callOnObject(child->gameObject(), name, argument);
      return called;
    }
    case OperationScope::ParentOnly: {
      Transform* parent = object.transform().parent();
      return parent ? callOnObject(parent->gameObject(), name, argument) : 0;
    }
  }
  return 0;
}

}  // namespace engine
