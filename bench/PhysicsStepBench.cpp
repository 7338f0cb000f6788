#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Vector3;

constexpr float kStep = 0.02f;
constexpr int kPlayers = 24;

// Stands for a game script listening to its object's contacts.
class ContactCounter final : public engine::Behaviour {
 public:
  int heard = 0;
  void onContactStay(const engine::Contact&) override { ++heard; }
  void onTriggerStay(engine::Collider&) override { ++heard; }
};

GameObject& box(engine::World& world, const char* name, Vector3 at, Vector3 size, bool trigger = false) {
  GameObject& object = world.createObject(name);
  object.transform().setPosition(at);
  object.addComponent<BoxCollider>(size).setTrigger(trigger);
  return object;
}

// A match's worth of physics: a pitch with walls and two goals (17 static colliders), 13 trigger
// volumes (goal lines, touchlines, corners, penalty areas, centre circle), 24 kinematic players
// standing on the pitch and moving every step, and one ball in play.
struct Match {
  engine::Runtime runtime;
  std::vector<GameObject*> players;
  engine::Rigidbody* ball = nullptr;
  long long steps = 0;

  Match() {
    engine::World& world = runtime.world();
    box(world, "Pitch", {0, -0.5f, 0}, {70, 1, 110});
    box(world, "WallN", {0, 1, 56}, {70, 2, 1});
    box(world, "WallS", {0, 1, -56}, {70, 2, 1});
    box(world, "WallE", {36, 1, 0}, {1, 2, 110});
    box(world, "WallW", {-36, 1, 0}, {1, 2, 110});
    for (float end : {-1.0f, 1.0f}) {
      const float line = 52.5f * end;
      box(world, "PostL", {-3.66f, 1.22f, line}, {0.12f, 2.44f, 0.12f});
      box(world, "PostR", {3.66f, 1.22f, line}, {0.12f, 2.44f, 0.12f});
      box(world, "Crossbar", {0, 2.44f, line}, {7.44f, 0.12f, 0.12f});
      box(world, "NetBack", {0, 1.22f, line + 2.0f * end}, {7.32f, 2.44f, 0.05f});
      box(world, "NetSideL", {-3.66f, 1.22f, line + 1.0f * end}, {0.05f, 2.44f, 2.0f});
      box(world, "NetSideR", {3.66f, 1.22f, line + 1.0f * end}, {0.05f, 2.44f, 2.0f});
      box(world, "GoalLine", {0, 1.22f, line + 0.6f * end}, {7.32f, 2.44f, 1.0f}, true);
      box(world, "PenaltyArea", {0, 1, line - 8.25f * end}, {40.3f, 2, 16.5f}, true);
      box(world, "CornerL", {-34, 1, line}, {2, 2, 2}, true);
      box(world, "CornerR", {34, 1, line}, {2, 2, 2}, true);
    }
    box(world, "TouchN", {0, 1, 53.5f}, {68, 2, 1}, true);
    box(world, "TouchS", {0, 1, -53.5f}, {68, 2, 1}, true);
    box(world, "TouchE", {34.5f, 1, 0}, {1, 2, 105}, true);
    box(world, "TouchW", {-34.5f, 1, 0}, {1, 2, 105}, true);
    box(world, "CentreCircle", {0, 1, 0}, {18.3f, 2, 18.3f}, true);

    for (int i = 0; i < kPlayers; ++i) {
      GameObject& player = world.createObject("Player");
      player.addComponent<engine::CapsuleCollider>(0.3f, 1.8f).setCenter({0, 0.9f, 0});
      player.addComponent<engine::Rigidbody>().setKinematic(true);
      player.addComponent<ContactCounter>();
      players.push_back(&player);
    }
    GameObject& ballObject = world.createObject("Ball");
    ballObject.transform().setPosition({0, 0.11f, 0});
    ballObject.addComponent<engine::SphereCollider>(0.11f).setBounciness(0.6f);
    ball = &ballObject.addComponent<engine::Rigidbody>();
    ball->setMass(0.43f);
    ball->setDrag(0.1f);
    ballObject.addComponent<ContactCounter>();
    movePlayers();
    engine::PhysicsWorld::current().step(kStep);
  }

  // Every player runs a circle of its own around its place in the formation.
  void movePlayers() {
    const float t = static_cast<float>(steps) * kStep;
    for (int i = 0; i < kPlayers; ++i) {
      const float home = static_cast<float>(i);
      const Vector3 place{std::fmod(home * 9.0f, 60.0f) - 30.0f, 0, (home - 12.0f) * 4.0f};
      const float angle = t * 0.8f + home;
      players[static_cast<std::size_t>(i)]->transform().setPosition(
          place + Vector3{std::cos(angle), 0, std::sin(angle)} * 3.0f);
    }
  }

  void step() {
    ++steps;
    // A kick every two seconds keeps the ball rolling, bouncing and awake.
    if (steps % 100 == 0) {
      const float side = (steps / 100) % 2 == 0 ? 1.0f : -1.0f;
      ball->addForce(Vector3{side * 2.0f, 1.5f, side * 6.0f}, engine::ForceMode::VelocityChange);
    }
    movePlayers();
    engine::PhysicsWorld::current().step(kStep);
  }
};

// One fixed step of the match's physics: moving the players' transforms, syncing them into Bullet,
// stepping, writing the ball back and raising every contact and trigger event.
void physicsStep(benchmark::State& state) {
  Match match;
  for (int i = 0; i < 500; ++i) match.step();
  for (auto _ : state) match.step();
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(physicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
