/*
 * Finds a shield by a linear search on sprite names, either for a given team or for the one stored
 * under a preference key.
 */
#include "football/menus/ShieldLookup.h"

#include "engine/platform/PreferenceStore.h"

namespace football {

std::shared_ptr<engine::Sprite> ShieldLookup::named(
    const std::vector<std::shared_ptr<engine::Sprite>>& shields, std::string_view team) {
  // Without this check, an empty name would match a sprite that has no name.
  if (team.empty()) return nullptr;
  for (const auto& shield : shields) {
    // Null entries are skipped, and the first match wins.
    if (shield && shield->name == team) return shield;
  }
  return nullptr;
}

bool ShieldLookup::showStored(engine::Image& image, std::string_view key,
                              const std::vector<std::shared_ptr<engine::Sprite>>& shields) {
  std::shared_ptr<engine::Sprite> shield = named(shields, engine::PreferenceStore::global().getString(key));
  if (!shield) return false;
  image.setSprite(std::move(shield));
  return true;
}

}  // namespace football
