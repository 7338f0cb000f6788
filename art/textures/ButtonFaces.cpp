/*
 * Paints two stacked button faces with one shared routine, so they differ only in position and
 * colours.
 */
#include "art/textures/ButtonFaces.h"

#include "art/menu/PixelPainter.h"

namespace art {

namespace {

using engine::Color;
using engine::Rect;

constexpr Color kRim{0.16f, 0.30f, 0.55f};
constexpr Color kUpColour{0.96f, 0.97f, 1.0f};
constexpr Color kUpShine{1.0f, 1.0f, 1.0f};
constexpr Color kDownColour{0.62f, 0.74f, 0.93f};
constexpr Color kDownShade{0.52f, 0.64f, 0.86f};
constexpr float kRimWidth = 3.0f;

void face(PixelPainter& painter, float bottom, float width, float height, float radius, Color fill,
          Color band) {
  painter.rect(Rect(0, bottom, width, height), kRim, radius);
  // The rim is what stays visible of the full tile beneath. The inner radius shrinks by the same 3
  // pixels to keep the rim even round corners, so the outer radius should be at least 3. A
  // 40-pixel face has a 34-pixel inner height.
  const Rect inner(kRimWidth, bottom + kRimWidth, width - 2 * kRimWidth, height - 2 * kRimWidth);
  painter.rect(inner, fill, radius - kRimWidth);
  // A band across the upper part: a shine on the raised face, a shadow on the pressed one.
  painter.rect(Rect(inner.x + radius * 0.5f, inner.y + inner.height * 0.55f, inner.width - radius,
                    inner.height * 0.3f),
               band, inner.height * 0.15f);
}

}  // namespace

std::shared_ptr<engine::Texture> ButtonFaces::make(int width, int height, int cornerRadius) {
  PixelPainter painter(width, height * 2);
  const float w = float(width);
  const float h = float(height);
  const float radius = float(cornerRadius);
  // The raised face at 0 and the pressed one at h must match kUpFace and kDownFace, which each
  // cover half the height.
  face(painter, 0.0f, w, h, radius, kUpColour, kUpShine);
  face(painter, h, w, h, radius, kDownColour, kDownShade);
  auto texture = painter.texture();
  texture->setName("ButtonFaces");
  return texture;
}

}  // namespace art
