#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace penalty {

class Shoot;

// A finger's swipe worked out backwards from where the ball should go: the autoplayer and the keyboard
// shot both kick with it, so they shoot exactly as a person's swipe does. It is played through the
// input one frame at a time, under a finger number of the caller's.
class ShotSwipe {
 public:
  // The ball's speeds across and upward, in the shot frame, when it leaves its spot.
  struct Launch {
    float sideways = 0.0f;
    float lift = 0.0f;
  };
  // The speeds that carry the ball from its spot to `aim` on the goal line, for a ball that a late push
  // of `bend` units a second will bend, `bendAfter` seconds after the kick.
  static Launch toward(const Shoot& shoot, engine::Vector3 aim, float bend = 0.0f, float bendAfter = 0.0f);

  // Presses at `pressAt` (screen pixels), strokes just far enough to shoot, then drags for the launch
  // over the next few frames. The finger stays down until `lift` or `release`.
  void stroke(const Shoot& shoot, engine::Vector2 pressAt, Launch launch);
  // Drags the held finger `pixels` further, `afterFrames` frames after the last planned move.
  void drag(engine::Vector2 pixels, int afterFrames = 1);
  // Lifts the finger `afterFrames` frames after the last planned move.
  void lift(int afterFrames = 1);
  // The pixels a drag across takes to change the ball's sideways speed by `speed`.
  static float pixelsAcross(const Shoot& shoot, float speed);

  // Plays this frame's part of the swipe; true while any of it is still to come.
  bool play(std::int64_t finger);
  bool planned() const { return !samples_.empty(); }
  // The finger is down or about to be.
  bool active() const { return down_ || !samples_.empty(); }
  // The finger is down and nothing more is planned: a caller may drag on.
  bool holding() const { return down_ && samples_.empty(); }
  // Lifts a held finger now and forgets the rest of the swipe.
  void release(std::int64_t finger);

 private:
  struct Sample {
    int frame;
    engine::Vector2 at;
    bool up;
  };
  int nextFrame(int afterFrames) const;

  std::vector<Sample> samples_;
  engine::Vector2 at_;
  int lastFrame_ = 0;
  int frame_ = 0;
  bool down_ = false;
};

}  // namespace penalty
