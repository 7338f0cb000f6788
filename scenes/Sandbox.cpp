#include "scenes/Sandbox.h"

#include "engine/core/Mathf.h"
#include "engine/platform/PreferenceStore.h"

namespace scenes {

namespace {

// Tuning of the scene.
constexpr float kOrbitRadius = 3.0f;
constexpr float kOrbitDegreesPerSecond = 90.0f;
constexpr double kSecondsBeforeReload = 2.0;

// Swings its object round the parent's centre.
class Orbit final : public engine::Behaviour {
 public:
  void onFrame() override {
    angle_ += kOrbitDegreesPerSecond * engine::World::current().time().deltaTime();
    const float radians = angle_ * engine::mathf::kDeg2Rad;
    transform().setLocalPosition({std::sin(radians) * kOrbitRadius, 0.0f, std::cos(radians) * kOrbitRadius});
  }

 private:
  float angle_ = 0.0f;
};

// Counts its loads in the preference store and reloads the scene after a while, so that a run shows
// scene loads and preference writes.
class Reloader final : public engine::Behaviour {
 public:
  void onStart() override {
    auto& prefs = engine::PreferenceStore::global();
    prefs.addInt("SandboxLoads", 1);
    startRoutine(reloadLater());
  }

 private:
  engine::Routine reloadLater() {
    co_await engine::seconds(kSecondsBeforeReload);
    engine::World::current().reloadScene();
  }
};

}  // namespace

void buildSandbox(engine::World& world) {
  engine::GameObject& centre = world.createObject("Centre");
  centre.addComponent<Reloader>();
  engine::GameObject& satellite = world.createObject("Satellite");
  satellite.transform().setParent(&centre.transform(), false);
  satellite.addComponent<Orbit>();
}

}  // namespace scenes
