#pragma once

namespace engine {

// Room an immediate-mode control or group asks for: a fixed width or height in pixels (zero: the
// style's, or the content's), and whether it takes a share of the spare width of a horizontal group.
struct GuiSize {
  float width = 0.0f;
  float height = 0.0f;
  bool expandWidth = false;
};

}  // namespace engine
