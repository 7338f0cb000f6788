#pragma once

#include <string>
#include <string_view>

namespace engine {

// The shader families the material shader names map to.
enum class ShaderFamily {
  Lit,                 // "Diffuse", "Transparent/Diffuse": lit per pixel
  VertexLit,           // "Mobile/Diffuse": the same light and fog worked out per vertex, cheaper per pixel
  Kit,                 // "Kit": the mask's channels pick the team colours, then lit
  Unlit,               // "Unlit/Texture"
  Sprite,              // "Sprites/Default", screen drawing, text, trails, debug lines
  MaskRecolourSprite,  // "Sprites/MaskRecolour": a sprite whose mask's channels multiply it by three colours
  Additive,            // "Particles/Additive"
  Sky,                 // the sky behind cameras that clear to it
};

// How the family combines with what is already drawn.
enum class BlendMode { Opaque, Alpha, Additive };

// Which family draws a material's shader name (unknown names draw as Lit).
ShaderFamily familyOf(std::string_view shaderName);
// How a material of this shader name blends.
BlendMode blendOf(std::string_view shaderName);

// The vertex and fragment source of a family, written once for both desktop GL 3.3 core and GLES 3.00:
// only the first line differs.
std::string vertexSource(ShaderFamily family, bool gles);
std::string fragmentSource(ShaderFamily family, bool gles);

}  // namespace engine
