/*
 * Calls a named operation, with at most one argument, on objects chosen by their place in the
 * hierarchy around a source. SendTo builds the argument once, collects the receivers, and only
 * then starts calling. An operation that rearranges the hierarchy therefore cannot add receivers
 * to a message already under way.
 */
#include "lib/sprites/AnimatedSpriteMessage.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"
#include "lib/extensions/HierarchyExtensions.h"

namespace lib {

engine::Value AnimatedSpriteMessage::argument() const {
  switch (type) {
    case MType::None:
      return {};
    case MType::Int:
      return iOb;
    case MType::Float:
      return fOb;
    case MType::Bool:
      return bOb;
    case MType::String:
      return sOb;
    case MType::Vector2:
      return v2ob;
  }
  // Reached by a number outside the enumeration, which then counts as no argument.
  return {};
}

namespace {

std::vector<engine::GameObject*> receivers(engine::GameObject& source,
                                           AnimatedSpriteMessage::SendType sendType) {
  using SendType = AnimatedSpriteMessage::SendType;
  // Stays empty for a parentless source with ParentOnly, or a childless one with ChildrenOnly; the
  // message then goes nowhere.
  std::vector<engine::GameObject*> found;
  switch (sendType) {
    case SendType::Self:
      found.push_back(&source);
      break;
    case SendType::Descendants:
    case SendType::Broadcast:
      found = HierarchyBreadthFirst(source);
      // The breadth-first list begins with the source itself, which Descendants leaves out.
      if (sendType == SendType::Descendants) found.erase(found.begin());
      break;
    case SendType::ChildrenOnly:
      for (engine::Transform* child : source.transform().children()) found.push_back(&child->gameObject());
      break;
    case SendType::ParentOnly:
      if (engine::Transform* parent = source.transform().parent()) found.push_back(&parent->gameObject());
      break;
    case SendType::Ancestors:
      for (engine::Transform* t = &source.transform(); t; t = t->parent()) found.push_back(&t->gameObject());
      break;
  }
  return found;
}

}  // namespace

void AnimatedSpriteMessage::SendTo(engine::GameObject& source) const {
  const engine::Value value = argument();
  // Handles: an operation may destroy or move the receivers still to come.
  std::vector<engine::Ref<engine::GameObject>> targets;
  for (engine::GameObject* o : receivers(source, sendType)) targets.emplace_back(o);
  for (const auto& target : targets) {
    engine::GameObject* object = target.get();
    // Checked just before each call, since an earlier receiver's operation may have destroyed or
    // deactivated this one. An inactive ancestor also rules a receiver out.
    if (object && !object->isDestroyed() && object->activeInHierarchy())
      engine::callOperation(*object, message, value);
  }
}

}  // namespace lib
