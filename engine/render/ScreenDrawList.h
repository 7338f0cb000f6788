#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

// The 2D drawing of one frame in screen pixels (origin bottom-left), in painter's order: the screen
// interface and overlay drawing append to it, and the renderer draws it over every camera.
class ScreenDrawList {
 public:
  // One textured or coloured quad.
  struct Command {
    // Screen positions of the corners in the order bottom-left, bottom-right, top-right, top-left.
    std::array<Vector2, 4> corners;
    // The part of the texture drawn, in texture coordinates: (0, 0, 1, 1) is all of it.
    Rect uv{0, 0, 1, 1};
    // Multiplies the texture (or is the colour, without one).
    Color color = Color::white();
    // The picture drawn; null draws plain colour (or the material's own "_MainTex").
    std::shared_ptr<Texture> texture;
    // Draws with this material's shader and colours instead of the plain screen shader; null for the
    // plain one.
    std::shared_ptr<Material> material;
    // Pixels outside this rectangle are not drawn.
    std::optional<Rect> clip;
  };

  // Appends an axis-aligned quad; it picks up the current clip rectangle.
  void addQuad(Rect rect, Color color, std::shared_ptr<Texture> texture = nullptr, Rect uv = {0, 0, 1, 1},
               std::shared_ptr<Material> material = nullptr) {
    Command command;
    command.corners = {Vector2{rect.xMin(), rect.yMin()}, Vector2{rect.xMax(), rect.yMin()},
                       Vector2{rect.xMax(), rect.yMax()}, Vector2{rect.xMin(), rect.yMax()}};
    command.uv = uv;
    command.color = color;
    command.texture = std::move(texture);
    command.material = std::move(material);
    add(std::move(command));
  }
  // Appends any command; one without a clip of its own picks up the current clip rectangle.
  void add(Command command) {
    if (!command.clip && !clips_.empty()) command.clip = clips_.back();
    commands_.push_back(std::move(command));
  }

  // Appends another list's commands in their order; each without a clip of its own picks up the current
  // clip rectangle, as add() does.
  void append(const ScreenDrawList& other) {
    for (const Command& command : other.commands_) add(command);
  }

  // Clips what is added from now on to this rectangle, inside the current clip.
  void pushClip(Rect clip) {
    if (!clips_.empty()) {
      const Rect& outer = clips_.back();
      const float x0 = std::max(clip.xMin(), outer.xMin());
      const float y0 = std::max(clip.yMin(), outer.yMin());
      const float x1 = std::min(clip.xMax(), outer.xMax());
      const float y1 = std::min(clip.yMax(), outer.yMax());
      clip = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    clips_.push_back(clip);
  }
  // Goes back to the clip rectangle before the last pushClip().
  void popClip() {
    if (!clips_.empty()) clips_.pop_back();
  }

  // The commands in drawing order.
  const std::vector<Command>& commands() const { return commands_; }
  bool empty() const { return commands_.empty(); }
  // Forgets every command and clip; the renderer calls it once the list is drawn.
  void clear() {
    commands_.clear();
    clips_.clear();
  }

 private:
  std::vector<Command> commands_;
  std::vector<Rect> clips_;
};

}  // namespace engine
