/*
 * Maps a rectangle's four corners to screen pixels and adds them to the draw list as one command,
 * skipping what would be empty or fully transparent.
 */
#include "engine/ui/UiPainter.h"

#include <cmath>

namespace engine {

void UiPainter::quad(const Rect& rect, Color color, std::shared_ptr<Texture> texture, Rect uv,
                     std::shared_ptr<Material> material) {
  if (rect.width <= 0.0f || rect.height <= 0.0f || color.a <= 0.0f) return;
  ScreenDrawList::Command command;
  command.corners = {toScreen_.apply({rect.xMin(), rect.yMin()}), toScreen_.apply({rect.xMax(), rect.yMin()}),
                     toScreen_.apply({rect.xMax(), rect.yMax()}),
                     toScreen_.apply({rect.xMin(), rect.yMax()})};
  command.uv = uv;
  command.color = color;
  command.texture = std::move(texture);
  command.material = std::move(material);
  list_->add(std::move(command));
}

void UiPainter::pixelAlignedQuad(const Rect& rect, Color color, std::shared_ptr<Texture> texture, Rect uv) {
  if (!toScreen_.isAxisAligned()) {
    quad(rect, color, std::move(texture), uv);
    return;
  }
  const Vector2 corner = toScreen_.apply(rect.position());
  // The shift is found in pixels and taken back to layout units. At scale 2, a corner at pixel
  // 10.3 moves by -0.3, which is -0.15 units, and quad then maps it to 10. Width and height are
  // not rounded.
  const Vector2 shift = Vector2{std::round(corner.x), std::round(corner.y)} - corner;
  const Vector2 localShift = toScreen_.inverse().applyVector(shift);
  quad(Rect(rect.x + localShift.x, rect.y + localShift.y, rect.width, rect.height), color, std::move(texture),
       uv);
}

}  // namespace engine
