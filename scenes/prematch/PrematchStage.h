#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "scenes/menus/MenuScreen.h"

namespace shell {
class buttonmanager1;
}

namespace scenes::prematch {

// Where a pre-match screen's camera stands and looks, and how wide it sees.
struct CameraShot {
  engine::Vector3 position;
  engine::Vector3 lookAt;
  float fieldOfView;
};

// The team chosen under `key` ("Local" or "Visit"), its default when none is. The kits and shields know
// only the list's names, so no stored text goes further than a name compared with them.
std::string storedTeam(const char* key);

// What every screen between the main menu and the match starts with: the menus' services, the
// stadium with its crowd in the two chosen teams' colours, and the camera filming it. Returns the
// camera's object.
engine::GameObject& buildStage(engine::World& world, const CameraShot& shot);

// A team's card: a dark rounded panel with a heading, the team's shield large and its name under it,
// read from the team stored under `key`. Returns the shield's image.
engine::Image& teamCard(menus::MenuScreen& s, engine::GameObject& parent, const std::string& name,
                        const std::string& heading, const std::string& key, engine::Vector2 anchor,
                        engine::Vector2 position, engine::Vector2 size);

// The line of keyboard hints along the bottom of the screen, this far above its edge (by default just
// above the advert banner).
void keyHints(menus::MenuScreen& s, const std::string& words,
              float fromBottom = menus::MenuScreen::kBannerClearance);

}  // namespace scenes::prematch
