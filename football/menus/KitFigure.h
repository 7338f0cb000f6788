#pragma once

#include <array>
#include <memory>

#include "art/figures/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace football {

// The menus' presentation figures: the game's people whose suit (shirt, sleeves and shorts) is drawn
// from a team's kit texture rather than recoloured, so a selector or the showcase changes the kit by
// changing one texture. Their socks wear the sleeves' material.
struct KitFigure {
  // Makes `figure` a person standing at rest in `kit`; returns its materials.
  static art::HumanoidRig::Materials make(engine::GameObject& figure, std::shared_ptr<engine::Texture> kit);
  // The suit's materials: shirt, sleeves, shorts.
  static std::array<std::shared_ptr<engine::Material>, 3> suit(const art::HumanoidRig::Materials& set);
  // Every material of the figure.
  static std::array<std::shared_ptr<engine::Material>, 9> all(const art::HumanoidRig::Materials& set);
  // Puts a kit texture on the suit.
  static void wear(const art::HumanoidRig::Materials& set, const std::shared_ptr<engine::Texture>& kit);
};

}  // namespace football
