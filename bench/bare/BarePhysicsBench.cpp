// The yardstick for PhysicsStepBench: the same match's physics written straight against Bullet, with
// nothing of the runtime but the collision routines it registers (exact sphere-box and capsule-box
// contacts) and its stepped world. The same 17 static boxes, 13 triggers, 24 kinematic capsules
// moving on the same circles and one ball kicked on the same steps, with the same groups, masks,
// flags, materials, sweeps and broadphase settings; each step then gathers every touching pair with
// its points, diffs them with the last step's and tells each side that listens (the players and the
// ball, as in PhysicsStepBench) of every enter, stay and exit, with the pair's points for its side.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/internal/RoundedSegmentBoxAlgorithm.h"
#include "engine/physics/internal/SteppedWorld.h"

namespace {

using Filter = btBroadphaseProxy::CollisionFilterGroups;

constexpr float kStep = 0.02f;
constexpr int kPlayers = 24;
constexpr float kBoxMargin = 0.04f;

// Bullet's dispatcher with the runtime's exact contacts for round shapes against boxes.
class Dispatcher : public btCollisionDispatcher {
 public:
  explicit Dispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
    boxFirst_.m_swapped = true;
    for (int round : {SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE}) {
      registerCollisionCreateFunc(round, BOX_SHAPE_PROXYTYPE, &roundFirst_);
      registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, round, &boxFirst_);
    }
  }

 private:
  engine::internal::RoundedSegmentBoxAlgorithm::CreateFunc roundFirst_;
  engine::internal::RoundedSegmentBoxAlgorithm::CreateFunc boxFirst_;
};

struct Point {
  btVector3 position;
  btVector3 normal;
  btScalar separation;
};

// A touch as one side hears it: the other object and, for a touch of solids, how fast it moves
// against this one and the points with normals toward this side.
struct Touch {
  int other = 0;
  btVector3 relativeVelocity{0, 0, 0};
  std::vector<Point> points;
};

// Stands for a game script listening to its object's touches.
class Listener {
 public:
  virtual ~Listener() = default;
  virtual void touched(const Touch& touch) = 0;
};

class TouchCounter final : public Listener {
 public:
  long long heard = 0;
  void touched(const Touch&) override { ++heard; }
};

// The objects of a pair, lowest index first, whether one is a trigger, and its points: a range of
// the step's points.
struct Touching {
  int a;
  int b;
  bool trigger;
  std::uint32_t pointsBegin;
  std::uint32_t pointsEnd;
  bool operator<(const Touching& other) const { return a != other.a ? a < other.a : b < other.b; }
};

struct BareMatch {
  btDefaultCollisionConfiguration configuration;
  Dispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  engine::internal::SteppedWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> objects;
  std::vector<btRigidBody*> players;
  btRigidBody* ball = nullptr;
  long long steps = 0;
  std::vector<Touching> touching;
  std::vector<Touching> touchingBefore;
  std::vector<Point> points;
  std::vector<std::unique_ptr<TouchCounter>> listeners;
  Touch touch;

  void listen(btRigidBody& object) {
    listeners.push_back(std::make_unique<TouchCounter>());
    object.setUserPointer(static_cast<Listener*>(listeners.back().get()));
  }

  long long heard() const {
    long long total = 0;
    for (const auto& listener : listeners) total += listener->heard;
    return total;
  }

  btRigidBody& add(std::unique_ptr<btCollisionShape> shape, float mass, int group, int mask, int flags) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    info.m_linearSleepingThreshold = 0.05f;
    info.m_angularSleepingThreshold = 0.05f;
    auto object = std::make_unique<btRigidBody>(info);
    object->setCollisionFlags(object->getCollisionFlags() | flags);
    object->setFriction(0.6f);
    object->setRollingFriction(0.01f);
    object->setUserIndex(static_cast<int>(objects.size()));
    btRigidBody& added = *object;
    shapes.push_back(std::move(shape));
    objects.push_back(std::move(object));
    world.addRigidBody(&added, group, mask);
    return added;
  }

  void box(btVector3 at, btVector3 size, bool trigger = false) {
    auto shape = std::make_unique<btBoxShape>(size * 0.5f);
    shape->setMargin(std::min(kBoxMargin, size.minAxis() * 0.25f));
    const int mask = Filter::AllFilter ^ (Filter::StaticFilter | Filter::SensorTrigger);
    btRigidBody& object = add(std::move(shape), 0.0f, trigger ? Filter::SensorTrigger : Filter::StaticFilter,
                              mask, trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
    object.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    object.setInterpolationWorldTransform(object.getWorldTransform());
    world.updateSingleAabb(&object);
  }

  BareMatch() {
    world.setGravity(btVector3(0, 0, 0));
    world.setForceUpdateAllAabbs(false);
    broadphase.setVelocityPrediction(0.5f);
    box({0, -0.5f, 0}, {70, 1, 110});
    box({0, 1, 56}, {70, 2, 1});
    box({0, 1, -56}, {70, 2, 1});
    box({36, 1, 0}, {1, 2, 110});
    box({-36, 1, 0}, {1, 2, 110});
    for (float end : {-1.0f, 1.0f}) {
      const float line = 52.5f * end;
      box({-3.66f, 1.22f, line}, {0.12f, 2.44f, 0.12f});
      box({3.66f, 1.22f, line}, {0.12f, 2.44f, 0.12f});
      box({0, 2.44f, line}, {7.44f, 0.12f, 0.12f});
      box({0, 1.22f, line + 2.0f * end}, {7.32f, 2.44f, 0.05f});
      box({-3.66f, 1.22f, line + 1.0f * end}, {0.05f, 2.44f, 2.0f});
      box({3.66f, 1.22f, line + 1.0f * end}, {0.05f, 2.44f, 2.0f});
      box({0, 1.22f, line + 0.6f * end}, {7.32f, 2.44f, 1.0f}, true);
      box({0, 1, line - 8.25f * end}, {40.3f, 2, 16.5f}, true);
      box({-34, 1, line}, {2, 2, 2}, true);
      box({34, 1, line}, {2, 2, 2}, true);
    }
    box({0, 1, 53.5f}, {68, 2, 1}, true);
    box({0, 1, -53.5f}, {68, 2, 1}, true);
    box({34.5f, 1, 0}, {1, 2, 105}, true);
    box({-34.5f, 1, 0}, {1, 2, 105}, true);
    box({0, 1, 0}, {18.3f, 2, 18.3f}, true);

    for (int i = 0; i < kPlayers; ++i) {
      btRigidBody& player = add(std::make_unique<btCapsuleShape>(0.3f, 1.2f), 0.0f, Filter::KinematicFilter,
                                Filter::AllFilter, btCollisionObject::CF_KINEMATIC_OBJECT);
      player.setCollisionFlags(player.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
      player.forceActivationState(DISABLE_DEACTIVATION);
      listen(player);
      players.push_back(&player);
    }
    ball = &add(std::make_unique<btSphereShape>(0.11f), 0.43f, Filter::DefaultFilter, Filter::AllFilter, 0);
    ball->setRestitution(0.6f);
    ball->setDamping(0.0f, 0.0f);
    ball->setCcdMotionThreshold(0.11f);
    ball->setCcdSweptSphereRadius(0.11f * 0.9f);
    ball->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.11f, 0)));
    listen(*ball);
    movePlayers(true);
    step(false);
  }

  void movePlayers(bool placing) {
    const float t = static_cast<float>(steps) * kStep;
    for (int i = 0; i < kPlayers; ++i) {
      const float home = static_cast<float>(i);
      const btVector3 place{std::fmod(home * 9.0f, 60.0f) - 30.0f, 0.9f, (home - 12.0f) * 4.0f};
      const float angle = t * 0.8f + home;
      btRigidBody& player = *players[static_cast<std::size_t>(i)];
      player.setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                           place + btVector3(std::cos(angle), 0, std::sin(angle)) * 3.0f));
      if (placing) player.setInterpolationWorldTransform(player.getWorldTransform());
    }
  }

  void step(bool moving = true) {
    if (moving) {
      ++steps;
      if (steps % 100 == 0) {
        const float side = (steps / 100) % 2 == 0 ? 1.0f : -1.0f;
        ball->activate(true);
        ball->setLinearVelocity(ball->getLinearVelocity() + btVector3(side * 2.0f, 1.5f, side * 6.0f));
      }
      movePlayers(false);
    }
    // The ball's drag and gravity, as the runtime gives them before each step.
    ball->setLinearVelocity(ball->getLinearVelocity() * (1.0f / (1.0f + 0.1f * kStep)));
    ball->setGravity(btVector3(0, -9.81f, 0));
    world.stepSimulation(kStep, 0, kStep);
    collect();
  }

  void collect() {
    std::swap(touching, touchingBefore);
    touching.clear();
    points.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
      if (manifold.getNumContacts() == 0) continue;
      const int a = manifold.getBody0()->getUserIndex();
      const int b = manifold.getBody1()->getUserIndex();
      const auto begin = static_cast<std::uint32_t>(points.size());
      // Normals toward the pair's first object.
      const btScalar toFirst = a < b ? 1.0f : -1.0f;
      for (int p = 0; p < manifold.getNumContacts(); ++p) {
        const btManifoldPoint& point = manifold.getContactPoint(p);
        points.push_back({(point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f,
                          point.m_normalWorldOnB * toFirst, point.getDistance()});
      }
      const bool trigger =
          !manifold.getBody0()->hasContactResponse() || !manifold.getBody1()->hasContactResponse();
      touching.push_back(
          {std::min(a, b), std::max(a, b), trigger, begin, static_cast<std::uint32_t>(points.size())});
    }
    std::sort(touching.begin(), touching.end());
    // Enter, stay and exit: a merge of this step's pairs with the last step's.
    std::size_t before = 0;
    std::size_t now = 0;
    while (before < touchingBefore.size() || now < touching.size()) {
      if (now == touching.size() ||
          (before < touchingBefore.size() && touchingBefore[before] < touching[now])) {
        tell(touchingBefore[before++], false);
      } else if (before == touchingBefore.size() || touching[now] < touchingBefore[before]) {
        tell(touching[now++], true);
      } else {
        tell(touching[now++], true);
        ++before;
      }
    }
  }

  // Tells both sides of the pair, each that listens; an exit comes without points.
  void tell(const Touching& pair, bool withPoints) {
    for (const bool first : {true, false}) {
      const btRigidBody& self = *objects[static_cast<std::size_t>(first ? pair.a : pair.b)];
      auto* listener = static_cast<Listener*>(self.getUserPointer());
      if (!listener) continue;
      touch.other = first ? pair.b : pair.a;
      touch.points.clear();
      if (!pair.trigger) {
        touch.relativeVelocity =
            objects[static_cast<std::size_t>(touch.other)]->getLinearVelocity() - self.getLinearVelocity();
      }
      if (withPoints && !pair.trigger) {
        const btScalar sign = first ? 1.0f : -1.0f;
        for (std::uint32_t i = pair.pointsBegin; i < pair.pointsEnd; ++i) {
          touch.points.push_back({points[i].position, points[i].normal * sign, points[i].separation});
        }
      }
      listener->touched(touch);
    }
  }
};

// One fixed step of the same physics as PhysicsStepBench, written straight against Bullet.
void barePhysicsStep(benchmark::State& state) {
  BareMatch match;
  for (int i = 0; i < 500; ++i) match.step();
  for (auto _ : state) match.step();
  benchmark::DoNotOptimize(match.heard());
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(barePhysicsStep)->Unit(benchmark::kMicrosecond);
