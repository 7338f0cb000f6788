#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation/ClipState.h"
#include "engine/animation/internal/PoseMixer.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays named clips on the bones below its object: play, cross-fade, stop, per-clip speed and time,
// and clip events that call back into the object's components, each once per pass even when a frame
// jumps past several. The animation stage of the frame advances it on game time.
class ClipPlayer : public Behaviour {
 public:
  // Adds a clip under its name (replacing one of that name); the state stays valid while the player lives.
  ClipState& addClip(std::shared_ptr<const AnimationClip> clip);
  // Adds a clip with no pose, just a length and a wrap mode: for timing and events.
  ClipState& addClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once);
  // The clip of this name, or null.
  ClipState* clip(std::string_view name);
  const ClipState* clip(std::string_view name) const;
  const std::deque<ClipState>& clips() const { return clips_; }

  // Plays the clip at full weight and stops every other; a clip already playing goes on from where it is.
  // False (logged once per name) when there is no such clip.
  bool play(std::string_view name);
  // Fades the clip in and every other out over `fadeSeconds`; a clip not playing starts from 0.
  // Calling it again each frame lets the fade run on.
  bool crossFade(std::string_view name, float fadeSeconds = 0.3f);
  // Stops one clip (its time goes back to 0), or all.
  void stop(std::string_view name);
  void stop();
  bool isPlaying(std::string_view name) const;
  // True while any clip plays.
  bool isPlaying() const;
  // Adds an event to one clip of this player; false (logged) when there is no such clip.
  bool addEvent(std::string_view clipName, ClipEvent event);
  // Looks for the bones again, after the object's hierarchy has changed.
  void rebind() { mixer_.rebind(); }

  // Animation stage: moves every playing clip on by `deltaSeconds` of game time, writes the blended
  // pose, then fires the events that were passed, in order.
  void advance(float deltaSeconds);

 private:
  ClipState* lookUp(std::string_view name);

  std::deque<ClipState> clips_;
  PoseMixer mixer_;
  std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
