/*
 * Builds the GLSL text of each shader family and maps material shader names to a family and a
 * blend mode. A source is joined from the header, the family's define and a shared body whose
 * preprocessor branches select that family's code; the sky has bodies of its own and takes no
 * define. Both stages of a program have to be made with the same family and the same gles flag,
 * because the values passed between them are declared under those defines. The functions keep no
 * state and make no GL calls.
 */
#include "engine/render/internal/ShaderSource.h"

#include "engine/render/Material.h"

namespace engine {

namespace {

// The normal goes out unnormalised, since interpolation would shorten it again; the per-pixel
// light normalises it. Texture coordinates are scaled and moved twice: for the right half of a
// sheet uItemUv is (0.5, 1, 0.5, 0), so aUv.x 0 and 1 become 0.5 and 1 before the material's own
// step. uLightDirection points the way the light travels, hence the minus sign. Vertex lighting
// can't see which side of a triangle faces the camera, so unlike light() below it doesn't flip the
// normal for back faces.
constexpr std::string_view kVertexMain = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
// Texture coordinates: the item's own scale and offset first (a sprite's part of its sheet), then the
// material's.
uniform vec4 uItemUv;
uniform vec4 uMaterialUv;

out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
#if defined(FAMILY_VERTEX_LIT)
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform float uFogDensity;
out vec3 vLight;
out float vFog;
#endif

void main() {
  vec2 uv = aUv * uItemUv.xy + uItemUv.zw;
  vUv = uv * uMaterialUv.xy + uMaterialUv.zw;
  vNormal = uNormalMatrix * aNormal;
  vColor = aColor;
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
#if defined(FAMILY_VERTEX_LIT)
  vLight = uAmbient + uLightColor * wrappedDiffuse(dot(normalize(vNormal), -uLightDirection));
  vFog = 1.0 - exp(-uFogDensity * distance(vWorld, uCameraPosition));
#endif
  gl_Position = uViewProjection * world;
}
)";

// For the kit family the main texture is itself the mask: a mask of (0.25, 0.5, 0) mixes a quarter
// primary and half secondary, and leaves 0.25 for uColor. Its alpha comes from uColor and the
// vertex colour, not the texture. In the mask recolour family the rest counts as white, so a black
// mask leaves the sprite's texels as they are. The additive family reads uTint instead of uColor
// and doubles it, so a tint of 0.5 is neutral. A fog density of 0 gives exp(0) = 1 and so no fog.
constexpr std::string_view kFragmentMain = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
#if defined(FAMILY_VERTEX_LIT)
in vec3 vLight;
in float vFog;
#endif

uniform sampler2D uMainTex;
uniform sampler2D uMaskTex;
uniform vec4 uColor;
uniform vec4 uTint;
uniform vec4 uPrimary;
uniform vec4 uSecondary;
uniform vec4 uSkin;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;

layout(location = 0) out vec4 fragColor;

vec3 fog(vec3 color, vec3 towards) {
  float amount = 1.0 - exp(-uFogDensity * distance(vWorld, uCameraPosition));
  return mix(color, towards, amount);
}

vec3 light(vec3 albedo) {
  vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
  return albedo * (uAmbient + uLightColor * wrappedDiffuse(dot(n, -uLightDirection)));
}

void main() {
  vec4 texel = texture(uMainTex, vUv);
#if defined(FAMILY_KIT)
  vec3 mask = texel.rgb;
  float rest = clamp(1.0 - mask.r - mask.g - mask.b, 0.0, 1.0);
  vec3 albedo = uPrimary.rgb * mask.r + uSecondary.rgb * mask.g + uSkin.rgb * mask.b + uColor.rgb * rest;
  fragColor = vec4(fog(light(albedo * vColor.rgb), uFogColor), uColor.a * vColor.a);
#elif defined(FAMILY_MASK_RECOLOUR)
  vec3 mask = texture(uMaskTex, vUv).rgb;
  float own = clamp(1.0 - mask.r - mask.g - mask.b, 0.0, 1.0);
  vec3 paint = uPrimary.rgb * mask.r + uSecondary.rgb * mask.g + uSkin.rgb * mask.b + vec3(own);
  vec4 color = vec4(texel.rgb * paint, texel.a) * uColor * vColor;
  fragColor = vec4(fog(color.rgb, uFogColor), color.a);
#elif defined(FAMILY_VERTEX_LIT)
  vec4 albedo = texel * uColor * vColor;
  fragColor = vec4(mix(albedo.rgb * vLight, uFogColor, vFog), albedo.a);
#elif defined(FAMILY_LIT)
  vec4 albedo = texel * uColor * vColor;
  fragColor = vec4(fog(light(albedo.rgb), uFogColor), albedo.a);
#elif defined(FAMILY_ADDITIVE)
  // Added light fades out with distance rather than towards the fog colour.
  vec4 glow = 2.0 * vColor * uTint * texel;
  fragColor = vec4(fog(glow.rgb, vec3(0.0)), glow.a);
#else
  vec4 color = texel * uColor * vColor;
  fragColor = vec4(fog(color.rgb, uFogColor), color.a);
#endif
}
)";

// The positions are taken as clip coordinates, with no matrix. With z equal to w the depth is 1,
// the far plane, so against a depth buffer cleared to 1 the sky needs a depth test that accepts
// equal values.
constexpr std::string_view kSkyVertex = R"(
layout(location = 0) in vec3 aPosition;
out vec2 vNdc;
void main() {
  vNdc = aPosition.xy;
  gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}
)";

// The view ray is found by taking the pixel back to world space on the near and far planes. Height
// is the ray's y: 1 straight up, 0 at the horizon, -1 straight down. Powers below 1 make the
// colour leave the horizon quickly: a height of 0.25 is already about 0.47 of the way to the top
// colour. The lower half negates the height because pow is undefined for a negative base.
constexpr std::string_view kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  float height = direction.y;
  vec3 color = height >= 0.0 ? mix(uSkyHorizon, uSkyTop, pow(height, 0.55))
                             : mix(uSkyHorizon, uSkyGround, pow(-height, 0.35));
  fragColor = vec4(color, 1.0);
}
)";

// Wrapped diffuse, shared by the per-pixel and per-vertex light: the side away from the light keeps
// some shape instead of going flat.
constexpr std::string_view kLighting = R"(
float wrappedDiffuse(float facing) {
  return max((facing + 0.3) / 1.3, 0.0);
}
)";

// This text has to start the source, since GLSL allows only comments and white space before
// #version. The lighting function follows the precision line because GLSL ES fragment shaders have
// no default float precision.
std::string header(bool gles) {
  // Precision qualifiers are accepted (and ignored) by desktop GLSL, and required by GLSL ES.
  return std::string(gles ? "#version 300 es\n" : "#version 330 core\n") + "precision highp float;\n" +
         std::string(kLighting);
}

std::string defines(ShaderFamily family) {
  switch (family) {
    case ShaderFamily::Lit:
      return "#define FAMILY_LIT 1\n";
    case ShaderFamily::VertexLit:
      return "#define FAMILY_VERTEX_LIT 1\n";
    case ShaderFamily::Kit:
      return "#define FAMILY_KIT 1\n";
    case ShaderFamily::Additive:
      return "#define FAMILY_ADDITIVE 1\n";
    case ShaderFamily::MaskRecolourSprite:
      return "#define FAMILY_MASK_RECOLOUR 1\n";
    // These get no define: unlit and sprite take the plain #else branch of the fragment body, and
    // the sky is handled before this function is called.
    case ShaderFamily::Unlit:
    case ShaderFamily::Sprite:
    case ShaderFamily::Sky:
      return "";
  }
  return "";
}

}  // namespace

// Names are compared exactly, so a different spelling or case ends up as Lit.
ShaderFamily familyOf(std::string_view shaderName) {
  if (shaderName == Material::kKit) return ShaderFamily::Kit;
  if (shaderName == Material::kMobileDiffuse) return ShaderFamily::VertexLit;
  if (shaderName == Material::kUnlitTexture) return ShaderFamily::Unlit;
  if (shaderName == Material::kSpritesDefault) return ShaderFamily::Sprite;
  if (shaderName == Material::kSpritesMaskRecolour) return ShaderFamily::MaskRecolourSprite;
  if (shaderName == Material::kParticlesAdditive) return ShaderFamily::Additive;
  // The transparent diffuse name also arrives here: it is lit like the opaque one and differs only
  // in blendOf.
  return ShaderFamily::Lit;
}

// Takes the name rather than the family, because opaque and transparent diffuse share the Lit
// family but blend differently.
BlendMode blendOf(std::string_view shaderName) {
  if (shaderName == Material::kParticlesAdditive) return BlendMode::Additive;
  if (shaderName == Material::kTransparentDiffuse || shaderName == Material::kSpritesDefault ||
      shaderName == Material::kSpritesMaskRecolour)
    return BlendMode::Alpha;
  return BlendMode::Opaque;
}

std::string vertexSource(ShaderFamily family, bool gles) {
  if (family == ShaderFamily::Sky) return header(gles) + std::string(kSkyVertex);
  return header(gles) + defines(family) + std::string(kVertexMain);
}

std::string fragmentSource(ShaderFamily family, bool gles) {
  if (family == ShaderFamily::Sky) return header(gles) + std::string(kSkyFragment);
  return header(gles) + defines(family) + std::string(kFragmentMain);
}

}  // namespace engine
