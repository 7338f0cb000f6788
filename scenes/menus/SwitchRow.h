#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "scenes/menus/MenuScreen.h"

namespace scenes::menus {

// A settings row under `parent` (its top `y` below the parent's top): the words on the left and an
// ON / OFF pill on the right, the whole row a toggle that starts at `on`. Each flip is traced as a
// "click" of the row and then handed to `changed`.
engine::Toggle& buildSwitchRow(MenuScreen& s, engine::GameObject& parent, const std::string& name,
                               const std::string& words, float y, bool on, std::function<void(bool)> changed);

}  // namespace scenes::menus
