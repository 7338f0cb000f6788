#include "shell/PauseScript.h"

#include "engine/core/World.h"
#include "shell/AdsManager.h"
#include "shell/Adverts.h"
#include "shell/GameSettings.h"
#include "shell/GameSpeed.h"
#include "shell/SceneFlow.h"

namespace shell {

namespace {

constexpr const char* kOverlayName = "loadingads";

void setShown(engine::GameObject& overlay, bool shown) {
  // Scaled away rather than deactivated: the overlay keeps running what it carries.
  overlay.transform().setLocalScale(shown ? engine::Vector3::one() : engine::Vector3::zero());
}

}  // namespace

void PauseScript::onStart() {
  if (AdsManager* ads = AdsManager::Instance())
    ads->initializeVideoAds(GameSettings::settings().text(GameSettings::kVideoAdId));
  if (!loadingads) loadingads = gameObject().world().find(kOverlayName);
  // A scene starts unfrozen; the speed it chose for itself (a kick-off held still) stays.
  GameSpeed::thaw(gameObject().world());
  GameSpeed::setVolume(1.0f);
  paused = false;
}

void PauseScript::pause() {
  const bool wasPaused = paused;
  paused = !paused;
  if (wasPaused) {
    // A resume before the panel came up must not be overtaken by it.
    stopRoutine(comingUp_);
    if (loadingads) setShown(*loadingads, false);
    GameSpeed::thaw(gameObject().world());
    GameSpeed::setVolume(1.0f);
    if (pausemenu) pausemenu->setActive(false);
    return;
  }
  if (loadingads) setShown(*loadingads, true);
  GameSpeed::setVolume(0.0f);
  comingUp_ = startRoutine(comeUp(!Adverts::switchedOff()));
}

engine::Routine PauseScript::comeUp(bool advert) {
  co_await engine::realSeconds(kAdvertDelay);
  if (advert) Showadss();
  co_await engine::realSeconds(kPanelDelay - kAdvertDelay);
  Showpanels();
}

void PauseScript::Showpanels() {
  if (loadingads) setShown(*loadingads, false);
  if (pausemenu) pausemenu->setActive(true);
  GameSpeed::freeze(gameObject().world());
}

void PauseScript::Showadss() {
  Adverts::interstitial("PauseScript");
}

void PauseScript::loadScene(const std::string& name) {
  Adverts::interstitial("PauseScript");
  // The pause ends with the scene it paused: the next one starts running and heard.
  GameSpeed::thaw(gameObject().world());
  GameSpeed::setVolume(1.0f);
  SceneFlow::load(name);
}

void PauseScript::Increasetime() {
  GameSpeed::speedUp(gameObject().world(), kFastForward);
}

void PauseScript::Normalime() {
  GameSpeed::normal(gameObject().world());
}

}  // namespace shell
