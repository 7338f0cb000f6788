#pragma once

#include <string>
#include <vector>

#include "lib/sprites/AnimatedSpriteMessage.h"

namespace lib {

// One named flip-book animation of a sprite sheet.
struct SpriteAnimation {
  // What happens when the animation runs off either end.
  enum class RepeatStyle {
    Loop = 0,          // start again from the other end
    PingPong = 1,      // turn round and play the other way
    StayAtEnd = 2,     // hold the end frame
    DieAtEnd = 3,      // destroy the sprite's object
    PlayAnimation = 4  // play `nextAnimation`
  };
  // How the frames are listed.
  enum class AnimationStyle {
    Simple = 0,   // the sheet's sprites frameFirst to frameLast, one after the other
    Advanced = 1  // the entries of complexFrames, each shown for its own length
  };
  // An entry of an Advanced animation.
  struct ComplexFrame {
    // The position of its picture in the sheet.
    int sprite = 0;
    // How many global frames the entry lasts.
    float lengthInFrames = 1.0f;
  };

  std::string name;
  std::string nextAnimation;
  // The sheet's sprites the animation runs through, both included.
  int frameFirst = 0;
  int frameLast = 0;
  RepeatStyle repeat = RepeatStyle::Loop;
  // The operation called on the sprite's own object when the animation ends.
  std::string messageOnEnd;
  std::vector<AnimatedSpriteMessage> messages;
  AnimationStyle animationStyle = AnimationStyle::Simple;
  std::vector<ComplexFrame> complexFrames;
};

}  // namespace lib
