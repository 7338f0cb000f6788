/*
 * Forwards both animation frames to the director's static calls, and registers them by name so
 * they can be reached through reflection.
 */
#include "cricket/match/PersonMessageHandler.h"

#include "cricket/match/GameManager1.h"

namespace cricket {

void PersonMessageHandler::PitchNow() {
  GameManager1::PitchNow();
}

void PersonMessageHandler::HitNow() {
  GameManager1::HitNow();
}

void PersonMessageHandler::reflect(engine::TypeBuilder<PersonMessageHandler>& t) {
  t.operation("PitchNow", &PersonMessageHandler::PitchNow).operation("HitNow", &PersonMessageHandler::HitNow);
}

}  // namespace cricket
