#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/render/TextAnchor.h"

namespace engine {

// How one kind of immediate-mode control looks and takes room: its colours in each state, its text,
// the room inside and around it, and whether it keeps a fixed size or stretches across its group.
struct GuiStyle {
  // The look in one state; a clear background draws none.
  struct State {
    Color background = Color::clear();
    Color text = Color::white();
  };
  // Pixels on each side.
  struct Edges {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    static constexpr Edges all(float pixels) { return {pixels, pixels, pixels, pixels}; }
    constexpr float horizontal() const { return left + right; }
    constexpr float vertical() const { return top + bottom; }
  };

  // The name a skin lists it by.
  std::string name;
  // At rest, under the pointer, pressed, taking keys, and switched on (a toggle that is on).
  State normal;
  State hover;
  State active;
  State focused;
  State onNormal;
  // A one-pixel frame drawn around the background; clear draws none.
  Color outline = Color::clear();

  // Text pixels high; one line of it is this tall.
  int fontSize = 14;
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleLeft;
  bool wordWrap = false;

  // Room between the frame and the content, and between the frame and the neighbours.
  Edges padding;
  Edges margin;
  // A fixed size in pixels; zero takes the content's size.
  float fixedWidth = 0.0f;
  float fixedHeight = 0.0f;
  // Whether the control widens to its group's width in a vertical group.
  bool stretchWidth = true;
};

}  // namespace engine
