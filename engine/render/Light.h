#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

// The sun: a directional light shining along its object's forward. Only the first enabled light is
// used; the rest of the lighting is RenderSettings' ambient.
class Light : public Behaviour {
 public:
  // The light the renderer uses: the first enabled light on an active object; null when there is none.
  static Light* main();

  // The light's colour, and the factor it is scaled by.
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  float intensity() const { return intensity_; }
  void setIntensity(float intensity) { intensity_ = intensity; }
  // The way the light travels, in world space.
  Vector3 direction() const;

  void onEnable() override;
  void onDisable() override;

 private:
  Color color_ = Color::white();
  float intensity_ = 1.0f;
};

}  // namespace engine
