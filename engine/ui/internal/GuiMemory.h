#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

// What the immediate-mode controls keep from one frame to the next: the control held by the pointer,
// the text field taking keys with its text and caret, and the sizes groups and scroll views measured
// last frame (a single-pass layout shares out spare width and clamps scrolling by them). A control
// that is no longer drawn lets go of the pointer and the keys at the next frame.
struct GuiMemory {
  // Sizes a group measured when it closed.
  struct Measured {
    float naturalWidth = 0.0f;
    int flexibleCount = 0;
    float contentHeight = 0.0f;
    float height = 0.0f;
    long long frame = 0;
  };

  std::uint64_t active = 0;
  bool activeSeen = false;
  std::uint64_t focused = 0;
  bool focusSeen = false;
  std::string editText;
  std::size_t caret = 0;

  std::unordered_map<std::uint64_t, Measured> measured;
  long long frame = 0;
  int passes = 0;

  // Called once per frame before the overlay hooks draw.
  void beginFrame() {
    ++frame;
    passes = 0;
    if (!activeSeen) active = 0;
    if (!focusSeen) focused = 0;
    activeSeen = focusSeen = false;
    std::erase_if(measured, [this](const auto& entry) { return entry.second.frame < frame - 1; });
  }
};

}  // namespace engine
