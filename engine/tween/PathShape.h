#pragma once

namespace engine {

// How a path tween runs through its points.
enum class PathShape {
  Linear,      // straight lines from point to point
  CatmullRom,  // a smooth curve through every point
};

}  // namespace engine
