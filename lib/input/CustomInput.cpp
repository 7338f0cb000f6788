/*
 * Registers the configured control sets and answers static queries from them by name. The first
 * instance to start copies its sets into one shared registry; a query then goes through ask to
 * GetControl, which finds the set and the control's position in it, and the Control computes the
 * answer. The lists for editing read an instance's own configuration instead, so they do not
 * depend on registration.
 */
#include "lib/input/CustomInput.h"

#include <set>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace lib {

namespace {

struct Registry {
  engine::Ref<CustomInput> single;
  std::map<std::string, ControlSet, std::less<>> sets;
  // Names asked for but not registered, each logged once.
  std::set<std::string, std::less<>> reported;
};

// Created on first use, so a query made before any CustomInput has started finds an empty
// registry.
Registry& registry() {
  static Registry registered;
  return registered;
}

void reportOnce(std::string problem) {
  // The whole message is the key, so a control name missing from two sets is logged once for each
  // set.
  if (registry().reported.insert(problem).second) engine::log::error(problem);
}

ControlSet* findSet(std::string_view set) {
  const auto found = registry().sets.find(set);
  if (found != registry().sets.end()) return &found->second;
  reportOnce(fmt::format("No control set \"{}\" in the input mapping", set));
  return nullptr;
}

// Answer{} gives 0, false or an empty list when the lookup fails; the query runs only on a control
// that was found.
template <class Answer, class Query>
Answer ask(std::string_view set, std::string_view name, Query query) {
  Control* found = CustomInput::GetControl(set, name);
  return found ? query(*found) : Answer{};
}

// Null for an index outside this frame's touches, so callers need only a null check.
const engine::Touch* touchAt(int index) {
  const engine::Input& input = engine::Input::current();
  return index >= 0 && index < input.touchCount() ? &input.getTouch(index) : nullptr;
}

}  // namespace

void CustomInput::onStart() {
  Registry& registered = registry();
  // A second instance loses its whole object and returns before any of its sets reach the
  // registry.
  if (CustomInput* existing = registered.single.get(); existing && existing != this) {
    engine::log::error(fmt::format("{} is a CustomInput but {} is already the CustomInput",
                                   gameObject().name(), existing->gameObject().name()));
    gameObject().world().destroy(gameObject());
    return;
  }
  registered.single = this;
  for (const Set& configured : controlSets) {
    // A copy is registered, so switching controls on or off later leaves controlSets as
    // configured.
    Set set = configured;
    set.byName.clear();
    for (std::size_t i = 0; i < set.controls.size(); ++i) {
      // emplace keeps the first position of a repeated name. For controls A, B, A the map holds 0
      // and 1; the third stays in the list, but no name leads to it.
      if (!set.byName.emplace(set.controls[i].name, i).second)
        engine::log::error(fmt::format("{} not added; a control of that name is already in set {}",
                                       set.controls[i].name, set.name));
    }
    // Copied out because the move below may empty set.name, and the warning still needs it.
    const std::string setName = set.name;
    // A set already registered under the name is kept as it is; the two are not merged.
    if (!registered.sets.emplace(setName, std::move(set)).second)
      engine::log::warning(
          fmt::format("{} control not added (a set of that name is already registered)", setName));
  }
  gameObject().world().keepAcrossScenes(gameObject());
}

CustomInput* CustomInput::single() {
  return registry().single.get();
}

const std::map<std::string, CustomInput::Set, std::less<>>& CustomInput::control() {
  return registry().sets;
}

// The pointer leads into the registry, so it must not be used after reset. The map stores
// positions rather than pointers, so they stay right when a set is copied or moved.
CustomInput::Control* CustomInput::GetControl(std::string_view set, std::string_view name) {
  ControlSet* found = findSet(set);
  if (!found) return nullptr;
  const auto position = found->byName.find(std::string(name));
  if (position != found->byName.end()) return &found->controls[position->second];
  reportOnce(fmt::format("No control \"{}\" in control set \"{}\"", name, set));
  return nullptr;
}

float CustomInput::GetAxis(std::string_view set, std::string_view name) {
  return ask<float>(set, name, [](Control& c) { return c.GetAxis(); });
}
float CustomInput::GetAxisRaw(std::string_view set, std::string_view name) {
  return ask<float>(set, name, [](Control& c) { return c.GetAxisRaw(); });
}
float CustomInput::GetAxisEdge(std::string_view set, std::string_view name) {
  return ask<float>(set, name, [](Control& c) { return c.GetAxisEdge(); });
}
bool CustomInput::GetKey(std::string_view set, std::string_view name) {
  return ask<bool>(set, name, [](Control& c) { return c.GetKey(); });
}
bool CustomInput::GetKeyDown(std::string_view set, std::string_view name) {
  return ask<bool>(set, name, [](Control& c) { return c.GetKeyDown(); });
}
bool CustomInput::GetKeyUp(std::string_view set, std::string_view name) {
  return ask<bool>(set, name, [](Control& c) { return c.GetKeyUp(); });
}
bool CustomInput::AllKeys(std::string_view set, std::string_view name) {
  return ask<bool>(set, name, [](Control& c) { return c.AllKeys(); });
}
std::vector<int> CustomInput::WhichKeys(std::string_view set, std::string_view name) {
  return ask<std::vector<int>>(set, name, [](Control& c) { return c.WhichKeys(); });
}
std::vector<int> CustomInput::WhichKeysDown(std::string_view set, std::string_view name) {
  return ask<std::vector<int>>(set, name, [](Control& c) { return c.WhichKeysDown(); });
}
std::vector<int> CustomInput::WhichKeysUp(std::string_view set, std::string_view name) {
  return ask<std::vector<int>>(set, name, [](Control& c) { return c.WhichKeysUp(); });
}

// Undoes both forms of DisableControl, whichever was used.
void CustomInput::EnableControl(std::string_view set, std::string_view name) {
  if (Control* found = GetControl(set, name)) {
    found->active = true;
    found->disabledDirection = 0;
  }
}

void CustomInput::DisableControl(std::string_view set, std::string_view name, int axisDirection) {
  Control* found = GetControl(set, name);
  if (!found) return;
  // A direction leaves the control active, so the opposite direction still answers.
  if (axisDirection != 0)
    found->disabledDirection = axisDirection;
  else
    found->active = false;
}

// Also switches on controls that were disabled one by one, but leaves their disabled directions in
// place.
void CustomInput::SetControlSetActive(std::string_view set, bool active) {
  if (ControlSet* found = findSet(set)) {
    for (Control& c : found->controls) c.active = active;
  }
}

bool CustomInput::Touching(int index) {
  const engine::Touch* touch = touchAt(index);
  return touch && (touch->phase == engine::TouchPhase::Began || touch->phase == engine::TouchPhase::Moved ||
                   touch->phase == engine::TouchPhase::Stationary);
}

bool CustomInput::Touched(int index) {
  const engine::Touch* touch = touchAt(index);
  return touch && touch->phase == engine::TouchPhase::Began;
}

// An absent touch gives a default Vector3, so the result alone does not tell whether there is a
// touch.
engine::Vector3 CustomInput::TouchPosition(int index) {
  const engine::Touch* touch = touchAt(index);
  return touch ? engine::Vector3{touch->position.x, touch->position.y, 0.0f} : engine::Vector3{};
}

std::vector<std::string> CustomInput::GetSets() {
  std::vector<std::string> names;
  if (auto* first = engine::World::current().findObjectOfType<CustomInput>(true)) {
    // Taken from the configuration, since the registry holds nothing until onStart has run.
    for (const Set& set : first->controlSets) names.push_back(set.name);
  }
  return names;
}

std::vector<std::string> CustomInput::GetControls(std::string_view set) {
  std::vector<std::string> names;
  auto* first = engine::World::current().findObjectOfType<CustomInput>(true);
  if (set.empty() || !first) return names;
  for (const Set& candidate : first->controlSets) {
    if (candidate.name != set) continue;
    for (const Control& c : candidate.controls) names.push_back(c.name);
    // Stops at the first set of that name, the one registration would keep from this instance.
    break;
  }
  return names;
}

// The reported names go too, so a missing name is logged again afterwards.
void CustomInput::reset() {
  registry() = {};
}

}  // namespace lib
