#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Color32.h"

namespace engine {
class Image;
class Texture;
struct Sprite;
}  // namespace engine

// Operations on colours (channels in 0 to 1) and on the colours of textures and images.
namespace lib {

engine::Color WithR(engine::Color c, float r);
engine::Color WithG(engine::Color c, float g);
engine::Color WithB(engine::Color c, float b);
engine::Color WithA(engine::Color c, float a);

// `power` times over, r, g and b each move halfway to 1; alpha is kept.
engine::Color Desaturated(engine::Color c, int power);
// Every channel within 0.01 of the other colour's.
bool Approximately(engine::Color c, engine::Color o);

// [r, g, b, a].
std::vector<float> AsFloatArray(engine::Color c);
// From [r, g, b, a], or [r, g, b] with alpha 1; fewer than three values are refused.
engine::Color AsColor(const std::vector<float>& array);

// Hue, saturation and lightness, each in 0 to 1.
void GetHSL(engine::Color c, float& h, float& s, float& l);
engine::Color ColorFromHSL(float h, float s, float l);
// The opposite hue at the opposite lightness, as opaque as can be.
engine::Color HighContrast(engine::Color c);
// The same for 8-bit colours; a template so that a braced colour such as {1, 0, 0} still means Color.
template <std::same_as<engine::Color32> C>
C HighContrast(C c) {
  return engine::Color32::fromColor(HighContrast(c.toColor()));
}

// (1 - r, 1 - g, 1 - b, a).
engine::Color Inverse(engine::Color c);
// A new texture of the same size and sampling holding the inverse of every pixel.
std::shared_ptr<engine::Texture> Inverse(const engine::Texture& texture);

// Shows the sprite; without one the image turns fully transparent, with one it is white.
void SetSpriteNullable(engine::Image& image, std::shared_ptr<engine::Sprite> sprite);

}  // namespace lib
