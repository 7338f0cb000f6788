#include "penalty/Panelty_kick.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Routines.h"
#include "engine/core/World.h"
#include "penalty/My_ballkick.h"
#include "penalty/SimpleMatchLogic.h"
#include "penalty/SlowMotion.h"
#include "penalty/SoundManager.h"

namespace penalty {

namespace {

constexpr float kRunUpFade = 0.2f;
// Each frame of a kick the time scale closes this share of its gap to normal speed.
constexpr float kBackToSpeed = 0.5f;

engine::ClipPlayer* clipsOf(engine::GameObject& kicker) {
  return kicker.getComponentInChildren<engine::ClipPlayer>();
}

}  // namespace

void Panelty_kick::reflect(engine::TypeBuilder<Panelty_kick>& t) {
  t.base<engine::Behaviour>()
      .operation("Mykick", &Panelty_kick::Mykick)
      .operation("Aikick", &Panelty_kick::Aikick);
}

void Panelty_kick::onStart() {
  if (engine::ClipPlayer* clips = clipsOf(gameObject())) clips->play(kRestClip);
}

void Panelty_kick::onEnable() {
  if (gameObject().name() == kComputerKicker) startRoutine(runUp());
}

engine::Routine Panelty_kick::runUp() {
  // The computer takes two or three seconds over its kick.
  co_await engine::seconds(engine::Random::global().range(2, 4));
  transform().setParent(nullptr, true);
  if (engine::ClipPlayer* clips = clipsOf(gameObject())) clips->crossFade(kComputerKickClip, kRunUpFade);
}

void Panelty_kick::Mykick() {
  My_ballkick::kick = true;
  SoundManager::play(SOUND_NAME::Shoot);
  if (engine::GameObject* trail = Trail.get()) trail->setActive(true);
  if (engine::GameObject* hidden = pause.get()) hidden->setActive(false);
  if (engine::GameObject* aim = line.get()) gameObject().world().destroy(*aim);
  aimKeeperFigure();
}

void Panelty_kick::Aikick() {
  // The computer's ball leaves with its foot too: the ball the player sees follows it from here.
  My_ballkick::kick = true;
  SoundManager::play(SOUND_NAME::Shoot);
  if (engine::GameObject* logic = gameObject().world().find(SimpleMatchLogic::kObjectName)) {
    if (auto* match = logic->getComponent<SimpleMatchLogic>()) match->DoShootAI();
  }
}

void Panelty_kick::onFrame() {
  speedUpAfterKick();
  aimKeeperFigure();
}

void Panelty_kick::speedUpAfterKick() {
  if (!My_ballkick::kick) return;
  // A slow-motion shot keeps its own speed until it is over.
  if (const SlowMotion* slow = SlowMotion::share.get(); slow && slow->isSlowing()) return;
  engine::Time& time = gameObject().world().time();
  if (time.timeScale() < 1.0f) time.setTimeScale(engine::mathf::lerp(time.timeScale(), 1.0f, kBackToSpeed));
}

void Panelty_kick::aimKeeperFigure() {
  const engine::GameObject* aim = intersection.get();
  engine::GameObject* keeper = goalKeeper.get();
  if (!aim || !keeper) return;
  if (auto* animator = keeper->getComponent<engine::Animator>())
    animator->setBool("left", aim->transform().position().x <= 0.0f);
}

}  // namespace penalty
