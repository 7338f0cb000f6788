#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// Operations on vectors, rectangles and rotations (3D vectors unless a 2D one is named).
namespace lib {

engine::Vector2 WithX(engine::Vector2 v, float x);
engine::Vector2 WithY(engine::Vector2 v, float y);
engine::Vector3 WithX(engine::Vector3 v, float x);
engine::Vector3 WithY(engine::Vector3 v, float y);
engine::Vector3 WithZ(engine::Vector3 v, float z);
// A rectangle moved so that its corner has this x (or y); its size is kept.
engine::Rect WithX(engine::Rect r, float x);
engine::Rect WithY(engine::Rect r, float y);
engine::Rect WithWidth(engine::Rect r, float width);
engine::Rect WithHeight(engine::Rect r, float height);

engine::Vector2 SwapXY(engine::Vector2 v);
engine::Vector3 SwapXY(engine::Vector3 v);
engine::Vector3 SwapYZ(engine::Vector3 v);
engine::Vector3 SwapXZ(engine::Vector3 v);

// The component-wise product.
engine::Vector3 Scaled(engine::Vector3 v, engine::Vector3 by);
// v turned by a rotation given as Euler angles in degrees.
engine::Vector3 Rotate(engine::Vector3 v, engine::Vector3 euler);
// Each component drawn from [-c, c].
engine::Vector3 RandomEach(engine::Vector3 v);
// A uniformly random point inside the box.
engine::Vector3 RandomInteriorPoint(const engine::Bounds& box);
// The component of largest magnitude on its own axis: (x, 0, 0), (0, y, 0) or (0, 0, z).
engine::Vector3 MostSignificantAxis(engine::Vector3 v);

// The distance from p to the infinite line through a and b; t is where the closest point lies along
// a -> b (not clamped). A line whose two points coincide is the point a itself (t = 0).
float DistanceToLine(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b, float& t,
                     engine::Vector3& closest);
// The same with b - a given as a2b.
float DistanceToLinePrecalc(engine::Vector3 p, engine::Vector3 a, engine::Vector3 a2b, float& t,
                            engine::Vector3& closest);

// Applies perComponent to all the x values of the input, then all y, then all z.
engine::Vector3 Multiop(const std::function<float(const std::vector<float>&)>& perComponent,
                        const std::vector<engine::Vector3>& input);

// Turns the transform by the smallest rotation that brings its right (up) axis onto dir.
void LookRightAt(engine::Transform& transform, engine::Vector3 dir);
void LookUpAt(engine::Transform& transform, engine::Vector3 dir);

// "x, y, z" in the default number form.
std::string ToDetailString(engine::Vector3 v);
// name + "=(x, y, z)" with `decimals` fixed decimals; just "(x, y, z)" without a name.
std::string ToPrettyString(engine::Vector3 v, const std::string& name, int decimals);

// The height and width an orthographic camera sees, in world units; 0 for a perspective camera.
float UnitHeight(const engine::Camera& camera);
float UnitWidth(const engine::Camera& camera);

}  // namespace lib
