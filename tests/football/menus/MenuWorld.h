#pragma once

#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "football/menus/NationalKits.h"
#include "football/menus/SelectTeamManager.h"
#include "football/menus/TeamList.h"
#include "shell/Tournament_Manager.h"
#include "tests/shell/ShellWorld.h"

namespace testing_support {

// A headless world for the football menus: the shell's (empty preference store, ad service on the test
// network, a small scene list) with the application-wide values as a fresh run has them, and team
// selectors made as the team selection scene makes them.
class MenuWorld {
 public:
  MenuWorld() {
    football::SelectTeamManager::myIndex = 1;
    shell::Tournament_Manager::Tournament = false;
  }
  ~MenuWorld() {
    football::SelectTeamManager::myIndex = 1;
    shell::Tournament_Manager::Tournament = false;
  }
  MenuWorld(const MenuWorld&) = delete;
  MenuWorld& operator=(const MenuWorld&) = delete;

  // A selector storing under `key`, on an image, with the kits of the team list and a figure's
  // materials; not started yet.
  football::SelectTeamManager& selector(const char* key) {
    engine::GameObject& object = shell.test.create(std::string(key) + " selector");
    object.addComponent<engine::Image>();
    auto& chooser = object.addComponent<football::SelectTeamManager>();
    chooser.localOrVisiting_PlayerSetting = key;
    chooser.shields = football::NationalKits::shields();
    chooser.Shirt = engine::Material::create();
    chooser.NUm = engine::Material::create();
    chooser.num1 = engine::Material::create();
    std::shared_ptr<engine::Texture>* kits[] = {&chooser.France,    &chooser.England, &chooser.Brazil,
                                                &chooser.Argentina, &chooser.Italy,   &chooser.EEUU,
                                                &chooser.Germany};
    for (std::size_t i = 0; i < football::TeamList::kTeams.size(); ++i)
      *kits[i] = football::NationalKits::kitTexture(football::TeamList::kTeams[i]);
    return chooser;
  }

  std::string stored(const char* key) const { return engine::PreferenceStore::global().getString(key); }

  ShellWorld shell;
};

}  // namespace testing_support
