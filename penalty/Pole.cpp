/*
 * Reacts to ball contacts with the frame: the goal detection, when there is one, gets the zone and
 * the point, then the sound plays and the keeper's touch state is cleared.
 */
#include "penalty/Pole.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Contact.h"
#include "penalty/GoalDetermine.h"
#include "penalty/GoalKeeper.h"
#include "penalty/SoundManager.h"
#include "penalty/Tags.h"

namespace penalty {

void Pole::onContactEnter(const engine::Contact& contact) {
  const engine::GameObject* other = contact.gameObject.get();
  if (!other || !other->compareTag(kTagBall)) return;
  if (GoalDetermine* goal = GoalDetermine::share.get()) {
    // A contact may carry no points; the ball's own position stands in then.
    const engine::Vector3 point =
        contact.contacts.empty() ? other->transform().position() : contact.contacts.front().point;
    goal->hitPole(_myPole, point);
  }
  SoundManager::play(SOUND_NAME::Ball_Hit_Bar);
  if (GoalKeeper* keeper = GoalKeeper::share.get()) keeper->_isTouchedTheBall = 0;
}

}  // namespace penalty
