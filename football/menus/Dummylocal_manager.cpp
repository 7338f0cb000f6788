#include "football/menus/Dummylocal_manager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "football/menus/SelectTeamManager.h"
#include "football/menus/ShieldLookup.h"
#include "shell/PreferenceKeys.h"

namespace football {

void Dummylocal_manager::onStart() {
  // Before the first frame only once the player's team is known and has a shield.
  const std::string local = engine::PreferenceStore::global().getString(shell::PreferenceKeys::Local);
  if (ShieldLookup::named(shields, local)) showOpponent();
}

void Dummylocal_manager::onFrame() {
  showOpponent();
}

void Dummylocal_manager::showOpponent() {
  engine::Image* image = getComponent<engine::Image>();
  std::shared_ptr<engine::Sprite> shield =
      ShieldLookup::named(shields, SelectTeamManager::competitionOpponent());
  if (image && shield) image->setSprite(std::move(shield));
}

}  // namespace football
