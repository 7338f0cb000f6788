/*
 * Holds the lighting, sky and fog settings in one process-wide Values object that the static
 * accessors read and write. Getters return copies, so a change takes effect only through a setter.
 * The object is built on first use, and the initialisers in Values are the defaults that reset()
 * restores.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

namespace {

struct Values {
  Color ambient{0.42f, 0.45f, 0.52f, 1.0f};
  Color skyTop{0.25f, 0.52f, 0.88f, 1.0f};
  Color skyHorizon{0.72f, 0.85f, 0.96f, 1.0f};
  Color skyGround{0.45f, 0.50f, 0.52f, 1.0f};
  // Same colour as the default horizon but stored separately: setSkyColors() leaves the fog as it
  // was.
  Color fog{0.72f, 0.85f, 0.96f, 1.0f};
  float fogDensity = 0.0f;
};

Values& values() {
  static Values v;
  return v;
}

}  // namespace

Color RenderSettings::ambientLight() {
  return values().ambient;
}
void RenderSettings::setAmbientLight(Color color) {
  values().ambient = color;
}
Color RenderSettings::skyTopColor() {
  return values().skyTop;
}
Color RenderSettings::skyHorizonColor() {
  return values().skyHorizon;
}
Color RenderSettings::skyGroundColor() {
  return values().skyGround;
}

void RenderSettings::setSkyColors(Color top, Color horizon, Color ground) {
  values().skyTop = top;
  values().skyHorizon = horizon;
  values().skyGround = ground;
}

Color RenderSettings::fogColor() {
  return values().fog;
}
float RenderSettings::fogDensity() {
  return values().fogDensity;
}

void RenderSettings::setFog(Color color, float density) {
  values().fog = color;
  // A negative density, say -0.5, becomes 0; otherwise 1 - exp(-density * distance) would fall
  // below zero.
  values().fogDensity = density < 0.0f ? 0.0f : density;
}

void RenderSettings::reset() {
  values() = Values{};
}

}  // namespace engine
