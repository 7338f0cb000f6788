/*
 * Keeps two maps of player objects, one for effects and one for background loops, and starts
 * sounds through them. A request finds or makes the sound's player, recheck applies the two
 * switches to the players in both maps, and the source starts after that. The switch setters and
 * the pause handling also end in recheck, so a changed switch reaches players made earlier.
 */
#include "penalty/SoundManager.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "shell/SoundSettings.h"

namespace penalty {

namespace {

engine::AudioSource* sourceOf(const engine::Ref<engine::GameObject>& player) {
  engine::GameObject* object = player.get();
  return object ? object->getComponent<engine::AudioSource>() : nullptr;
}

void muteAll(const SoundManager::Players& players, bool mute) {
  for (const auto& [type, player] : players) {
    if (engine::AudioSource* source = sourceOf(player)) source->setMute(mute);
  }
}

}  // namespace

void SoundManager::reflect(engine::TypeBuilder<SoundManager>& t) {
  t.base<engine::Behaviour>().operation("onClick_Button", &SoundManager::onClick_Button);
}

void SoundManager::onCreate() {
  share = this;
  // The game's settings are the switches' starting point; the shoot-out's own changes are written back
  // there by whoever offers them, never by the temporary mute.
  isSFXOn_ = shell::SoundSettings::effectsOn();
  isBGMusicOn_ = shell::SoundSettings::musicOn();
}

// Fills the backups from the loaded settings, so a recoverSoundState with no turnOffSoundTemporary
// before it does not fall back on the fields' defaults.
void SoundManager::onStart() {
  _backUpStateSFX = isSFXOn_;
  _backUpStateBG = isBGMusicOn_;
}

void SoundManager::onDestroy() {
  // Another manager may have taken share in its own onCreate, and must not lose it here.
  if (share.get() == this) share.reset();
}

void SoundManager::onAppPause(bool paused) {
  if (paused) {
    turnOffSoundTemporary();
  } else {
    recoverSoundState();
  }
}

void SoundManager::play(SOUND_NAME type) {
  if (SoundManager* manager = share.get()) manager->playSoundSFX(type);
}

std::shared_ptr<engine::AudioClip> SoundManager::getSound(SOUND_NAME type) {
  const std::string_view scene = engine::World::current().sceneName();
  const std::string_view path = soundResource(type, scene);
  if (path.empty()) return nullptr;
  return engine::Resources::global().get<engine::AudioClip>(path);
}

engine::GameObject& SoundManager::makePlayer(SOUND_NAME type, bool looping) {
  engine::GameObject& player = gameObject().world().createObject("AudioSource");
  player.transform().setParent(&transform(), false);
  auto& source = player.addComponent<engine::AudioSource>();
  // Making a player must not start its sound; the callers do that once recheck has set the mute.
  source.setPlayOnAwake(false);
  source.setClip(getSound(type));
  source.setLoop(looping);
  source.setSpatialBlend(0.0f);
  source.setVolume(1.0f);
  player.setName(std::string(soundNameText(type)));
  return player;
}

// The looping flag counts when a player is made; one that still exists keeps the setting it has.
engine::GameObject& SoundManager::playerFor(Players& players, SOUND_NAME type, bool looping) {
  auto found = players.find(type);
  if (found != players.end() && found->second) return *found->second.get();
  // A player the scene removed is made again.
  engine::GameObject& player = makePlayer(type, looping);
  players[type] = &player;
  return player;
}

engine::GameObject* SoundManager::playSoundSFX(SOUND_NAME type) {
  engine::GameObject& player = playerFor(soundSFX, type, false);
  // Muted before it starts, so an effect played with effects off is never heard.
  recheck();
  if (engine::AudioSource* source = player.getComponent<engine::AudioSource>()) source->play();
  return &player;
}

void SoundManager::playSoundBackGround(SOUND_NAME type) {
  // At the start the current theme is None, so a request for None ends here too.
  if (type == currentThemeSound) return;
  engine::GameObject& player = playerFor(soundBG, type, true);
  auto previous = soundBG.find(currentThemeSound);
  if (previous != soundBG.end()) {
    if (engine::AudioSource* source = sourceOf(previous->second)) {
      source->stop();
    } else {
      // The old loop's object or source is gone, so its entry goes as well. Erasing from a
      // std::map leaves the other entries valid.
      soundBG.erase(previous);
    }
  }
  currentThemeSound = type;
  recheck();
  if (engine::AudioSource* source = player.getComponent<engine::AudioSource>()) {
    source->setVolume(1.0f);
    source->play();
  }
}

void SoundManager::setIsSFXOn(bool on) {
  isSFXOn_ = on;
  recheck();
}

void SoundManager::setIsBGMusicOn(bool on) {
  isBGMusicOn_ = on;
  recheck();
}

// Each call needs its recoverSoundState before the next one, since a second call in a row would
// save false for both switches. A switch set in between is overwritten on recovery.
void SoundManager::turnOffSoundTemporary() {
  _backUpStateSFX = isSFXOn_;
  _backUpStateBG = isBGMusicOn_;
  isSFXOn_ = false;
  isBGMusicOn_ = false;
  recheck();
}

void SoundManager::recoverSoundState() {
  isSFXOn_ = _backUpStateSFX;
  isBGMusicOn_ = _backUpStateBG;
  recheck();
}

void SoundManager::clearAll() {
  soundSFX.clear();
  soundBG.clear();
}

void SoundManager::recheck() {
  EventRecheckAllSound.raise(isBGMusicOn_, isSFXOn_);
  muteAll(soundBG, !isBGMusicOn_);
  muteAll(soundSFX, !isSFXOn_);
}

}  // namespace penalty
