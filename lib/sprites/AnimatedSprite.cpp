/*
 * Moves a fractional position through the current animation on every update and shows the picture
 * of the nearest whole frame. PlayAnimation sets the position, signed rate and callback; onFrame
 * advances the position, hands an overrun to runOffEnd, then shows the picture and runs callbacks
 * and messages. End styles, callbacks and messages can start another animation in the middle of a
 * step, so onFrame looks the current animation up again instead of keeping its first pointer.
 */
#include "lib/sprites/AnimatedSprite.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Operations.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "lib/extensions/ArrayExtensions.h"

namespace lib {

namespace {

using Style = SpriteAnimation::AnimationStyle;
using Repeat = SpriteAnimation::RepeatStyle;

// An entry's share of the rate. A length of 0 or less would stop time or run it backwards; such an
// entry lasts one frame, the default.
float lengthOf(const SpriteAnimation::ComplexFrame& entry) {
  return entry.lengthInFrames > 0.0f ? entry.lengthInFrames : 1.0f;
}

}  // namespace

void AnimatedSprite::onCreate() {
  sprender = getComponent<engine::SpriteRenderer>();
  targetImage = getComponent<engine::Image>();
  // The renderer must be settled before PlayAnimation, which shows the first picture at once.
  if (!sprender && !targetImage) sprender = &gameObject().addComponent<engine::SpriteRenderer>();
  if (sheet && !startAnimation.empty()) PlayAnimation(startAnimation, startDirection, startSpeed);
  // Added after PlayAnimation, which overwrites the position.
  frame += timeOffset + engine::Random::global().range(0.0f, randomOffset);
}

int AnimatedSprite::Frame() const {
  return engine::mathf::roundToInt(frame);
}

const SpriteAnimation* AnimatedSprite::currentAnimation() const {
  const SpriteSheet* s = sheet.get();
  // Looked up by index on each call, so the initial -1, or a sheet replaced by one with fewer
  // animations, gives none. The pointer leads into the sheet's own list.
  return s && IsValidIndexFor(current_, s->animations) ? &s->animations[std::size_t(current_)] : nullptr;
}

std::string AnimatedSprite::CurrentAnimationName() const {
  const SpriteAnimation* animation = currentAnimation();
  return animation ? animation->name : std::string();
}

bool AnimatedSprite::HasAnimation(const std::string& name) const {
  return sheet && sheet->indexOf(name) >= 0;
}

std::shared_ptr<engine::Sprite> AnimatedSprite::shownSprite() const {
  if (const auto* renderer = sprender.get()) return renderer->sprite();
  if (const auto* image = targetImage.get()) return image->sprite();
  return nullptr;
}

void AnimatedSprite::SetSprite(const std::shared_ptr<engine::Sprite>& sprite) {
  if (auto* renderer = sprender.get()) renderer->setSprite(sprite);
  if (auto* image = targetImage.get()) image->setSprite(sprite);
}

int AnimatedSprite::spriteIndexAt(const SpriteAnimation& animation, int position) const {
  // A simple position is already a sheet position; a listed one goes through its entry. With
  // entries showing sprites 4 and 7, position 1 gives 7 and position 2 gives -1.
  if (animation.animationStyle == Style::Simple) return position;
  return IsValidIndexFor(position, animation.complexFrames)
             ? animation.complexFrames[std::size_t(position)].sprite
             : -1;
}

void AnimatedSprite::face(int direction) {
  if (direction < 0) transform().setRotation(left);
  if (direction > 0) transform().setRotation(right);
}

void AnimatedSprite::PlayAnimation(const std::string& animation, int direction, float anidir,
                                   AnimationCallback ofc) {
  engine::log::info(fmt::format("{} plays {}", gameObject().name(), animation));
  // The callback and the facing are taken over even when the name is not found below.
  onFrameChange = std::move(ofc);
  face(direction);
  if (direction != 0) facingDirection_ = direction;

  const int found = sheet ? sheet->indexOf(animation) : -1;
  if (found < 0) return;
  current_ = found;
  const SpriteAnimation& playing = *currentAnimation();
  // 0.49 rather than 0.5: the first rounding lands on the end frame itself.
  frame = anidir < 0.0f ? float(playing.frameLast) + 0.49f : float(playing.frameFirst) - 0.49f;
  frameDirection = globalFramerate * anidir;
  // Shown now rather than at the next update. lastFrame stays as it was, so onFrame still reports
  // this first frame as a change if its number differs.
  if (auto sprite = sheet->spriteAt(spriteIndexAt(playing, Frame()))) SetSprite(sprite);
  paused = false;
  nextFrameIn = timePerFrame * 0.5f;
}

void AnimatedSprite::ContinueAnimation(const std::string& animation, int direction, float anidir,
                                       AnimationCallback ofc) {
  face(direction);
  // Only the signs of the speeds are compared: a request for speed 2 leaves an animation running
  // at speed 1 as it is. Callbacks are equal only as copies of one another, so passing a newly
  // made one each time restarts the animation each time.
  if (CurrentAnimationName() == animation && currentAnimation() && frameDirection * anidir > 0.0f &&
      ofc == onFrameChange) {
    return;
  }
  paused = false;
  PlayAnimation(animation, direction, anidir, std::move(ofc));
}

void AnimatedSprite::Copy(const AnimatedSprite& other) {
  // The sheet comes first, because ContinueAnimation looks the name up in it.
  sheet = other.sheet;
  // The other's own direction: with a fixed forward one, copying a sprite that plays backwards would
  // restart (and log) the animation on every copy.
  ContinueAnimation(other.CurrentAnimationName(), 0, engine::mathf::sign(other.frameDirection));
  // These follow ContinueAnimation, since a restart there resets the position, rate and hold
  // timer.
  frame = other.frame;
  frameDirection = other.frameDirection;
  nextFrameIn = other.nextFrameIn;
  lastFrame = other.lastFrame;
  // Show the other's picture at once rather than from this sprite's next change of frame.
  if (auto sprite = other.shownSprite()) SetSprite(sprite);
}

void AnimatedSprite::PauseForFrames(float frames) {
  // onFrame takes off the same rate per second, so the speed cancels out. For 9 frames at speed 2
  // this is 9 / 18 * 36 = 18, used up at 36 per second: half a second, as at speed 1.
  pauseTime = frames / globalFramerate * std::fabs(frameDirection);
  // A pause of no time would never count down past zero and so never end.
  paused = pauseTime > 0.0f;
}

void AnimatedSprite::Pause() {
  paused = true;
  // A value not above zero is never counted down in onFrame, so the pause lasts until UnPause or a
  // new play.
  pauseTime = -1.0f;
}

void AnimatedSprite::runOffEnd(const SpriteAnimation& animation, float loopTo, float turnAt,
                               float deltaTime) {
  switch (animation.repeat) {
    case Repeat::Loop:
      frame = loopTo;
      break;
    case Repeat::PingPong:
      frameDirection = -frameDirection;
      frame = turnAt;
      break;
    case Repeat::StayAtEnd:
      // Back to the frame shown last, from where the position runs off again: in steps of 0.3 from
      // 5, 5.3 still rounds to 5 but 5.6 rounds to 6. The end is therefore reached, and
      // onAnimationEnd called, repeatedly while the frame is held.
      frame = float(lastFrame);
      nextFrameIn -= engine::mathf::sign(frameDirection) * deltaTime;
      break;
    case Repeat::DieAtEnd:
      frame = 0.0f;
      // onFrame carries on with this object after the call, so it relies on destroy leaving the
      // object in place until the step is over.
      gameObject().world().destroy(gameObject());
      break;
    case Repeat::PlayAnimation: {
      const std::string next = animation.nextAnimation;
      // The next animation keeps the direction but runs at speed 1, and as no callback is passed,
      // onFrameChange is cleared.
      PlayAnimation(next, 0, engine::mathf::sign(frameDirection));
      break;
    }
  }
}

void AnimatedSprite::onFrame() {
  const float deltaTime = gameObject().world().time().deltaTime();
  const SpriteAnimation* animation = currentAnimation();
  if (!animation || frameDirection == 0.0f) return;

  if (paused) {
    if (pauseTime > 0.0f) {
      pauseTime -= std::fabs(frameDirection) * deltaTime;
      if (pauseTime <= 0.0f) paused = false;
    }
    // The update that ends a timed pause does not advance the position; the next one does.
    return;
  }

  // The entry of a listed-frames animation this step plays through, kept by value: an end style may
  // start another animation.
  const bool advanced = animation->animationStyle == Style::Advanced;
  SpriteAnimation::ComplexFrame entry;
  if (advanced) {
    if (animation->complexFrames.empty()) return;
    // AdvanceFrame, or a start taken from frameFirst or frameLast, can put the position outside
    // the list, so it goes back to the first entry before the lookup.
    if (!IsValidIndexFor(Frame(), animation->complexFrames)) frame = 0.0f;
    entry = animation->complexFrames[std::size_t(Frame())];
  }

  // A longer entry slows the position down: at speed 1, a length of 3 gives 18 / 3 = 6 entries per
  // second, so the entry lasts a sixth of a second.
  frame += frameDirection * deltaTime / (advanced ? lengthOf(entry) : 1.0f);
  int thisFrame = Frame();

  bool ended = false;
  if (advanced) {
    const int count = static_cast<int>(animation->complexFrames.size());
    if (thisFrame < 0) {
      ended = true;
      runOffEnd(*animation, float(count - 1) + 0.49f, -0.49f, deltaTime);
    } else if (thisFrame >= count) {
      ended = true;
      runOffEnd(*animation, -0.49f, float(count - 1), deltaTime);
    }
  } else {
    if (thisFrame < animation->frameFirst) {
      ended = true;
      runOffEnd(*animation, float(animation->frameLast) + 0.49f, float(animation->frameFirst) - 0.49f,
                deltaTime);
    }
    // Against the animation current now: the end style above may have started another.
    animation = currentAnimation();
    if (thisFrame >= animation->frameLast + 1) {
      ended = true;
      runOffEnd(*animation, float(animation->frameFirst) - 0.49f, float(animation->frameLast) + 0.49f,
                deltaTime);
    }
  }

  // Rounded again because an end style may have moved the position. A looping animation of one
  // frame lands on the same number, so it reports no change.
  thisFrame = Frame();
  justChangedFrames_ = thisFrame != lastFrame || nextFrameIn < 0.0f;
  if (justChangedFrames_) {
    const std::string noted = CurrentAnimationName();
    const SpriteAnimation* now = currentAnimation();
    int spriteIndex = thisFrame;
    if (advanced) {
      const bool stillAdvanced = now->animationStyle == Style::Advanced;
      const int index = stillAdvanced ? spriteIndexAt(*now, thisFrame) : -1;
      spriteIndex = index >= 0 ? index : entry.sprite;
    }
    if (auto sprite = sheet->spriteAt(spriteIndex)) SetSprite(sprite);
    // Adding to the timer instead of setting it carries the overshoot into the next wait.
    if (nextFrameIn < 0.0f) nextFrameIn += timePerFrame * 0.5f;

    // Called through a copy, because the callback may play another animation and so replace
    // onFrameChange while it runs.
    const AnimationCallback frameChanged = onFrameChange;
    frameChanged();
    // Of the animation current after the callback, copied: a message may start another animation.
    now = currentAnimation();
    const std::vector<AnimatedSpriteMessage> messages =
        now ? now->messages : std::vector<AnimatedSpriteMessage>();
    for (const AnimatedSpriteMessage& message : messages) {
      // Only the frame landed on sends its messages: a step from 1 to 3.4 sends those of frame 3
      // and none of frame 2.
      if (message.frame == thisFrame) message.SendTo(gameObject());
    }
    // A callback or message started another animation. Its position becomes the last frame, so its
    // start is not reported as a change, and the end handling below is skipped.
    if (CurrentAnimationName() != noted) {
      lastFrame = Frame();
      return;
    }
  }

  if (ended) {
    const AnimationCallback animationEnded = onAnimationEnd;
    animationEnded();
    const SpriteAnimation* now = currentAnimation();
    if (now && !now->messageOnEnd.empty()) engine::callOperation(gameObject(), now->messageOnEnd);
  }
  lastFrame = thisFrame;
}

}  // namespace lib
