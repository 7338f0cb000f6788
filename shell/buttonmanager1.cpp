/*
 * Puts the clock and the master volume back to normal when a menu starts, then serves its buttons:
 * opening an address, loading a scene, playing a click.
 */
#include "shell/buttonmanager1.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "football/menus/SelectTeamManager.h"
#include "shell/Links.h"
#include "shell/SceneFlow.h"

namespace shell {

void buttonmanager1::onStart() {
  gameObject().world().time().setTimeScale(1.0f);
  if (engine::AudioSystem::exists()) engine::AudioSystem::current().setMasterVolume(1.0f);
}

void buttonmanager1::openurl(const std::string& address) {
  Links::openAddress(address);
}

void buttonmanager1::loadscene(const std::string& name) {
  // Set before the load, so the shared stage index already holds the first stage when the scene is
  // requested.
  football::SelectTeamManager::myIndex = football::SelectTeamManager::kFirstStage;
  SceneFlow::load(name);
}

void buttonmanager1::playaudio1() {
  if (audioSource && impact) audioSource->playOneShot(impact, 1.0f);
}

}  // namespace shell
