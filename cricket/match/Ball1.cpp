/*
 * Logs each contact the ball makes and switches off the ball's own object when the other
 * collider's object carries the kHideTag tag.
 */
#include "cricket/match/Ball1.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"

namespace cricket {

void Ball1::onContactEnter(const engine::Contact& contact) {
  const engine::GameObject& other = contact.collider->gameObject();
  engine::log::info("hit " + other.tag() + " " + other.name());
  if (other.compareTag(kHideTag)) gameObject().setActive(false);
}

}  // namespace cricket
