#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

// The 500 lit meshes both frame benchmarks draw, and the view they are seen from, in one place so the
// engine's frame and the bare GL frame draw exactly the same thing.
namespace bench {

constexpr int kExtraMeshes = 500;
constexpr int kExtraColumns = 25;
constexpr float kExtraSpacing = 1.0f;
constexpr float kExtraScale = 0.7f;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The Showcase camera.
constexpr engine::Vector3 kCameraPosition{0.0f, 3.2f, -10.0f};
constexpr engine::Vector3 kCameraTarget{0.0f, 1.3f, 0.0f};
constexpr float kFieldOfView = 50.0f;
constexpr float kNear = 0.3f;
constexpr float kFar = 1000.0f;

// A grid of spheres on the field behind the Showcase's objects.
inline engine::Vector3 extraMeshPosition(int index) {
  const int column = index % kExtraColumns;
  const int row = index / kExtraColumns;
  return {(float(column) - float(kExtraColumns - 1) * 0.5f) * kExtraSpacing, kExtraScale * 0.5f,
          6.0f + float(row) * kExtraSpacing};
}

// Five colours in turn.
inline engine::Color extraMeshColor(int index) {
  constexpr engine::Color kColors[5] = {{0.90f, 0.30f, 0.22f},
                                        {0.25f, 0.55f, 0.92f},
                                        {0.98f, 0.78f, 0.25f},
                                        {0.62f, 0.40f, 0.85f},
                                        {0.30f, 0.80f, 0.55f}};
  return kColors[index % 5];
}

}  // namespace bench
