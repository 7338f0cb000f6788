#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

namespace art {

// Which colour a painted part takes under the mask-recolouring sprite shader: its own, or one of the
// three the material sets ("_Primary", "_Secondary", "_Skin").
enum class PaintChannel { Own, Primary, Secondary, Skin };

// A part's paint: its colour in the picture (greys for parts that take a material colour, whose light
// and shade they carry) and the channel it answers to.
struct Paint {
  engine::Color colour;
  PaintChannel channel = PaintChannel::Own;
};

// Paints figures into one frame of a sheet at a time, either the picture or its recolour mask: the same
// calls on both layers give two textures that line up pixel for pixel. Parts are round-ended strokes
// and ellipses with soft edges, lit from the top-left and drawn over a dark outline so that each part
// reads on its own. Coordinates are pixels from the frame's bottom-left; a mirrored frame is painted
// facing the other way.
class MaskedPainter {
 public:
  enum class Layer { Picture, Mask };

  static constexpr engine::Color kOutline{0.10f, 0.09f, 0.11f, 1.0f};
  static constexpr float kOutlineWidth = 1.4f;

  MaskedPainter(engine::Texture& target, Layer layer) : target_(target), layer_(layer) {}

  // The frame painted next: its rectangle in the texture and whether it faces the other way.
  void setFrame(engine::Rect frame, bool mirrored);

  // A stroke from `a` (radius `ra`) to `b` (radius `rb`) with round ends, over its outline.
  void limb(engine::Vector2 a, engine::Vector2 b, float ra, float rb, Paint paint);
  // The two halves of `limb`, for a chain of parts that shares one outline: every outline first, then
  // every fill, so the joints show no line.
  void limbOutline(engine::Vector2 a, engine::Vector2 b, float ra, float rb);
  void limbFill(engine::Vector2 a, engine::Vector2 b, float ra, float rb, Paint paint);
  // The same stroke without an outline, for details painted over a part.
  void detail(engine::Vector2 a, engine::Vector2 b, float radius, Paint paint);
  // An ellipse over its outline.
  void ellipse(engine::Vector2 centre, engine::Vector2 radii, Paint paint);
  // An ellipse without outline and without shading (shadows, marks).
  void flatEllipse(engine::Vector2 centre, engine::Vector2 radii, Paint paint);

 private:
  // What a shape says of a texture point: how many pixels inside its edge the point lies (negative
  // outside) and how much light it gets there (1 = the paint as given).
  struct Sample {
    float inside;
    float light;
  };
  // A round-ended stroke grown by `grow` pixels, lit or flat.
  void stroke(engine::Vector2 a, engine::Vector2 b, float ra, float rb, float grow, Paint paint, bool lit);
  // An ellipse grown by `grow` pixels, lit or flat.
  void oval(engine::Vector2 centre, engine::Vector2 radii, float grow, Paint paint, bool lit);
  // Paints every pixel of `box` (texture pixels) with `paint` by the coverage `shape` gives it.
  template <typename Shape>
  void fill(engine::Rect box, Paint paint, Shape shape);
  void put(int x, int y, Paint paint, float coverage, float light);
  // A frame point in texture pixels, mirrored when the frame is.
  engine::Vector2 toTexture(engine::Vector2 p) const;

  engine::Texture& target_;
  Layer layer_;
  engine::Rect frame_;
  bool mirrored_ = false;
};

}  // namespace art
