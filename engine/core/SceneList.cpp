/*
 * Keeps the scenes sorted by build position, so the front entry is the one a run starts with, and
 * looks them up by name or position. Lookups return pointers into the vector, which a later `add`
 * can invalidate.
 */
#include "engine/core/SceneList.h"

#include <algorithm>
#include <cassert>

namespace engine {

void SceneList::add(int buildIndex, std::string name, Builder build) {
  assert(!find(buildIndex) && !find(name) && "a scene position or name is registered twice");
  entries_.push_back({buildIndex, std::move(name), std::move(build)});
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.buildIndex < b.buildIndex; });
}

void SceneList::addDevelopment(std::string name, Builder build) {
  // Takes one past the highest position in use, but at least 9: with scenes at 0 to 4, the first
  // development scene gets 9 and the next 10.
  int index = kFirstDevelopmentIndex;
  for (const Entry& e : entries_) index = std::max(index, e.buildIndex + 1);
  add(index, std::move(name), std::move(build));
}

const SceneList::Entry* SceneList::find(std::string_view name) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
  return it == entries_.end() ? nullptr : &*it;
}

const SceneList::Entry* SceneList::find(int buildIndex) const {
  const auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.buildIndex == buildIndex; });
  return it == entries_.end() ? nullptr : &*it;
}

const SceneList::Entry* SceneList::first() const { return entries_.empty() ? nullptr : &entries_.front(); }

}  // namespace engine
