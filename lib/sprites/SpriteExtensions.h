#pragma once

namespace engine {
class SpriteRenderer;
}

// Conversions between a sprite's pixels and world units.
namespace lib {

// World units per sprite pixel across the renderer's world box; 0 without a sprite to measure.
float UnitsPerPixel(const engine::SpriteRenderer& renderer);
// Sprite pixels per world unit; 0 without a sprite to measure.
float PixelsPerUnit(const engine::SpriteRenderer& renderer);

}  // namespace lib
