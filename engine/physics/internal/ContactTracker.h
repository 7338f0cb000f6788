#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/Contact.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/internal/KnownHearers.h"

namespace engine {
class GameObject;
class TypeInfo;
}  // namespace engine

namespace engine::internal {

class PhysicsScene;
class LayerMatrix;
struct ColliderProxy;

// Turns Bullet's manifolds into enter, stay and exit events: after each step it gathers the pairs of
// colliders that touch (one entry per pair, however many manifolds and points Bullet has for it),
// compares them with the last step's and tells both sides. Pairs are ordered by the colliders'
// registration serials, so identical runs raise identical events in the same order.
class ContactTracker {
 public:
  // Gathers this step's touching pairs and works out what changed since the last step.
  void collect(btDispatcher& dispatcher, const PhysicsScene& scene, const LayerMatrix& layers);
  // Raises the events collect() found.
  void dispatch();
  // The collider left the simulation: its pairs end now, and both sides hear the exit.
  void colliderRemoved(ObjectId collider);
  // The bodies on the other side of the collider's current pairs.
  std::vector<ObjectId> partnerBodies(ObjectId collider) const;

 private:
  enum class Kind { Enter, Stay, Exit };

  struct Side {
    ObjectId collider;
    // In place while the pair is this step's and has not ended: a collider that leaves the simulation
    // ends its pairs before anything else hears of it.
    ColliderProxy* proxy = nullptr;
    ObjectId body;
    Vector3 velocity;
    // The body sits on another object than the collider: that object hears the touch too.
    bool bodyElsewhere = false;
  };

  struct Pair {
    std::uint64_t firstSerial = 0;
    std::uint64_t secondSerial = 0;
    bool trigger = false;
    Side first;
    Side second;
    // This step's points, normals toward the first side: a range of points_.
    std::uint32_t pointsBegin = 0;
    std::uint32_t pointsEnd = 0;
    // Ended outside the diff (a collider left): the pair stays in place until the next collect, so that
    // the events being raised keep pointing at their pairs.
    bool ended = false;

    bool operator<(const Pair& other) const {
      if (firstSerial != other.firstSerial) return firstSerial < other.firstSerial;
      if (secondSerial != other.secondSerial) return secondSerial < other.secondSerial;
      return trigger < other.trigger;
    }
  };

  // Consecutive points of one pair, in Bullet's order (a manifold's, or a compound's points that
  // belong to the same two colliders): a range of points_. Sorting runs, not points, orders a step's
  // points by pair at a fraction of the cost.
  struct Run {
    ColliderProxy* first;
    ColliderProxy* second;
    std::uint64_t firstSerial;
    std::uint64_t secondSerial;
    bool trigger;
    std::uint32_t pointsBegin;
    std::uint32_t pointsEnd;

    // By pair, then in Bullet's order.
    bool operator<(const Run& other) const {
      if (firstSerial != other.firstSerial) return firstSerial < other.firstSerial;
      if (secondSerial != other.secondSerial) return secondSerial < other.secondSerial;
      if (trigger != other.trigger) return trigger < other.trigger;
      return pointsBegin < other.pointsBegin;
    }
  };

  // The pair lies in current_, or for an exit in the last step's pairs: neither moves before the next
  // collect.
  struct Event {
    Kind kind;
    const Pair* pair;
  };

  static Side sideOf(ColliderProxy& proxy);
  void gather(const btPersistentManifold& manifold, const PhysicsScene& scene, const LayerMatrix& layers);
  // Whether touches of the two colliders raise events.
  static bool touches(const ColliderProxy* a, const ColliderProxy* b, const LayerMatrix& layers);
  // Adds the manifold's points from `firstPoint` to before `endPoint`, all of the two colliders.
  void addRun(const btPersistentManifold& manifold, int firstPoint, int endPoint, ColliderProxy* a,
              ColliderProxy* b);
  // Gives the pair the run's points after its own, which a pair of one run (most) has already.
  void addPoints(Pair& pair, const Run& run);
  void raise(Kind kind, const Pair& pair);
  // Tells one side about the other; normals are flipped for the second side.
  void tell(Kind kind, const Pair& pair, bool toFirst);
  // The side's collider and its object for an event of the kind: an enter or a stay takes them from
  // the pair's proxies, an exit, which may come after the collider left, finds them by id.
  static Collider* colliderOf(const Side& side, Kind kind);
  static GameObject* objectOf(const Side& side, Kind kind);
  // Calls `hook` on every behaviour of the object whose type overrides hooks of the kind; stops if the
  // object is deactivated or destroyed.
  template <class Hook>
  void callEach(GameObject& object, const Hearers& hearers, Behaviour::Hook kind, Hook&& hook);
  // The same for the object's components from `first` on, looked at as they stand.
  template <class Hook>
  void walkFrom(std::size_t first, GameObject& object, Behaviour::Hook kind, Hook&& hook);
  // The object's behaviours that hear touches of the kind, looked up again only if its components
  // changed since `known` was made from them.
  Hearers hearers(const GameObject& object, KnownHearers& known, Behaviour::Hook kind);
  // What is known of the hearers of an object met by id (an exit's, a body's elsewhere).
  KnownHearers& knownHearers(const GameObject& object);
  Hearers findHearers(const GameObject& object, Behaviour::Hook kind);
  // The component as a behaviour that hears touches of the kind, or null.
  Behaviour* listener(Component& component, Behaviour::Hook kind);
  bool isBehaviourType(const Component& component);

  std::vector<Pair> current_;
  std::vector<Pair> next_;
  std::vector<Run> runs_;
  // This step's points, by run; a pair of several runs has its points copied together at the end.
  std::vector<ContactPoint> points_;
  std::vector<Event> events_;
  // Whether each component type met so far is a behaviour. Every component carries the reflected type
  // of its own class, so a type, once asked, needs no cast again.
  std::vector<std::pair<const TypeInfo*, bool>> behaviourTypes_;
  // By the slot index of the object's id.
  std::vector<KnownHearers> listeners_;
  Contact scratch_;
  bool delivering_ = false;
};

}  // namespace engine::internal
