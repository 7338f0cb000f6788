#pragma once

#include <functional>
#include <memory>

#include "engine/render/Texture.h"

namespace art {

// The mask the "Kit" shader recolours: red where the shirt takes the team's primary colour, green for
// the secondary (stripes, collar, cuffs), blue for skin, black for the rest ("_Color": shorts).
// Laid out for a capsule's texture coordinates: u around the body (0.5 at the front), v up it.
class KitMaskTexture {
 public:
  // Where the shirt ends and the shorts begin, and where the neck begins, as fractions of v.
  static constexpr float kShirtBottom = 0.42f;
  static constexpr float kNeckBottom = 0.86f;
  static constexpr int kWidth = 128;
  static constexpr int kHeight = 128;

  // The mask with `stripes` vertical secondary stripes on the shirt (0 for a plain shirt). Shirts with
  // the same stripes share one mask while any of them keeps it: it holds no colour of its own, and a
  // match dresses every figure twice (when built and when the kits are chosen).
  static std::shared_ptr<engine::Texture> make(int stripes = 3);
  // How much of the primary (red), secondary (green) and skin (blue) colours the point (u, v) takes;
  // the rest is the shorts'.
  static engine::Color weights(float u, float v, int stripes);
  // Paints `texture` (kWidth by kHeight) in this layout, each pixel the colour `colourOf` gives its weights.
  static void paint(engine::Texture& texture, int stripes,
                    const std::function<engine::Color(engine::Color)>& colourOf);
};

}  // namespace art
