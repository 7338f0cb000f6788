/*
 * Shows a banner, then loads the PlayerEntry scene on a timer or a skip.
 */
#include "football/menus/anthem.h"

#include "shell/AdsManager.h"
#include "shell/SceneFlow.h"
#include "shell/SceneTable.h"

namespace football {

void anthem::onStart() {
  if (shell::AdsManager* ads = shell::AdsManager::Instance()) ads->showBanner(kAdCaller);
  // Called by name, so the string must match the one registered in reflect.
  invoke("CompleteAnthem", kAnthemSeconds);
}

void anthem::CompleteAnthem() {
  shell::SceneFlow::load(shell::SceneTable::PlayerEntry.buildIndex);
}

void anthem::Skip() {
  shell::SceneFlow::load(shell::SceneTable::PlayerEntry.buildIndex);
}

}  // namespace football
