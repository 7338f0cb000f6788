#pragma once

#include <optional>

#include "art/figures/ClipLibrary.h"
#include "art/figures/FigureKit.h"
#include "art/figures/HumanoidRig.h"
#include "engine/core/GameObject.h"

namespace art {

// What makeFigure builds: the kit and person the figure wears, the clips it plays, and its shadow.
struct FigureRecipe {
  static constexpr float kDefaultShadowSize = 1.1f;

  FigureKit kit;
  // The clips of a clip player added to the figure; none for a figure an animator drives, whose
  // controller the caller adds (ClipLibrary::penaltyKeeperController for the shoot-out keeper).
  std::optional<ClipLibrary::Cast> clips;
  // Units across the soft shadow on the ground under the figure; 0 for none.
  float shadowSize = kDefaultShadowSize;
};

// Makes `figure` one of the game's people: the bones, a body in a set of materials of its own (handed
// back, so the figure can be dressed in another kit later), its clips and its ground shadow. The object
// keeps its name, tag, place and components; colliders and behaviours are the caller's.
HumanoidRig::Materials makeFigure(engine::GameObject& figure, const FigureRecipe& recipe);

}  // namespace art
