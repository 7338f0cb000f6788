/*
 * Starts the crowd sound once and plays the whistle on each new-turn event between creation and
 * destruction.
 */
#include "scenes/penalty/StadiumSounds.h"

#include "penalty/Shoot.h"
#include "penalty/SoundManager.h"

namespace scenes::shootout {

void StadiumSounds::onCreate() {
  turnToken_ = penalty::Shoot::EventDidPrepareNewTurn.subscribe(
      *this, [] { penalty::SoundManager::play(penalty::SOUND_NAME::Whistle); });
}

void StadiumSounds::onStart() {
  if (penalty::SoundManager* sounds = penalty::SoundManager::share.get())
    sounds->playSoundBackGround(penalty::SOUND_NAME::BG_Crowd);
}

void StadiumSounds::onDestroy() {
  // The event is static and outlives this object, so the subscription is given back here.
  penalty::Shoot::EventDidPrepareNewTurn.unsubscribe(turnToken_);
}

}  // namespace scenes::shootout
