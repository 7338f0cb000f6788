#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/HookGuard.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderProxy.h"
#include "engine/physics/internal/LayerMatrix.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace engine::internal {

namespace {

template <class T>
T* live(ObjectId id) {
  auto* found = static_cast<T*>(Object::find(id));
  return found && !found->isDestroyed() ? found : nullptr;
}

}  // namespace

ContactTracker::Side ContactTracker::sideOf(ColliderProxy& proxy) {
  if (!proxy.body) return {proxy.collider, &proxy, {}, {}, false};
  return {proxy.collider, &proxy, proxy.body->body, proxy.body->stepVelocity,
          proxy.body->transform != proxy.transform};
}

void ContactTracker::collect(btDispatcher& dispatcher, const PhysicsScene& scene, const LayerMatrix& layers) {
  std::erase_if(current_, [](const Pair& pair) { return pair.ended; });
  runs_.clear();
  points_.clear();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    // A pair touches when its manifold holds a point. Points live up to a small gap, so a ball at
    // rest does not flicker in and out the way "distance below zero" would.
    if (manifold.getNumContacts() > 0) gather(manifold, scene, layers);
  }
  // The runs of one pair keep Bullet's order, so its points do too: runs of one pair differ in where
  // their points start, and that follows Bullet's order.
  std::sort(runs_.begin(), runs_.end());

  next_.clear();
  for (const Run& run : runs_) {
    if (next_.empty() || next_.back().firstSerial != run.firstSerial ||
        next_.back().secondSerial != run.secondSerial || next_.back().trigger != run.trigger) {
      // Made in place, field by field: a pair built aside and copied in stalls on its own fresh
      // stores, and one cleared first costs as much again.
      next_.emplace_back(run.firstSerial, run.secondSerial, run.trigger, sideOf(*run.first),
                         sideOf(*run.second), run.pointsBegin, run.pointsEnd);
    } else {
      addPoints(next_.back(), run);
    }
  }

  // The swap below keeps both lists' storage, so the events point at their pairs across it.
  events_.clear();
  std::size_t before = 0;
  std::size_t now = 0;
  while (before < current_.size() || now < next_.size()) {
    if (now == next_.size() || (before < current_.size() && current_[before] < next_[now])) {
      events_.push_back({Kind::Exit, &current_[before++]});
    } else if (before == current_.size() || next_[now] < current_[before]) {
      events_.push_back({Kind::Enter, &next_[now++]});
    } else {
      events_.push_back({Kind::Stay, &next_[now++]});
      ++before;
    }
  }
  current_.swap(next_);
}

void ContactTracker::gather(const btPersistentManifold& manifold, const PhysicsScene& scene,
                            const LayerMatrix& layers) {
  // Only a compound's points can belong to different colliders of one manifold. Asked for no child,
  // the scene names the collider of every other object; for a compound's children it needs the points'.
  ColliderProxy* only0 = scene.colliderAt(*manifold.getBody0(), -1);
  ColliderProxy* only1 = scene.colliderAt(*manifold.getBody1(), -1);
  if (only0 && only1) {
    // The usual manifold: one pair, all its points in one run.
    if (!touches(only0, only1, layers)) return;
    addRun(manifold, 0, manifold.getNumContacts(), only0, only1);
    return;
  }
  for (int p = 0; p < manifold.getNumContacts(); ++p) {
    const btManifoldPoint& point = manifold.getContactPoint(p);
    ColliderProxy* a = only0 ? only0 : scene.colliderAt(*manifold.getBody0(), point.m_index0);
    ColliderProxy* b = only1 ? only1 : scene.colliderAt(*manifold.getBody1(), point.m_index1);
    if (touches(a, b, layers)) addRun(manifold, p, p + 1, a, b);
  }
}

bool ContactTracker::touches(const ColliderProxy* a, const ColliderProxy* b, const LayerMatrix& layers) {
  // Events need a body on one side; the colliders of one body never touch each other.
  return a && b && (a->body || b->body) && a->body != b->body && layers.collide(a->layer, b->layer);
}

void ContactTracker::addRun(const btPersistentManifold& manifold, int firstPoint, int endPoint,
                            ColliderProxy* a, ColliderProxy* b) {
  // Bullet's normal lies on B and points toward A; the pair's normals point toward its first side.
  const bool swapped = b->serial < a->serial;
  if (swapped) std::swap(a, b);
  const float toFirst = swapped ? -1.0f : 1.0f;
  const auto begin = static_cast<std::uint32_t>(points_.size());
  for (int p = firstPoint; p < endPoint; ++p) {
    const btManifoldPoint& point = manifold.getContactPoint(p);
    points_.push_back({fromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f),
                       fromBullet(point.m_normalWorldOnB) * toFirst, point.getDistance()});
  }
  const auto end = static_cast<std::uint32_t>(points_.size());
  const bool trigger = a->placement == Placement::Trigger || b->placement == Placement::Trigger;
  if (!runs_.empty() && runs_.back().first == a && runs_.back().second == b &&
      runs_.back().trigger == trigger) {
    runs_.back().pointsEnd = end;
  } else {
    runs_.emplace_back(a, b, a->serial, b->serial, trigger, begin, end);
  }
}

void ContactTracker::addPoints(Pair& pair, const Run& run) {
  if (pair.pointsEnd == run.pointsBegin) {
    pair.pointsEnd = run.pointsEnd;
    return;
  }
  // Another pair's points lie between (the pairs of a compound's children take turns in a manifold):
  // both ranges are copied together after the step's points. Reserved first, the copies read from
  // storage that stays in place.
  const auto begin = static_cast<std::uint32_t>(points_.size());
  points_.reserve(points_.size() + (pair.pointsEnd - pair.pointsBegin) + (run.pointsEnd - run.pointsBegin));
  for (std::uint32_t i = pair.pointsBegin; i < pair.pointsEnd; ++i) points_.push_back(points_[i]);
  for (std::uint32_t i = run.pointsBegin; i < run.pointsEnd; ++i) points_.push_back(points_[i]);
  pair.pointsBegin = begin;
  pair.pointsEnd = static_cast<std::uint32_t>(points_.size());
}

template <class Hook>
void ContactTracker::callEach(GameObject& object, const Hearers& hearers, Behaviour::Hook kind, Hook&& hook) {
  if (hearers.walkAll) {
    walkFrom(0, object, kind, hook);
    return;
  }
  for (std::uint8_t i = 0; i < hearers.count; ++i) {
    if (object.isDestroyed() || !object.activeInHierarchy()) return;
    auto& behaviour = static_cast<Behaviour&>(*object.components()[hearers.indices[i]]);
    // Disabled behaviours hear touches too, so that a behaviour can switch itself on in answer to one.
    if (!behaviour.isDestroyed()) hook(behaviour);
  }
  // Components a receiver added meanwhile hear this touch too, as they would in a walk of the object.
  walkFrom(hearers.componentCount, object, kind, hook);
}

template <class Hook>
void ContactTracker::walkFrom(std::size_t first, GameObject& object, Behaviour::Hook kind, Hook&& hook) {
  for (std::size_t i = first; i < object.components().size(); ++i) {
    if (object.isDestroyed() || !object.activeInHierarchy()) return;
    Behaviour* behaviour = listener(*object.components()[i], kind);
    if (behaviour && !behaviour->isDestroyed()) hook(*behaviour);
  }
}

Hearers ContactTracker::hearers(const GameObject& object, KnownHearers& known, Behaviour::Hook kind) {
  const std::uint32_t generation = object.id().generation;
  if (known.generation != generation || known.componentsRevision != object.componentsRevision()) {
    known = {generation, object.componentsRevision(), findHearers(object, Behaviour::kContactHook),
             findHearers(object, Behaviour::kTriggerHook)};
  }
  return kind == Behaviour::kTriggerHook ? known.trigger : known.contact;
}

KnownHearers& ContactTracker::knownHearers(const GameObject& object) {
  const std::uint32_t index = object.id().index;
  if (index >= listeners_.size()) listeners_.resize(index + 1);
  return listeners_[index];
}

Hearers ContactTracker::findHearers(const GameObject& object, Behaviour::Hook kind) {
  Hearers found;
  found.componentCount = static_cast<std::uint32_t>(object.components().size());
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    if (!listener(*object.components()[i], kind)) continue;
    if (found.count == Hearers::kKept || i > std::numeric_limits<std::uint8_t>::max()) {
      found.walkAll = true;
      return found;
    }
    found.indices[found.count++] = static_cast<std::uint8_t>(i);
  }
  return found;
}

Behaviour* ContactTracker::listener(Component& component, Behaviour::Hook kind) {
  // Every object has a transform, and it is no behaviour: spare it the cast.
  if (&component == &component.gameObject().transform() || !isBehaviourType(component)) return nullptr;
  auto& behaviour = static_cast<Behaviour&>(component);
  return behaviour.hasHook(kind) ? &behaviour : nullptr;
}

bool ContactTracker::isBehaviourType(const Component& component) {
  const TypeInfo* type = &component.typeInfo();
  for (const auto& [known, behaviour] : behaviourTypes_) {
    if (known == type) return behaviour;
  }
  const bool behaviour = dynamic_cast<const Behaviour*>(&component) != nullptr;
  behaviourTypes_.emplace_back(type, behaviour);
  return behaviour;
}

void ContactTracker::dispatch() {
  for (std::size_t i = 0; i < events_.size(); ++i) {
    const Event& event = events_[i];
    // A pair a receiver ended meanwhile has had its exit.
    if (event.kind != Kind::Exit && event.pair->ended) continue;
    raise(event.kind, *event.pair);
  }
  events_.clear();
}

void ContactTracker::colliderRemoved(ObjectId collider) {
  // All its pairs end before the first exit is heard, so that every receiver meets them ended.
  std::vector<std::size_t> ended;
  for (std::size_t i = 0; i < current_.size(); ++i) {
    Pair& pair = current_[i];
    if (pair.ended || (pair.first.collider != collider && pair.second.collider != collider)) continue;
    pair.ended = true;
    ended.push_back(i);
  }
  for (std::size_t i : ended) raise(Kind::Exit, current_[i]);
}

std::vector<ObjectId> ContactTracker::partnerBodies(ObjectId collider) const {
  std::vector<ObjectId> bodies;
  for (const Pair& pair : current_) {
    if (pair.ended) continue;
    if (pair.first.collider == collider && !pair.second.body.isNull()) bodies.push_back(pair.second.body);
    if (pair.second.collider == collider && !pair.first.body.isNull()) bodies.push_back(pair.first.body);
  }
  return bodies;
}

void ContactTracker::raise(Kind kind, const Pair& pair) {
  tell(kind, pair, true);
  // The first side's answer may have ended the pair already; the second side then hears only the exit.
  if (kind != Kind::Exit && pair.ended) return;
  tell(kind, pair, false);
}

Collider* ContactTracker::colliderOf(const Side& side, Kind kind) {
  if (kind == Kind::Exit) return static_cast<Collider*>(Object::find(side.collider));
  // A collider being destroyed is gone for the game already; only its exit is still told.
  Collider* collider = side.proxy->component;
  return collider->isDestroyed() ? nullptr : collider;
}

GameObject* ContactTracker::objectOf(const Side& side, Kind kind) {
  if (kind != Kind::Exit) return side.proxy->owner;
  auto* collider = static_cast<Collider*>(Object::find(side.collider));
  return collider ? &collider->gameObject() : nullptr;
}

void ContactTracker::tell(Kind kind, const Pair& pair, bool toFirst) {
  const Side& self = toFirst ? pair.first : pair.second;
  const Side& other = toFirst ? pair.second : pair.first;
  GameObject* selfObject = objectOf(self, kind);
  if (!selfObject) return;
  Rigidbody* bodyElsewhere = self.bodyElsewhere ? live<Rigidbody>(self.body) : nullptr;
  GameObject* bodyObject = bodyElsewhere ? &bodyElsewhere->gameObject() : nullptr;
  // Most touches are told to objects where nothing listens (the pitch, a wall, a player's collider
  // objects): they need no contact made, nor either collider looked at.
  const Behaviour::Hook kindOfHook = pair.trigger ? Behaviour::kTriggerHook : Behaviour::kContactHook;
  // Copies: a receiver's own touches may look the objects up again.
  const Hearers selfHearers = hearers(
      *selfObject, kind == Kind::Exit ? knownHearers(*selfObject) : self.proxy->ownerHearers, kindOfHook);
  const Hearers bodyHearers =
      bodyObject ? hearers(*bodyObject, knownHearers(*bodyObject), kindOfHook) : Hearers{};
  if (selfHearers.none() && bodyHearers.none()) return;
  Collider* selfCollider = colliderOf(self, kind);
  Collider* otherCollider = colliderOf(other, kind);
  if (!selfCollider || !otherCollider) return;
  Rigidbody* otherBody = live<Rigidbody>(other.body);
  auto tellObjects = [&](std::string_view name, auto&& hook) {
    auto guarded = [&](Behaviour& b) { HookGuard::call(b, name, [&] { hook(b); }); };
    callEach(*selfObject, selfHearers, kindOfHook, guarded);
    if (bodyObject) callEach(*bodyObject, bodyHearers, kindOfHook, guarded);
  };

  if (pair.trigger) {
    switch (kind) {
      case Kind::Enter:
        tellObjects("onTriggerEnter", [&](Behaviour& b) { b.onTriggerEnter(*otherCollider); });
        break;
      case Kind::Stay:
        tellObjects("onTriggerStay", [&](Behaviour& b) { b.onTriggerStay(*otherCollider); });
        break;
      case Kind::Exit:
        tellObjects("onTriggerExit", [&](Behaviour& b) { b.onTriggerExit(*otherCollider); });
        break;
    }
    return;
  }

  // The outermost delivery reuses one contact and its points' storage; a delivery from inside a
  // receiver (an exit raised by a disable) takes its own.
  Contact nested;
  Contact& contact = delivering_ ? nested : scratch_;
  const bool outermost = !delivering_;
  delivering_ = true;
  contact.contacts.clear();
  contact.thisCollider = selfCollider;
  contact.collider = otherCollider;
  contact.rigidbody = otherBody;
  contact.gameObject = otherBody ? &otherBody->gameObject() : &otherCollider->gameObject();
  contact.relativeVelocity = other.velocity - self.velocity;
  if (kind != Kind::Exit) {
    const float sign = toFirst ? 1.0f : -1.0f;
    for (std::uint32_t i = pair.pointsBegin; i < pair.pointsEnd; ++i) {
      ContactPoint point = points_[i];
      point.normal = point.normal * sign;
      contact.contacts.push_back(point);
    }
  }
  switch (kind) {
    case Kind::Enter:
      tellObjects("onContactEnter", [&](Behaviour& b) { b.onContactEnter(contact); });
      break;
    case Kind::Stay:
      tellObjects("onContactStay", [&](Behaviour& b) { b.onContactStay(contact); });
      break;
    case Kind::Exit:
      tellObjects("onContactExit", [&](Behaviour& b) { b.onContactExit(contact); });
      break;
  }
  if (outermost) delivering_ = false;
}

}  // namespace engine::internal
