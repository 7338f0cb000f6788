#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/PathShape.h"
#include "engine/tween/Tween.h"
#include "engine/tween/internal/TweenPath.h"

namespace engine {

// Tweens of positions, scales, rotations, values and paths, run on game time at the tween stage of the
// frame. Each plays once over its duration, after its delay; one whose target object is destroyed ends
// quietly. Tweens made during the stage (by completion calls) start with the next frame.
class TweenSystem {
 public:
  // Becomes the tween system of the run.
  TweenSystem();
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // The tween system of this run.
  static TweenSystem& current();
  static bool exists();

  // Moves the world position to `to` over `seconds`.
  Tween move(Transform& target, Vector3 to, float seconds);
  Tween moveLocal(Transform& target, Vector3 to, float seconds);
  // Scales the local scale to `to`.
  Tween scale(Transform& target, Vector3 to, float seconds);
  // Turns the world rotation to `to`, the short way.
  Tween rotate(Transform& target, Quaternion to, float seconds);
  Tween rotateLocal(Transform& target, Quaternion to, float seconds);
  // Runs a value from `from` to `to`, handing each frame's value to `setter`.
  Tween value(float from, float to, float seconds, std::function<void(float)> setter);
  Tween value(Vector3 from, Vector3 to, float seconds, std::function<void(Vector3)> setter);
  Tween value(Color from, Color to, float seconds, std::function<void(Color)> setter);
  // Moves the world position along a path through `points` (at least two; none is made otherwise, logged),
  // at an even pace along its length.
  Tween path(Transform& target, std::vector<Vector3> points, float seconds,
             PathShape shape = PathShape::CatmullRom);

  // Ends a tween without its completion call; false when it was not running.
  bool kill(TweenId id);
  // Ends every tween of this object (as target or owner); returns how many.
  int kill(const GameObject& object);
  void killAll();
  // True while the tween runs or waits out its delay.
  bool isActive(TweenId id) const;
  std::size_t activeCount() const;

  // Tween stage: moves every tween on by `deltaSeconds` of game time.
  void update(float deltaSeconds);

 private:
  friend class Tween;
  enum class Kind { Move, MoveLocal, Scale, Rotate, RotateLocal, Float, Vector, Colour, Path };
  struct Job {
    TweenId id = 0;
    Kind kind = Kind::Float;
    Ref<Transform> target;
    bool hasTarget = false;
    Ref<Object> owner;
    bool hasOwner = false;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    Ease curve = Ease::Linear;
    bool started = false;
    bool over = false;
    Vector3 fromVector, toVector;
    Quaternion fromRotation, toRotation;
    float fromFloat = 0.0f, toFloat = 0.0f;
    Color fromColour, toColour;
    TweenPath route;
    std::function<void(float)> setFloat;
    std::function<void(Vector3)> setVector;
    std::function<void(Color)> setColour;
    std::function<void()> onComplete;
  };

  Job& add(Kind kind, Transform* target, float seconds);
  // The component a tween's calls are reported under when they throw: its target, else its owner (or
  // the owner's transform); null for a value tween that belongs to nothing.
  static Component* reportedUnder(const Job& job);
  Job* find(TweenId id);
  const Job* find(TweenId id) const;
  static bool targetGone(const Job& job);
  static void start(Job& job);
  static void apply(Job& job, float eased);

  std::vector<std::unique_ptr<Job>> jobs_;
  TweenId nextId_ = 1;
};

}  // namespace engine
