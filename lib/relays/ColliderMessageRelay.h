#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"

namespace lib {

// Passes the contacts and trigger overlaps of its object on as events, so another object can follow them.
class ColliderMessageRelay : public engine::Behaviour {
 public:
  engine::Event<ColliderMessageRelay&, const engine::Contact&> onCollisionEnter, onCollisionStay,
      onCollisionExit;
  // Named apart from the runtime's trigger hooks, which they follow.
  engine::Event<ColliderMessageRelay&, engine::Collider&> onTriggerEntered, onTriggerStayed, onTriggerExited;

  void onContactEnter(const engine::Contact& contact) override { onCollisionEnter.raise(*this, contact); }
  void onContactStay(const engine::Contact& contact) override { onCollisionStay.raise(*this, contact); }
  void onContactExit(const engine::Contact& contact) override { onCollisionExit.raise(*this, contact); }
  void onTriggerEnter(engine::Collider& other) override { onTriggerEntered.raise(*this, other); }
  void onTriggerStay(engine::Collider& other) override { onTriggerStayed.raise(*this, other); }
  void onTriggerExit(engine::Collider& other) override { onTriggerExited.raise(*this, other); }
};

}  // namespace lib
