/*
 * Loads scenes by name, on request or after a delay from the start.
 */
#include "shell/LoadScene.h"

#include "shell/SceneFlow.h"

namespace shell {

void LoadScene::onStart() {
  if (startScene.empty()) return;
  // startScene is read when the callback runs, so a name changed during the delay is the one
  // loaded.
  invoke([this] { LoadSceneName(startScene); }, startDelay);
}

void LoadScene::LoadSceneName(const std::string& name) {
  SceneFlow::load(name);
}

}  // namespace shell
