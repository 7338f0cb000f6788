/*
 * Colours the figures of both sides and hands out their crests once, at start. Each figure's kit
 * is put together from its team's colours and its own skin and hair, then applied to its
 * materials. Figures or images added to the lists after onStart are not touched by it.
 */
#include "football/match/KitPainter.h"

#include "art/football/Shields.h"

namespace football {

art::FigureKit KitPainter::kitFor(const TeamKit& team, const Figure& figure) {
  art::FigureKit kit;
  if (figure.keeper) {
    // A keeper's kit names only shirt and shorts colours, so the socks repeat the shirt and the
    // secondary colour repeats the shorts.
    kit.primary = team.keeperShirt;
    kit.secondary = team.keeperShorts;
    kit.shorts = team.keeperShorts;
    kit.socks = team.keeperShirt;
    kit.gloves = true;
  } else {
    kit.primary = team.shirt;
    kit.secondary = team.trim;
    kit.shorts = team.shorts;
    kit.socks = team.socks;
  }
  kit.boots = team.boots;
  kit.skin = figure.skin;
  kit.hair = figure.hair;
  return kit;
}

void KitPainter::dress(std::vector<Figure>& side, const TeamKit& team) {
  for (Figure& figure : side) art::HumanoidRig::recolour(figure.materials, kitFor(team, figure));
}

void KitPainter::onStart() {
  const TeamKit& home = localKit;
  const TeamKit& visiting = visitKit;
  dress(local, home);
  // The visiting kit is chosen against the home kit, so the home side plays in its own as read.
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

}  // namespace football
