#pragma once

namespace engine::internal {

class PhysicsScene;

// The physics scene of the current run, or null when no physics runs (a component made outside a runtime).
PhysicsScene* currentScene();

// A tuning value that cannot be negative: a negative one is logged, naming the component, and taken as 0.
float notNegative(float value, const char* component, const char* what);

}  // namespace engine::internal
