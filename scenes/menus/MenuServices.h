#pragma once

#include <string>

#include "engine/core/World.h"
#include "shell/buttonmanager1.h"

namespace scenes::menus {

// What every menu scene starts with: the ad service (kept across scenes from the first one on), its
// set-up, the sound switches, the notice shown while nothing can be saved, a camera behind the screens
// (unless the scene films a stage of its own) and the menus' own buttons and click sound. Returns the menus'
// buttons.
shell::buttonmanager1& buildServices(engine::World& world, bool cameraBehindScreens = true);

// A looping music source that starts with the scene, tagged as music so the sound settings switch it.
engine::GameObject& buildMusic(engine::World& world, const std::string& name, const std::string& clip,
                               float volume);

}  // namespace scenes::menus
