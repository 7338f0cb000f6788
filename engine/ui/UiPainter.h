#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/Texture.h"
#include "engine/ui/Affine2.h"

namespace engine {

// Appends a screen element's quads to the frame's draw list, mapping its layout space to pixels.
class UiPainter {
 public:
  UiPainter(ScreenDrawList& list, const Affine2& toScreen) : list_(&list), toScreen_(toScreen) {}

  // Screen pixels per layout unit, for rasterising text at the size it shows.
  float pixelScale() const { return toScreen_.verticalScale(); }
  const Affine2& toScreen() const { return toScreen_; }

  // A quad over `rect` (layout units); `uv` is the part of the texture drawn.
  void quad(const Rect& rect, Color color, std::shared_ptr<Texture> texture = nullptr, Rect uv = {0, 0, 1, 1},
            std::shared_ptr<Material> material = nullptr);
  // The same, moved to whole screen pixels when nothing rotates it, so one texel lands on one pixel
  // (text would blur otherwise).
  void pixelAlignedQuad(const Rect& rect, Color color, std::shared_ptr<Texture> texture,
                        Rect uv = {0, 0, 1, 1});

 private:
  ScreenDrawList* list_;
  Affine2 toScreen_;
};

}  // namespace engine
