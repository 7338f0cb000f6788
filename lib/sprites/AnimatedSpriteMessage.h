#pragma once

#include <string>

#include "engine/core/Value.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
}

namespace lib {

// A named operation that an animation calls on chosen objects when it reaches a frame.
struct AnimatedSpriteMessage {
  // Which argument goes with the call.
  enum class MType { None = 0, Int = 1, Float = 2, Bool = 3, String = 4, Vector2 = 5 };
  // Who receives it, seen from the sprite's own object.
  enum class SendType {
    Self = 0,          // the object itself
    Descendants = 1,   // every descendant, not the object, generation by generation
    ChildrenOnly = 2,  // the direct children
    ParentOnly = 3,    // the parent, if there is one
    Ancestors = 4,     // the object, then each ancestor up to the top
    Broadcast = 5      // the object and all its descendants
  };

  // The frame that sends it; for an animation of listed frames, the position in that list.
  int frame = 0;
  // The operation called.
  std::string message;
  int iOb = 0;
  float fOb = 0.0f;
  bool bOb = false;
  std::string sOb;
  engine::Vector2 v2ob;
  MType type = MType::None;
  SendType sendType = SendType::Self;

  // Calls the operation on every component that has one, on each receiver; others are skipped silently.
  void SendTo(engine::GameObject& source) const;

  // The argument that `type` picks.
  engine::Value argument() const;
};

}  // namespace lib
