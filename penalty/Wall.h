#pragma once

#include <cstddef>
#include <vector>

#include "art/figures/HumanoidRig.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "penalty/Country.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace penalty {

// The defensive wall: for some kicks a line of two to six figures stands between the ball and the goal,
// on the line from the ball to one post, 11 units in front of the ball; the wider the kick's angle, the
// fewer figures. The figures come from a pool and go back to it for every kick; they face the ball and
// jump as it is struck.
class Wall final : public engine::Behaviour {
 public:
  // The wall stands this far in front of the ball, its figures this far apart.
  static constexpr float kDistanceFromBall = 11.0f;
  static constexpr float kFigureSpacing = 0.5f;
  // The see-through look of the back view.
  static constexpr float kBackAlpha = 0.4f;
  // The shirt numbers drawn for a uniform: from 2 up to, not including, 22.
  static constexpr int kLowestNumber = 2;
  static constexpr int kNumbersAbove = 22;
  // The figures' clips: standing guard, and the jump as the ball is struck.
  static constexpr const char* kStandClip = "wall stand";
  static constexpr const char* kJumpClip = "wall jump";

  static inline engine::Ref<Wall> share;

  Wall() = default;
  Wall(const Wall&) = default;

  // The pool of figures not in use (all of them at the start) and those standing for this kick.
  std::vector<engine::Ref<engine::GameObject>> _bodiesEditor;
  std::vector<engine::Ref<engine::GameObject>> _bodies;
  engine::Ref<engine::Transform> _poleLeft;
  engine::Ref<engine::Transform> _poleRight;
  // What the figures wear, a set of materials each.
  std::vector<art::HumanoidRig::Materials> _dresses;
  // The shirt-number materials of the figures (front and back of each shirt).
  std::vector<std::shared_ptr<engine::Material>> _numbers;

  bool IsWall() const { return _isWall; }
  // Stores the value and shows or hides every figure of both lists to match.
  void setIsWall(bool value);
  // Places the wall for a kick from `ballPosition`: the figures for its angle, on the line to a post.
  void setWall(engine::Vector3 ballPosition);
  // Shows or hides every figure of both lists, leaving IsWall as it is.
  void OnToggle_Wall(bool val);
  // Opaque figures in the front view, see-through ones in the back view.
  void setWallAlpha(bool isFront);
  // Dresses the wall in the country's uniform ("Uniform/UniformFootball_" + its name) with shirt numbers
  // ("Numbers/number" + a number from 2 to 21, drawn for each number material).
  void setWallUniform(Country country);

  // The kick's angle in degrees from a ball at `ballPosition`: 0 straight in front of the goal,
  // positive on the -x side.
  static float angleOf(engine::Vector3 ballPosition);
  // How many figures stand for a kick at `angle` degrees.
  static std::size_t figuresFor(float angle);

  // Every standing figure jumps as the ball is struck.
  void jump();

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void showAll(bool visible);
  void takeBackEveryFigure();

  bool _isWall = false;
  engine::SubscriptionToken shootToken_ = 0;
};

}  // namespace penalty
