#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// Blends the poses of several clips into the bones below an object. Bones are slots found by name
// below the root the first time they are written (a missing bone is looked for once, then skipped);
// each frame the clips are added with their weights and the weighted mean is written.
class PoseMixer {
 public:
  // The slot of a bone name, added on first use.
  int slot(std::string_view bone);
  // The slots of every track of a clip, in track order.
  std::vector<int> slotsOf(const AnimationClip& clip);
  // Forgets where the bones were, so they are looked for again.
  void rebind();

  // Starts a new blend.
  void begin();
  // Adds the pose of `clip` at `time` with `weight`; `slots` is slotsOf(clip).
  void add(const AnimationClip& clip, const std::vector<int>& slots, float time, float weight);
  // Writes the blended pose of every bone some clip keyed; other bones keep theirs.
  void apply(Transform& root);

  // The bone of a slot below `root`, or null when it does not exist.
  Transform* bone(int slot, Transform& root);
  std::size_t slotCount() const { return slots_.size(); }

 private:
  struct Slot {
    std::string name;
    Ref<Transform> bone;
    bool searched = false;
    Vector3 position;
    float positionWeight = 0.0f;
    Quaternion rotation{0, 0, 0, 0};
    float rotationWeight = 0.0f;
  };
  std::vector<Slot> slots_;
};

}  // namespace engine
