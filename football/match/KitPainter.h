#pragma once

#include <string>
#include <vector>

#include "art/figures/HumanoidRig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "football/match/TeamKit.h"

namespace football {

// Dresses both teams in their kits and draws both crests as the match starts, once the screen has put
// every crest image in its list. A visiting team whose shirts would be mistaken for the home team's
// plays in its change kit.
class KitPainter final : public engine::Behaviour {
 public:
  // One figure's materials, with what is its own whatever the team wears.
  struct Figure {
    art::HumanoidRig::Materials materials;
    engine::Color skin;
    engine::Color hair;
    bool keeper = false;
  };

  std::string localTeam;
  std::string visitTeam;
  // The kits of both team files, as they read.
  TeamKit localKit;
  TeamKit visitKit;
  std::vector<Figure> local;
  std::vector<Figure> visit;
  // Every image on screen that shows one side's crest.
  std::vector<engine::Ref<engine::Image>> localCrests;
  std::vector<engine::Ref<engine::Image>> visitCrests;

  // What a figure wears in a team's kit: the field players' shirt, shorts and socks, or the keeper's
  // shirt and shorts with gloves.
  static art::FigureKit kitFor(const TeamKit& team, const Figure& figure);
  // Puts a team's kit on a side's figures.
  static void dress(std::vector<Figure>& side, const TeamKit& team);

  void onStart() override;
};

}  // namespace football
