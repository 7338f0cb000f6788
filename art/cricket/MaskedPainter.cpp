/*
 * Paints soft-edged strokes and ellipses pixel by pixel into one frame of a texture. The public
 * calls reduce to `stroke` or `oval`, which move the shape into texture space and hand `fill` a
 * function giving depth inside the edge and light; `put` then clips, picks the layer's colour and
 * blends. Each part is laid over what is already there, so call order decides what shows.
 * `setFrame` must come before any painting.
 */
#include "art/cricket/MaskedPainter.h"

#include <algorithm>
#include <cmath>

#include "art/textures/SourceOver.h"

namespace art {

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;

// The light falls from the top-left; a part is brightest on that side.
const Vector2 kLightFrom = Vector2(-0.55f, 0.83f);
constexpr float kLightStrength = 0.16f;

// One colour component per recolourable channel. `Own` gives opaque black rather than nothing, so
// a part that keeps its colour also wipes the mask of a shirt beneath it.
Color maskOf(PaintChannel channel) {
  switch (channel) {
    case PaintChannel::Primary:
      return {1, 0, 0, 1};
    case PaintChannel::Secondary:
      return {0, 1, 0, 1};
    case PaintChannel::Skin:
      return {0, 0, 1, 1};
    case PaintChannel::Own:
      break;
  }
  return {0, 0, 0, 1};
}

// Spreads the edge over one pixel: a centre right on it is half covered, one 0.5 inside fully, one
// 0.5 outside not at all.
float coverageOf(float inside) {
  return std::clamp(inside + 0.5f, 0.0f, 1.0f);
}

Rect around(Vector2 a, Vector2 b, float reach) {
  const float x0 = std::min(a.x, b.x) - reach;
  const float y0 = std::min(a.y, b.y) - reach;
  return {x0, y0, std::fabs(a.x - b.x) + 2 * reach, std::fabs(a.y - b.y) + 2 * reach};
}

}  // namespace

void MaskedPainter::setFrame(Rect frame, bool mirrored) {
  frame_ = frame;
  mirrored_ = mirrored;
}

Vector2 MaskedPainter::toTexture(Vector2 p) const {
  // In a 128-pixel frame, a mirrored x of 30 lands at 98.
  const float x = mirrored_ ? frame_.width - p.x : p.x;
  return {frame_.x + x, frame_.y + p.y};
}

void MaskedPainter::put(int x, int y, Paint paint, float coverage, float light) {
  // Nothing spills into the next frame of the sheet.
  if (x < int(frame_.x) || y < int(frame_.y) || x >= int(frame_.xMax()) || y >= int(frame_.yMax())) return;
  if (coverage <= 0.0f) return;
  // The mask takes the channel alone and ignores the paint's colour, alpha and light; coverage is
  // shared, so both layers get the same edges.
  Color colour = maskOf(paint.channel);
  if (layer_ == Layer::Picture) {
    const Color c = paint.colour;
    colour = {std::min(1.0f, c.r * light), std::min(1.0f, c.g * light), std::min(1.0f, c.b * light), c.a};
  }
  target_.setPixel(x, y, sourceOver(colour, coverage, target_.pixel(x, y)));
}

template <typename Shape>
void MaskedPainter::fill(Rect box, Paint paint, Shape shape) {
  for (int y = int(std::floor(box.y)); y <= int(std::ceil(box.yMax())); ++y) {
    for (int x = int(std::floor(box.x)); x <= int(std::ceil(box.xMax())); ++x) {
      // Samples at the pixel's centre. The loops may overshoot the box a little, which is harmless
      // because `put` drops uncovered pixels.
      const Sample s = shape(Vector2(float(x) + 0.5f, float(y) + 0.5f));
      put(x, y, paint, coverageOf(s.inside), s.light);
    }
  }
}

void MaskedPainter::limb(Vector2 a, Vector2 b, float ra, float rb, Paint paint) {
  // The outline is the same stroke grown and painted first, so only its rim stays visible. Its
  // channel is `Own`, which keeps it from being recoloured.
  stroke(a, b, ra, rb, kOutlineWidth, {kOutline}, false);
  stroke(a, b, ra, rb, 0.0f, paint, true);
}

void MaskedPainter::limbOutline(Vector2 a, Vector2 b, float ra, float rb) {
  stroke(a, b, ra, rb, kOutlineWidth, {kOutline}, false);
}

void MaskedPainter::limbFill(Vector2 a, Vector2 b, float ra, float rb, Paint paint) {
  stroke(a, b, ra, rb, 0.0f, paint, true);
}

void MaskedPainter::stroke(Vector2 a, Vector2 b, float ra, float rb, float grow, Paint paint, bool lit) {
  const Vector2 ta = toTexture(a);
  const Vector2 tb = toTexture(b);
  const Vector2 along = tb - ta;
  // The floor avoids dividing by zero when both ends coincide; `t` is then 0 and the stroke
  // becomes a dot of radius `ra`.
  const float length2 = std::max(1e-4f, Vector2::dot(along, along));
  const float reach = std::max(ra, rb) + grow + 1.0f;
  fill(around(ta, tb, reach), paint, [&](Vector2 p) {
    const float t = std::clamp(Vector2::dot(p - ta, along) / length2, 0.0f, 1.0f);
    // The radius runs evenly between the ends: from 4 to 2, it is 3 halfway along.
    const float radius = ra + (rb - ra) * t + grow;
    const Vector2 off = p - (ta + along * t);
    // `off` is taken in texture space, after mirroring, so mirrored figures are lit from the left
    // as well. Light runs from about 1.16 at the edge facing it to 0.84 opposite.
    const float light =
        lit ? 1.0f + kLightStrength * Vector2::dot(off / std::max(radius, 0.5f), kLightFrom) : 1.0f;
    return Sample{radius - off.magnitude(), light};
  });
}

void MaskedPainter::detail(Vector2 a, Vector2 b, float radius, Paint paint) {
  stroke(a, b, radius, radius, 0.0f, paint, false);
}

void MaskedPainter::ellipse(Vector2 centre, Vector2 radii, Paint paint) {
  oval(centre, radii, kOutlineWidth, {kOutline}, false);
  oval(centre, radii, 0.0f, paint, true);
}

void MaskedPainter::oval(Vector2 centre, Vector2 radii, float grow, Paint paint, bool lit) {
  const Vector2 c = toTexture(centre);
  const Vector2 r(radii.x + grow, radii.y + grow);
  const Rect box(c.x - r.x - 1, c.y - r.y - 1, 2 * r.x + 2, 2 * r.y + 2);
  fill(box, paint, [&](Vector2 p) {
    // Scales the ellipse to a unit circle, so that length 1 is the edge; both grown radii must be
    // above zero.
    const Vector2 q((p.x - c.x) / r.x, (p.y - c.y) / r.y);
    // The distance to the edge in pixels, measured along the smaller radius: close enough for the soft
    // edge of round parts.
    const float inside = (1.0f - q.magnitude()) * std::min(r.x, r.y);
    const float light = lit ? 1.0f + kLightStrength * 1.3f * Vector2::dot(q, kLightFrom) : 1.0f;
    return Sample{inside, light};
  });
}

void MaskedPainter::flatEllipse(Vector2 centre, Vector2 radii, Paint paint) {
  oval(centre, radii, 0.0f, paint, false);
}

}  // namespace art
