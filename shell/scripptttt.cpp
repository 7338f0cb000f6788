/*
 * Returns to the main menu in two steps, overlay and advert first and the load 2 s later, and
 * plays a figure's animation by enabling its Animator for 5 s.
 */
#include "shell/scripptttt.h"

#include "engine/animation/Animator.h"
#include "shell/Adverts.h"
#include "shell/SceneFlow.h"

namespace shell {

namespace {

void enableAnimator(const engine::Ref<engine::GameObject>& figure, bool on) {
  if (!figure) return;
  // A figure without an Animator is left alone, as is an unset one.
  if (auto* animator = figure->getComponent<engine::Animator>()) animator->setEnabled(on);
}

}  // namespace

void scripptttt::Menu() {
  if (Loading) Loading->setActive(true);
  Adverts::interstitial("scripptttt");
  invoke([this] { ToMenu(); }, kMenuDelay);
}

void scripptttt::ToMenu() {
  SceneFlow::load(SceneFlow::kMainMenuIndex);
}

void scripptttt::Animation6() {
  enableAnimator(Batsmen, true);
  invoke([this] { Animation6Off(); }, kAnimationLength);
}

void scripptttt::Animation6Off() {
  enableAnimator(Batsmen, false);
}

}  // namespace shell
