#pragma once

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace art {

// A goal's net as a fine mesh that can be pushed out of shape: the back, the roof and both sides,
// each a grid of small squares of net texture. The goal line's middle is at the origin, the net reaches
// toward +z; normals point out of the goal, and every square is drawn from both sides.
class GoalNetMesh {
 public:
  struct Shape {
    float halfWidth;   // to the posts' middle
    float height;      // to the bar's middle
    float depth;       // to the back
    float backHeight;  // where the roof meets the back
    float cell;        // the side of one square of the texture
  };
  struct Net {
    std::shared_ptr<engine::Mesh> mesh;
    // For each vertex, how freely it gives: 0 where the net is tied to the frame, up to 1 in the
    // middle of a panel.
    std::vector<float> slack;
  };

  static Net build(const Shape& shape);
};

}  // namespace art
