/*
 * Walks, searches and takes apart object hierarchies. The breadth-first list puts each object
 * before its descendants; layers are set along it forwards, and gradual destruction follows it
 * backwards, so children go before their parents.
 */
#include "lib/extensions/HierarchyExtensions.h"

#include "engine/core/Ref.h"
#include "lib/Quillon.h"

namespace lib {

std::vector<engine::GameObject*> HierarchyBreadthFirst(engine::GameObject& object) {
  std::vector<engine::GameObject*> tiers{&object};
  // The list grows while it is read: each object's children join the end.
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    for (engine::Transform* child : tiers[i]->transform().children()) tiers.push_back(&child->gameObject());
  }
  return tiers;
}

engine::Transform* DescendantByName(const engine::Transform& t, std::string_view name) {
  return t.findDeep(name);
}

bool IsChildOf(const engine::Component& c, const engine::GameObject& parent) {
  return c.transform().isChildOf(parent.transform());
}

void SetLayerOfHierarchy(engine::GameObject& object, int layer) {
  for (engine::GameObject* o : HierarchyBreadthFirst(object)) o->setLayer(layer);
}

namespace {

engine::Routine destroyOneAFrame(std::vector<engine::Ref<engine::GameObject>> hierarchy) {
  for (auto it = hierarchy.rbegin(); it != hierarchy.rend(); ++it) {
    // Frames pass between steps, so an object may be gone by its turn; its reference then gives
    // null and the step only waits a frame.
    if (engine::GameObject* object = it->get()) object->world().destroy(*object);
    co_await engine::nextFrame();
  }
}

}  // namespace

engine::RoutineId DestroyOverTime(engine::GameObject& object) {
  object.setActive(false);
  std::vector<engine::Ref<engine::GameObject>> hierarchy;
  // The list is fixed now, before the first object is destroyed.
  for (engine::GameObject* o : HierarchyBreadthFirst(object)) hierarchy.emplace_back(o);
  return Quillon::StartFloatingRoutine(destroyOneAFrame(std::move(hierarchy)));
}

}  // namespace lib
