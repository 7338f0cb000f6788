#pragma once

namespace engine {

class World;

// The animation stage of the frame: every running clip player and animator, in creation order.
class AnimationSystem {
 public:
  // Advances them all by the frame's game time.
  void update(World& world);
};

}  // namespace engine
