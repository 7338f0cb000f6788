#pragma once

#include <functional>

#include "engine/core/Vector3.h"

namespace lib {

// Receives the two ends of one line of a drawing.
using TwoVector3Args = std::function<void(engine::Vector3, engine::Vector3)>;

// Arrows drawn as lines: the shaft, then a cone of head lines around the tip.
namespace GUIUtils {

// The shaft from `from` to `to`, then `capCorners` head lines (at least 2) of length `capLength`, each
// `capAngle` degrees off the shaft, spread evenly around it.
void DrawArrow(engine::Vector3 from, engine::Vector3 to, const TwoVector3Args& func, float capLength,
               float capAngle, int capCorners);

// The same drawn as development-view lines, for one frame.
namespace Gizmos {
void DrawArrow(engine::Vector3 from, engine::Vector3 to, float capLength, float capAngle, int capCorners);
// With the head length a fraction of the shaft's.
void DrawArrowRatio(engine::Vector3 from, engine::Vector3 to, float capRatio, float capAngle, int capCorners);
}  // namespace Gizmos

}  // namespace GUIUtils

}  // namespace lib
