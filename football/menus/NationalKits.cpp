/*
 * Turns each team's file into a kit, a shield sprite and two textures, all built on first use and
 * kept for the rest of the run. The kits come first, since both the shields and the textures are
 * made from their colours. Kits and shields share the order of the team list, so a name is looked
 * up once as an index and that index serves both. Textures are reached by path instead, through
 * the resource registry, so they must be registered before they are fetched.
 */
#include "football/menus/NationalKits.h"

#include <fmt/format.h>

#include "art/football/Shields.h"
#include "art/textures/KitTexture.h"
#include "engine/platform/Resources.h"
#include "football/match/KitPainter.h"
#include "football/match/TeamFile.h"
#include "football/menus/TeamList.h"

namespace football {

namespace {

// Spain has no team file: its kit is named here, in the colours of its shirts.
constexpr std::string_view kSpain = "Spain";
constexpr TeamKit kSpainKit{{0.78f, 0.07f, 0.12f}, {0.99f, 0.78f, 0.12f}, {0.08f, 0.12f, 0.35f},
                            {0.08f, 0.12f, 0.35f}, {0.1f, 0.6f, 0.3f},    {0.1f, 0.1f, 0.1f},
                            {0.99f, 0.78f, 0.12f}, {0.1f, 0.1f, 0.12f}};

// Each team's kit, its file read once.
const std::vector<TeamKit>& teamKits() {
  // The function-local static runs its initialiser on the first call only, so no team file is read
  // until a kit is wanted, and the returned reference stays valid afterwards.
  static const std::vector<TeamKit> kits = [] {
    std::vector<TeamKit> all;
    for (std::string_view team : TeamList::kTeams) {
      const TeamFile file = TeamFile::ofTeam(std::string(team));
      // A team without a sheet still gets an entry, made from an empty colour list. Skipping it
      // would shift every later team away from its index in the list.
      all.push_back(TeamKit::from(file.sheet ? file.sheet->colors : std::vector<engine::Color>{}));
    }
    return all;
  }();
  return kits;
}

void registerKit(const std::string& path, const TeamKit& kit) {
  const art::FigureKit person;
  // Only skin and hair are taken from the default figure; the clothing colours come from the kit.
  const art::FigureKit figureKit = KitPainter::kitFor(kit, KitPainter::Figure{{}, person.skin, person.hair});
  engine::Resources::global().registry().add<engine::Texture>(path, art::KitTexture::make(figureKit, path));
}

std::string changeKitTexturePath(std::string_view team) {
  return fmt::format("Textures/player_{}_change_texture", team);
}

}  // namespace

const std::vector<std::shared_ptr<engine::Sprite>>& NationalKits::shields() {
  static const std::vector<std::shared_ptr<engine::Sprite>> all = [] {
    std::vector<std::shared_ptr<engine::Sprite>> made;
    for (std::size_t i = 0; i < TeamList::kTeams.size(); ++i) {
      const TeamKit& kit = teamKits()[i];
      auto sprite = art::Shields::make(TeamList::kTeams[i], kit.shirt, kit.trim);
      sprite->name = std::string(TeamList::kTeams[i]);
      made.push_back(std::move(sprite));
    }
    return made;
  }();
  return all;
}

std::shared_ptr<engine::Sprite> NationalKits::shield(std::string_view team) {
  const int index = TeamList::indexOf(team);
  return index < 0 ? nullptr : shields()[static_cast<std::size_t>(index)];
}

TeamKit NationalKits::kitOf(std::string_view team) {
  const int index = TeamList::indexOf(team);
  return index < 0 ? TeamKit::from({}) : teamKits()[static_cast<std::size_t>(index)];
}

std::string NationalKits::kitTexturePath(std::string_view team) {
  return fmt::format("Textures/player_{}_texture", team);
}

std::shared_ptr<engine::Texture> NationalKits::kitTexture(std::string_view team) {
  // Spain is outside the list, so its index is -1 and it needs its own test to get through.
  if (TeamList::indexOf(team) < 0 && team != kSpain) return nullptr;
  registerKitTextures();
  return engine::Resources::global().get<engine::Texture>(kitTexturePath(team));
}

std::shared_ptr<engine::Texture> NationalKits::visitingKitTexture(std::string_view home,
                                                                  std::string_view visit) {
  const int index = TeamList::indexOf(visit);
  if (index < 0) return nullptr;
  const TeamKit& away = teamKits()[static_cast<std::size_t>(index)];
  // Only shirt colours decide the clash. A home name outside the list is compared through the
  // plain kit that kitOf returns.
  if (!TeamKit::clash(kitOf(home).shirt, away.shirt)) return kitTexture(visit);
  registerKitTextures();
  return engine::Resources::global().get<engine::Texture>(changeKitTexturePath(visit));
}

void NationalKits::registerKitTextures() {
  static const bool registered = [] {
    for (std::size_t i = 0; i < TeamList::kTeams.size(); ++i) {
      registerKit(kitTexturePath(TeamList::kTeams[i]), teamKits()[i]);
      registerKit(changeKitTexturePath(TeamList::kTeams[i]), teamKits()[i].changeKit());
    }
    registerKit(kitTexturePath(kSpain), kSpainKit);
    return true;
  }();
  (void)registered;
}

}  // namespace football
