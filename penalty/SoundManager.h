#pragma once

#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "penalty/SOUND_NAME.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace penalty {

// Plays the shoot-out's effects and its background loop from the table of named sounds, one player
// object per sound, and keeps every player muted or not by the effects and music switches. The switches
// start from the game's sound settings; a minimised window mutes both until it comes back.
class SoundManager final : public engine::Behaviour {
 public:
  static void reflect(engine::TypeBuilder<SoundManager>& t);

  static inline engine::Ref<SoundManager> share;
  // Raised at every re-check with (music on, effects on).
  static inline engine::Event<bool, bool> EventRecheckAllSound;

  // One player object per named sound.
  using Players = std::map<SOUND_NAME, engine::Ref<engine::GameObject>>;

  SoundManager() = default;
  SoundManager(const SoundManager&) = default;

  Players soundSFX;
  Players soundBG;
  SOUND_NAME currentThemeSound = SOUND_NAME::None;

  // Plays the effect from its start on its own player, made on first use; returns the player.
  engine::GameObject* playSoundSFX(SOUND_NAME type);
  // Makes `type` the background loop; the loop already playing goes on undisturbed.
  void playSoundBackGround(SOUND_NAME type);
  // The clip of a named sound in the loaded scene; null for None.
  static std::shared_ptr<engine::AudioClip> getSound(SOUND_NAME type);

  bool IsSFXOn() const { return isSFXOn_; }
  void setIsSFXOn(bool on);
  bool IsBGMusicOn() const { return isBGMusicOn_; }
  void setIsBGMusicOn(bool on);

  void turnOffSoundTemporary();
  void recoverSoundState();
  void clearAll();
  void onClick_Button() { playSoundSFX(SOUND_NAME::Button); }

  // Plays the effect when the scene has a sound manager.
  static void play(SOUND_NAME type);

  void onCreate() override;
  void onStart() override;
  void onAppPause(bool paused) override;
  void onDestroy() override;

 private:
  engine::GameObject& makePlayer(SOUND_NAME type, bool looping);
  // The sound's player in `players`, made when it has none.
  engine::GameObject& playerFor(Players& players, SOUND_NAME type, bool looping);
  void recheck();

  bool isSFXOn_ = true;
  bool isBGMusicOn_ = true;
  bool _backUpStateSFX = true;
  bool _backUpStateBG = true;
};

}  // namespace penalty
