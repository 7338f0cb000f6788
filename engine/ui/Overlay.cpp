/*
 * Turns each call into quads or clip changes on one shared draw list, through a short-lived
 * painter whose identity transform leaves the rectangles as screen pixels. Text is looked up as a
 * block in the label cache, for drawing and measuring alike.
 */
#include "engine/ui/Overlay.h"

#include <cmath>

#include "engine/ui/UiPainter.h"
#include "engine/ui/internal/LabelCache.h"

namespace engine {

void Overlay::drawTexture(const Rect& pixels, std::shared_ptr<Texture> texture, Color tint, Rect uv,
                          std::shared_ptr<Material> material) {
  // A material without a texture is still drawn; only a call with neither adds nothing.
  if (!texture && !material) return;
  UiPainter(*list_, Affine2{}).quad(pixels, tint, std::move(texture), uv, std::move(material));
}

void Overlay::drawSprite(const Rect& pixels, const Sprite& sprite, Color tint) {
  if (!sprite.texture) return;
  UiPainter(*list_, Affine2{}).quad(pixels, tint, sprite.texture, sprite.uvRect());
}

void Overlay::fillRect(const Rect& pixels, Color color) {
  UiPainter(*list_, Affine2{}).quad(pixels, color);
}

void Overlay::drawLabel(const Rect& pixels, std::string_view text, int pixelSize, Color color,
                        TextAnchor alignment, bool bold, bool wrap) {
  if (text.empty()) return;
  // A wrap width of 0 asks for unwrapped text. Rounding lets widths such as 199.8 and 200.3 both
  // ask for 200.
  const TextBlock* block = labels_->get(text, pixelSize, bold, wrap ? std::round(pixels.width) : 0.0f);
  if (!block) return;
  UiPainter painter(*list_, Affine2{});
  block->draw(painter, pixels, alignment, color);
}

Vector2 Overlay::measureLabel(std::string_view text, int pixelSize, bool bold, float wrapWidth) {
  if (text.empty()) return Vector2::zero();
  const TextBlock* block = labels_->get(text, pixelSize, bold, std::round(wrapWidth));
  return block ? block->size() : Vector2::zero();
}

void Overlay::pushClip(const Rect& pixels) {
  list_->pushClip(pixels);
}

void Overlay::popClip() {
  list_->popClip();
}

}  // namespace engine
