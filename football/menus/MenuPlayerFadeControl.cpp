/*
 * Cycles two figures through the national kits with a cross-fade driven by one timer. First the
 * front figure fades out while the back one, wearing the next team's kit, fades in and walks
 * forward. Then the front figure puts on that same kit and fades in again. At the end of the cycle
 * the back figure is hidden and returned to its place, and the team index moves on.
 */
#include "football/menus/MenuPlayerFadeControl.h"

#include <string>

#include "engine/render/Material.h"
#include "football/menus/KitFigure.h"
#include "football/menus/NationalKits.h"
#include "football/players/Motion.h"

namespace football {

namespace {

using engine::Material;

void setShader(const art::HumanoidRig::Materials& set, std::string_view shader) {
  for (const auto& material : KitFigure::all(set)) material->setShader(shader);
}

// Every material keeps its own colour and takes this alpha.
void setAlpha(const art::HumanoidRig::Materials& set, float alpha) {
  for (const auto& material : KitFigure::all(set)) {
    engine::Color colour = material->color();
    colour.a = alpha;
    material->setColor(colour);
  }
}

}  // namespace

void MenuPlayerFadeControl::onStart() {
  placeBackGuy();
  // Drawn blended from the start: at alpha 0 the waiting figure is not seen.
  setShader(back, Material::kTransparentDiffuse);
  setAlpha(back, 0.0f);
}

void MenuPlayerFadeControl::onFrame() {
  const float dt = frameTime();
  t_ += dt;
  const std::shared_ptr<engine::Texture> kit = NationalKits::kitTexture(nextTeam());
  if (t_ > kFadeOutFrom && t_ < kFadeInFrom) {
    KitFigure::wear(back, kit);
    setShader(front, Material::kTransparentDiffuse);
    setShader(back, Material::kTransparentDiffuse);
    // Both figures share alpha_, which changes by one per second: at 0.7 the front shows 0.7 and
    // the back 0.3.
    setAlpha(front, alpha_);
    setAlpha(back, 1.0f - alpha_);
    alpha_ -= dt;
    if (engine::GameObject* walker = backGuy.get()) {
      walker->transform().setPosition(walker->transform().position() +
                                      walker->transform().forward() * (kWalkSpeed * dt));
    }
  }
  if (t_ > kFadeInFrom) {
    // The flag limits the change of kit to the first frame of this stage; the cycle's end clears
    // it.
    if (!frontDressed_) {
      KitFigure::wear(front, kit);
      frontDressed_ = true;
    }
    setAlpha(front, alpha_);
    alpha_ += dt;
  }
  if (t_ > kCycle) {
    setShader(front, Material::kMobileDiffuse);
    setAlpha(front, 1.0f);
    // Set outright because summed frame times need not bring alpha_ back to exactly 1, where the
    // next fade-out starts.
    alpha_ = 1.0f;
    t_ = 0.0f;
    frontDressed_ = false;
    placeBackGuy();
    setAlpha(back, 0.0f);
    team_ = (team_ + 1) % kTeams.size();
  }
}

void MenuPlayerFadeControl::placeBackGuy() {
  if (engine::GameObject* walker = backGuy.get()) {
    // Measured from this object, so the distance walked in one cycle does not carry into the next.
    walker->transform().setPosition(transform().position() - transform().forward() * kBackDistance);
    walker->transform().setRotation(transform().rotation());
  }
}

}  // namespace football
