#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "scenes/football/TeamKit.h"

namespace football {
class CoreGame;
}  // namespace football

namespace scenes::match {

// Dresses both teams and draws both crests once the director has read the team files: it starts after
// the director, takes the colours the director read and puts them on the materials the figures share.
// A visiting team whose shirts would be mistaken for the home team's plays in its change kit.
class KitPainter final : public engine::Behaviour {
 public:
  // The materials one side's figures are dressed in.
  struct Wardrobe {
    // Each field player's shirt is its own (the neck shows its own skin); the rest is shared.
    std::vector<std::shared_ptr<engine::Material>> shirts;
    std::shared_ptr<engine::Material> sleeves;
    std::shared_ptr<engine::Material> shorts;
    std::shared_ptr<engine::Material> socks;
    std::shared_ptr<engine::Material> boots;
    std::shared_ptr<engine::Material> keeperShirt;
    std::shared_ptr<engine::Material> keeperSleeves;
    std::shared_ptr<engine::Material> keeperShorts;
    std::shared_ptr<engine::Material> keeperSocks;
  };

  engine::Ref<football::CoreGame> director;
  std::string localTeam;
  std::string visitTeam;
  Wardrobe local;
  Wardrobe visit;
  // Every image on screen that shows one side's crest.
  std::vector<engine::Ref<engine::Image>> localCrests;
  std::vector<engine::Ref<engine::Image>> visitCrests;

  // Puts a kit's colours on a side's materials.
  static void dress(const Wardrobe& wardrobe, const TeamKit& kit);

  void onStart() override;
};

}  // namespace scenes::match
