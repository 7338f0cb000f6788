#pragma once

#include "engine/core/Color.h"

namespace engine {

// Lighting and sky shared by every camera of a run; scenes set them as they are built.
class RenderSettings {
 public:
  // The light every lit surface gets from all around, added to the directional light.
  static Color ambientLight();
  static void setAmbientLight(Color color);
  // The sky drawn by cameras that clear to the sky: straight up, at the horizon, and below it.
  static Color skyTopColor();
  static Color skyHorizonColor();
  static Color skyGroundColor();
  static void setSkyColors(Color top, Color horizon, Color ground);
  // Distance fog: lit, unlit and sprite surfaces fade towards the fog colour as
  // 1 - exp(-density * distance); a density of 0 turns it off.
  static Color fogColor();
  static float fogDensity();
  static void setFog(Color color, float density);
  // Puts every setting back to its default.
  static void reset();
};

}  // namespace engine
