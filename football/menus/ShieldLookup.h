#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace football {

// How the menus' shield displays find a team's shield among their sprites, each named like its team.
struct ShieldLookup {
  // The sprite named `team`; null when none is, or `team` is empty.
  static std::shared_ptr<engine::Sprite> named(const std::vector<std::shared_ptr<engine::Sprite>>& shields,
                                               std::string_view team);
  // Shows on `image` the shield of the team stored under `key`; a missing or empty key, or a team
  // without a shield, leaves the image as it was. True when it showed one.
  static bool showStored(engine::Image& image, std::string_view key,
                         const std::vector<std::shared_ptr<engine::Sprite>>& shields);
};

}  // namespace football
