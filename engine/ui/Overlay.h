#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/Texture.h"

namespace engine {

class LabelCache;
struct GuiMemory;

// Immediate-mode drawing in screen pixels (origin bottom-left), handed to every behaviour's onOverlay
// once per rendered frame. It draws on top of the canvases, in the order of the calls.
class Overlay {
 public:
  // `gui` is what the immediate-mode controls remember between frames; without it they still draw but
  // forget every press and focus at the end of the pass.
  Overlay(ScreenDrawList& list, LabelCache& labels, Vector2 screenSize, GuiMemory* gui = nullptr)
      : list_(&list), labels_(&labels), screenSize_(screenSize), gui_(gui) {}

  // The screen in pixels.
  float screenWidth() const { return screenSize_.x; }
  float screenHeight() const { return screenSize_.y; }

  // A texture stretched over `pixels`; `uv` picks the part of it drawn.
  void drawTexture(const Rect& pixels, std::shared_ptr<Texture> texture, Color tint = Color::white(),
                   Rect uv = {0, 0, 1, 1}, std::shared_ptr<Material> material = nullptr);
  // A sprite's picture stretched over `pixels`.
  void drawSprite(const Rect& pixels, const Sprite& sprite, Color tint = Color::white());
  // A plain rectangle.
  void fillRect(const Rect& pixels, Color color);
  // Text `pixelSize` pixels high aligned in `pixels`, wrapped at its width when `wrap` is on.
  void drawLabel(const Rect& pixels, std::string_view text, int pixelSize, Color color = Color::white(),
                 TextAnchor alignment = TextAnchor::UpperLeft, bool bold = false, bool wrap = true);
  // The size in pixels `text` takes, unwrapped or wrapped at `wrapWidth`; zero with no font installed.
  Vector2 measureLabel(std::string_view text, int pixelSize, bool bold = false, float wrapWidth = 0.0f);

  // Clips what is drawn from now on to `pixels`, inside the current clip, until the matching popClip.
  void pushClip(const Rect& pixels);
  void popClip();

  // The immediate-mode controls' memory across frames; null when this overlay keeps none.
  GuiMemory* guiMemory() const { return gui_; }

 private:
  ScreenDrawList* list_;
  LabelCache* labels_;
  Vector2 screenSize_;
  GuiMemory* gui_;
};

}  // namespace engine
