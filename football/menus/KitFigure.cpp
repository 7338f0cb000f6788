#include "football/menus/KitFigure.h"

#include "art/figures/FigureRecipe.h"
#include "art/textures/KitMaskTexture.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"

namespace football {

namespace {

// Where on the kit texture the sleeves and the shorts take their colours from: a band of the shirt,
// the shorts below the hem.
constexpr float kSleeveBandBottom = art::KitMaskTexture::kShirtBottom + 0.12f;
constexpr float kSleeveBandHeight = 0.3f;
constexpr float kShortsBandHeight = art::KitMaskTexture::kShirtBottom * 0.8f;
constexpr const char* kStandingClip = "rest";

}  // namespace

art::HumanoidRig::Materials KitFigure::make(engine::GameObject& figure,
                                            std::shared_ptr<engine::Texture> kit) {
  art::FigureRecipe recipe;
  recipe.clips = art::ClipLibrary::Cast::FieldPlayer;
  art::HumanoidRig::Materials set = art::makeFigure(figure, recipe);
  // The socks are drawn like the sleeves, from the shirt's colours: a kit texture knows no sock colour.
  for (auto* renderer : figure.getComponentsInChildren<engine::MeshRenderer>()) {
    if (renderer->sharedMaterial() == set.socks) renderer->setSharedMaterial(set.sleeves);
  }
  set.socks = set.sleeves;
  set.shirt->setShader(engine::Material::kDiffuse);
  set.sleeves->setMainTextureOffset({0.0f, kSleeveBandBottom});
  set.sleeves->setMainTextureScale({1.0f, kSleeveBandHeight});
  set.shorts->setMainTextureScale({1.0f, kShortsBandHeight});
  for (const auto& material : suit(set)) material->setColor(engine::Color::white());
  wear(set, kit);
  if (auto* clips = figure.getComponent<engine::ClipPlayer>()) clips->play(kStandingClip);
  return set;
}

std::array<std::shared_ptr<engine::Material>, 3> KitFigure::suit(const art::HumanoidRig::Materials& set) {
  return {set.shirt, set.sleeves, set.shorts};
}

std::array<std::shared_ptr<engine::Material>, 9> KitFigure::all(const art::HumanoidRig::Materials& set) {
  return {set.shirt, set.sleeves, set.shorts, set.socks, set.boots, set.skin, set.hair, set.hands, set.eyes};
}

void KitFigure::wear(const art::HumanoidRig::Materials& set, const std::shared_ptr<engine::Texture>& kit) {
  if (!kit) return;
  for (const auto& material : suit(set)) material->setMainTexture(kit);
}

}  // namespace football
