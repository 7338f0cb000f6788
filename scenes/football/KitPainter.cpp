#include "scenes/football/KitPainter.h"

#include "art/football/Shields.h"
#include "football/match/CoreGame.h"

namespace scenes::match {

namespace {

void paint(const std::shared_ptr<engine::Material>& material, engine::Color colour) {
  if (material) material->setColor(colour);
}

// A kit-shader shirt: the mask's shirt and the hem below it take the shirt colour, collar and cuffs the
// trim; the skin at the neck stays the figure's own.
void paintShirt(const std::shared_ptr<engine::Material>& shirt, engine::Color colour, engine::Color trim) {
  if (!shirt) return;
  shirt->setColor(colour);
  shirt->setColor("_Primary", colour);
  shirt->setColor("_Secondary", trim);
}

}  // namespace

void KitPainter::dress(const Wardrobe& wardrobe, const TeamKit& kit) {
  for (const auto& shirt : wardrobe.shirts) paintShirt(shirt, kit.shirt, kit.trim);
  paint(wardrobe.sleeves, kit.shirt);
  paint(wardrobe.shorts, kit.shorts);
  paint(wardrobe.socks, kit.socks);
  paint(wardrobe.boots, kit.boots);
  paintShirt(wardrobe.keeperShirt, kit.keeperShirt, kit.keeperShorts);
  paint(wardrobe.keeperSleeves, kit.keeperShirt);
  paint(wardrobe.keeperShorts, kit.keeperShorts);
  paint(wardrobe.keeperSocks, kit.keeperShirt);
}

void KitPainter::onStart() {
  const football::CoreGame* game = director.get();
  if (!game) return;
  const TeamKit home = TeamKit::from(game->colorsTeamLocal);
  const TeamKit visiting = TeamKit::from(game->colorsTeamVisit);
  dress(local, home);
  dress(visit, TeamKit::visitingAgainst(home, visiting));
  // A crest is the team's own, whichever kit it plays in today.
  const auto localCrest = art::Shields::make(localTeam, home.shirt, home.trim);
  const auto visitCrest = art::Shields::make(visitTeam, visiting.shirt, visiting.trim);
  for (const auto& image : localCrests) {
    if (image) image->setSprite(localCrest);
  }
  for (const auto& image : visitCrests) {
    if (image) image->setSprite(visitCrest);
  }
}

}  // namespace scenes::match
