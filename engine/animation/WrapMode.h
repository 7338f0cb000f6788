#pragma once

namespace engine {

// What a clip does when its time reaches its length.
enum class WrapMode {
  Once,  // stops playing at the end, keeping the last pose
  Loop,  // starts over; each pass fires the clip's events again
  Hold,  // stays on the last pose, still playing
};

}  // namespace engine
