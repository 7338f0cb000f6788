/*
 * Turns an existing object into a figure in a fixed order: the bones come first because dressing
 * looks them up by name, then the body parts, the shadow and the clips.
 */
#include "art/figures/FigureRecipe.h"

#include "art/figures/GroundShadow.h"
#include "art/figures/HumanoidSkeleton.h"
#include "engine/animation/ClipPlayer.h"

namespace art {

HumanoidRig::Materials makeFigure(engine::GameObject& figure, const FigureRecipe& recipe) {
  HumanoidRig::Materials materials = HumanoidRig::materials(recipe.kit);
  HumanoidSkeleton::build(figure);
  HumanoidRig::dress(figure, materials);
  if (recipe.shadowSize > 0.0f) addGroundShadow(figure, recipe.shadowSize);
  if (recipe.clips) ClipLibrary::addTo(figure.addComponent<engine::ClipPlayer>(), *recipe.clips);
  return materials;
}

}  // namespace art
