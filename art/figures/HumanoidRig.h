#pragma once

#include <memory>
#include <string>

#include "art/figures/FigureKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace art {

// Builds the game's figures: the bones of HumanoidSkeleton with body parts of capsules, spheres and
// boxes hanging from them, so that clips move the whole body. The shirt is drawn with the "Kit" shader
// ("_Primary", "_Secondary", "_Skin", shorts as "_Color"); a team's figures share one set of materials, so
// recolouring the set recolours the team.
class HumanoidRig {
 public:
  // The materials of one kit, shared by every figure built with them.
  struct Materials {
    std::shared_ptr<engine::Material> shirt;
    std::shared_ptr<engine::Material> sleeves;
    std::shared_ptr<engine::Material> shorts;
    std::shared_ptr<engine::Material> socks;
    std::shared_ptr<engine::Material> boots;
    std::shared_ptr<engine::Material> skin;
    std::shared_ptr<engine::Material> hair;
    std::shared_ptr<engine::Material> hands;
    std::shared_ptr<engine::Material> eyes;
    // The kit the set is dressed in.
    FigureKit kit;
  };

  // A new set of materials dressed in `kit`.
  static Materials materials(const FigureKit& kit);
  // Dresses a set in another kit; every figure wearing it changes with it.
  static void recolour(Materials& set, const FigureKit& kit);
  // Draws every figure wearing the set see-through at `alpha` (the shirt in its main colour), or as
  // dressed again at an alpha of 1.
  static void setOpacity(Materials& set, float alpha);

  // A figure at the top level of the world, standing at the origin facing +z, its bones in the bind pose.
  static engine::GameObject& build(engine::World& world, std::string name, const Materials& set);
  // Hangs the body parts on the bones of a figure that HumanoidSkeleton::build has made.
  static void dress(engine::GameObject& figure, const Materials& set);
};

}  // namespace art
