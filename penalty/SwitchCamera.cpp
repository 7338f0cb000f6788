/*
 * Applies one front-or-back flag to the two camera objects, the keeper's and net's materials, the
 * keeper's dress and the wall. The two toggle handlers both lead to setIsFront, one of them with
 * its value reversed.
 */
#include "penalty/SwitchCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "penalty/Wall.h"

namespace penalty {

namespace {

void setAlpha(const std::shared_ptr<engine::Material>& material, float alpha) {
  if (!material) return;
  engine::Color colour = material->color();
  colour.a = alpha;
  material->setColor(colour);
}

}  // namespace

void SwitchCamera::reflect(engine::TypeBuilder<SwitchCamera>& t) {
  t.base<engine::Behaviour>()
      .operation("OnToggle_BeGoalKeeper", &SwitchCamera::OnToggle_BeGoalKeeper)
      .operation("onValueChange_FrontCamera", &SwitchCamera::onValueChange_FrontCamera);
}

void SwitchCamera::onCreate() {
  share = this;
}

void SwitchCamera::onDestroy() {
  if (share.get() == this) share.reset();
}

// Each camera, material and dress is optional and skipped when missing, so a scene may fill in
// just some of them.
void SwitchCamera::setIsFront(bool front) {
  _isFront = front;
  if (engine::GameObject* back = _cameraBack.get()) back->setActive(!front);
  // Only one view draws at a time: the hidden one would only be painted over.
  if (engine::GameObject* ahead = _cameraFront.get()) ahead->setActive(front);
  if (_matGK3) _matGK3->setShader(front ? engine::Material::kDiffuse : engine::Material::kTransparentDiffuse);
  const float alpha = front ? 1.0f : kSeeThroughAlpha;
  // The pointers refer to the members themselves, so no shared_ptr is copied for the loop.
  for (const auto* material : {&_matGK1, &_matGK2, &_matGK3, &_matNetGoal}) setAlpha(*material, alpha);
  if (_keeperDress) art::HumanoidRig::setOpacity(*_keeperDress, alpha);
  if (Wall* wall = Wall::share.get()) wall->setWallAlpha(front);
}

}  // namespace penalty
