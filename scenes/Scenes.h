#pragma once

#include "engine/core/SceneList.h"
#include "shell/SceneTable.h"

namespace scenes {

// Puts every scene of the build into the scene list at its position, with the generated sounds and
// pictures they find by name.
void registerAll(engine::SceneList& list);
// Puts one scene of the table into the list with its builder, and the generated resources once: tests
// that build a scene alone use it.
void add(engine::SceneList& list, shell::SceneTable::Scene scene, engine::SceneList::Builder build);

}  // namespace scenes
