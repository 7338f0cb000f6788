/*
 * Builds an arrow as a series of line segments and passes each to a callback, shaft first. The
 * Gizmos versions supply a callback that draws debug lines, and the ratio version first turns its
 * fraction into a head length.
 */
#include "lib/debug/ArrowDrawing.h"

#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/render/DebugLines.h"

namespace lib::GUIUtils {

void DrawArrow(engine::Vector3 from, engine::Vector3 to, const TwoVector3Args& func, float capLength,
               float capAngle, int capCorners) {
  const engine::Vector3 shaft = to - from;
  engine::Vector3 head = shaft.normalized() * capLength;
  // A shaft parallel to up gives a near-zero cross product and so no rotation axis; right stands
  // in then.
  const engine::Vector3 reference =
      engine::Vector3::cross(shaft, engine::Vector3::up()).sqrMagnitude() < 1e-12f ? engine::Vector3::right()
                                                                                   : engine::Vector3::up();
  // Turns the head back from the tip: a capAngle of 20 rotates it by 160 degrees.
  head = engine::Quaternion::angleAxis(180.0f - capAngle, engine::Vector3::cross(head, reference)) * head;
  func(from, to);
  const int corners = capCorners < 3 ? 2 : capCorners;
  const engine::Quaternion step = engine::Quaternion::angleAxis(360.0f / float(corners), shaft);
  for (int i = 0; i < corners; ++i) {
    func(to, to + head);
    head = step * head;
  }
}

namespace Gizmos {

void DrawArrow(engine::Vector3 from, engine::Vector3 to, float capLength, float capAngle, int capCorners) {
  GUIUtils::DrawArrow(
      from, to, [](engine::Vector3 a, engine::Vector3 b) { engine::DebugLines::drawLine(a, b); }, capLength,
      capAngle, capCorners);
}

void DrawArrowRatio(engine::Vector3 from, engine::Vector3 to, float capRatio, float capAngle,
                    int capCorners) {
  DrawArrow(from, to, (from - to).magnitude() * capRatio, capAngle, capCorners);
}

}  // namespace Gizmos

}  // namespace lib::GUIUtils
