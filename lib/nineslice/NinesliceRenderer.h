#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class MeshFilter;
}  // namespace engine

namespace lib {

// A resizable panel made of nine child objects: places and scales them whenever the panel's scale or
// its corner sizes change, and can give each its part of the texture.
class NinesliceRenderer : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> lowerLeft, left, upperLeft, upper, upperRight, right, lowerRight, lower,
      center;
  // The lower-left and upper-right corner sizes, in the panel's own units and in texture fractions.
  engine::Vector3 lowerLeftScale{1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f};
  engine::Vector3 upperRightScale{2.0f / 3.0f, 2.0f / 3.0f, 2.0f / 3.0f};
  // Give the pieces their texture rectangles when arranging them.
  bool rebuildUV = false;

  void onFrame() override;

  // Shows the texture rectangle from lowerLeft to upperRight on a piece's four-vertex quad, on a copy of
  // its mesh of its own made the first time.
  static void BuildMeshUVs(engine::MeshFilter& filter, engine::Vector2 lowerLeft, engine::Vector2 upperRight);

 private:
  bool arrange();

  bool arranged = false;
  engine::Vector3 lastScale, lastLLScale, lastURScale;
};

}  // namespace lib
