#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace art {

// The grass of the stadium painted in code: mown stripes across the pitch, the white markings of the
// field of play and a strip of run-off around it. The texture covers the grass plane from
// -grassHalfWidth() to +grassHalfWidth() in x and -grassHalfLength() to +grassHalfLength() in z, with
// u along x and v along z.
class PitchTexture {
 public:
  // Texture pixels per scene unit: about three pixels across a line.
  static constexpr int kPixelsPerUnit = 20;

  // Half the size of the painted grass, lines and run-off together.
  static float grassHalfWidth();
  static float grassHalfLength();

  // The painted texture, with mipmaps (the pitch is always seen at a slant).
  static std::shared_ptr<engine::Texture> make();

  // How much of a line covers the point (x, z) of the grass, 0 (none) to 1 (all white).
  static float lineCoverage(float x, float z, float pixelSize);
  // The colour of the grass at (x, z) without the lines.
  static engine::Color grassAt(float x, float z);
};

}  // namespace art
