/*
 * A click chooses a friendly, raises the cover and starts a routine, which waits two seconds
 * before loading the match start scene.
 */
#include "football/menus/PlayMatchHUD.h"

#include "football/menus/FriendlyMatch.h"
#include "shell/SceneFlow.h"

namespace football {

void PlayMatchHUD::OnClick() {
  FriendlyMatch::chooseFriendly();
  if (engine::GameObject* cover = loading.get()) cover->setActive(true);
  startRoutine(loadMatchStart());
}

engine::Routine PlayMatchHUD::loadMatchStart() {
  co_await engine::seconds(kLoadDelay);
  shell::SceneFlow::load(shell::SceneTable::matchstart.name);
}

}  // namespace football
