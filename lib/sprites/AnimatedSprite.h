#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "lib/sprites/AnimationCallback.h"
#include "lib/sprites/SpriteSheet.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace lib {

// Plays one animation of a sprite sheet at a time, on the object's sprite renderer or screen image, at
// a global rate scaled by a speed; handles the animation's end and sends its frame messages.
class AnimatedSprite : public engine::Behaviour {
 public:
  // Frames per second at speed 1, for every animation.
  static constexpr float globalFramerate = 18.0f;
  static constexpr float timePerFrame = 1.0f / globalFramerate;
  // The facing rotations: as drawn, and mirrored by half a turn about the up axis.
  static constexpr engine::Quaternion right = engine::Quaternion::identity();
  static constexpr engine::Quaternion left{0.0f, 1.0f, 0.0f, 0.0f};

  // Scene set-up: the sheet and what plays from the start.
  engine::Ref<SpriteSheet> sheet;
  std::string startAnimation;
  float startSpeed = 1.0f;
  int startDirection = 0;
  // The start is moved on by timeOffset frames plus a random amount up to randomOffset, so that
  // identical sprites need not move in step.
  float randomOffset = 0.0f;
  float timeOffset = 0.0f;

  // Called whenever the shown frame changes, and when an animation ends.
  AnimationCallback onFrameChange;
  AnimationCallback onAnimationEnd;

  // The playing position in frames (sheet positions, or entry positions for listed frames).
  float frame = 0.0f;
  // Signed frames per second: 18 times the speed.
  float frameDirection = 0.0f;
  // Seconds until a held end frame counts as shown again.
  float nextFrameIn = 0.0f;
  // Of a timed pause, frames times speed still to wait; -1 for a pause until UnPause.
  float pauseTime = 0.0f;
  int lastFrame = 0;
  bool paused = false;
  engine::Ref<engine::SpriteRenderer> sprender;
  engine::Ref<engine::Image> targetImage;

  // Starts the named animation: direction < 0 faces left, > 0 right, 0 keeps the facing; anidir is the
  // speed (negative plays backwards); ofc becomes onFrameChange. A name the sheet lacks leaves the
  // current animation playing.
  void PlayAnimation(const std::string& animation, int direction = 0, float anidir = 1.0f,
                     AnimationCallback ofc = nullptr);
  // As PlayAnimation, but an animation already playing this way with this callback goes on undisturbed.
  void ContinueAnimation(const std::string& animation, int direction = 0, float anidir = 1.0f,
                         AnimationCallback ofc = nullptr);
  // Takes over another sprite's sheet, animation and position.
  void Copy(const AnimatedSprite& other);
  void AdvanceFrame(float amount) { frame += amount; }
  // Holds still until the next play.
  void StopAnimation() { frameDirection = 0.0f; }
  bool HasAnimation(const std::string& name) const;
  // Holds the picture for this many global frames, whatever the speed.
  void PauseForFrames(float frames);
  void Pause();
  void UnPause() { paused = false; }
  void OnAnimationEnd(AnimationCallback callback) { onAnimationEnd = std::move(callback); }
  // Shows a picture on the renderer and the image, whichever exist.
  void SetSprite(const std::shared_ptr<engine::Sprite>& sprite);

  int FacingDirection() const { return facingDirection_; }
  // The shown frame changed in the last update.
  bool JustChangedFrames() const { return justChangedFrames_; }
  // The playing position rounded to the nearest frame.
  int Frame() const;
  // The playing animation, or none.
  const SpriteAnimation* currentAnimation() const;
  std::string CurrentAnimationName() const;
  // The picture shown now, or none.
  std::shared_ptr<engine::Sprite> shownSprite() const;

  void onCreate() override;
  void onFrame() override;

 private:
  void face(int direction);
  // Applies the animation's end style once the position ran off an end: a loop goes on from `loopTo`,
  // a ping-pong turns round at `turnAt`.
  void runOffEnd(const SpriteAnimation& animation, float loopTo, float turnAt, float deltaTime);
  // The sheet position of the picture at a playing position of an animation; -1 for none.
  int spriteIndexAt(const SpriteAnimation& animation, int position) const;

  int current_ = -1;
  int facingDirection_ = 0;
  bool justChangedFrames_ = false;
};

}  // namespace lib
