/*
 * Carries the menu buttons that leave for another scene, either at once or through a routine that
 * waits first. The friendly settings are written before OnClick's wait begins, so they are in
 * place when the pre-match scene loads.
 */
#include "football/menus/FriendlyMatch.h"

#include "engine/platform/PreferenceStore.h"
#include "engine/render/Screen.h"
#include "penalty/SimpleMatchLogic.h"
#include "shell/AdsManager.h"
#include "shell/PreferenceKeys.h"
#include "shell/SceneFlow.h"
#include "shell/Tournament_Manager.h"

namespace football {

void FriendlyMatch::chooseFriendly() {
  engine::PreferenceStore::global().setString(shell::PreferenceKeys::KindCompetition, "Friendly");
  shell::Tournament_Manager::Tournament = false;
}

void FriendlyMatch::onStart() {
  engine::Screen::setNeverSleep(true);
}

void FriendlyMatch::OnClick() {
  chooseFriendly();
  startRoutine(loadAfterClick());
}

engine::Routine FriendlyMatch::loadAfterClick() {
  co_await engine::seconds(kOnClickDelay);
  shell::SceneFlow::load(shell::SceneTable::matchstart.name);
}

void FriendlyMatch::QuickPlay(std::string scene) {
  startRoutine(quickPlay(std::move(scene)));
}

// The name is taken by value so that the coroutine owns it across both waits; a reference could
// dangle by the time of the load, 1.2 seconds after the press.
engine::Routine FriendlyMatch::quickPlay(std::string scene) {
  co_await engine::seconds(kQuickPlayDelay);
  if (shell::AdsManager* ads = shell::AdsManager::Instance()) ads->ShowInterstitail(kAdCaller);
  co_await engine::seconds(kQuickPlayDelay);
  shell::SceneFlow::load(scene);
}

void FriendlyMatch::QuickPlayNew(std::string scene) {
  shell::SceneFlow::load(scene);
}

void FriendlyMatch::ResetValues() {
  penalty::SimpleMatchLogic::resetCounters();
}

}  // namespace football
