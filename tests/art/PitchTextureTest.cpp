#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "art/football/PitchDimensions.h"
#include "art/football/PitchTexture.h"
#include "engine/core/Color32.h"

namespace {

using art::PitchTexture;
using D = art::PitchDimensions;

// The painter works row by row with shared lattice values and line boxes; the point-wise formulas are
// what each pixel must show. Pixels on a coarse grid, and over the markings where the boxes meet.
TEST(PitchTextureTest, EveryPixelIsTheGrassAndLineOfItsCentre) {
  const auto texture = PitchTexture::make();
  const float pixel = 1.0f / static_cast<float>(PitchTexture::kPixelsPerUnit);
  const float halfWidth = PitchTexture::grassHalfWidth();
  const float halfLength = PitchTexture::grassHalfLength();
  auto column = [&](float x) { return static_cast<int>((x + halfWidth) / pixel); };
  auto row = [&](float z) { return static_cast<int>((z + halfLength) / pixel); };

  struct Probe {
    int i0, j0, i1, j1, step;
  };
  const Probe probes[] = {
      {0, 0, texture->width() - 1, texture->height() - 1, 37},
      // The centre circle, its spot and the halfway line through them.
      {column(-D::kCentreCircleRadius - 0.3f), row(-0.3f), column(D::kCentreCircleRadius + 0.3f), row(0.3f),
       1},
      // A corner arc where the touch line meets the goal line.
      {column(D::kHalfWidth - 1.4f), row(D::kHalfLength - 1.4f), texture->width() - 1, texture->height() - 1,
       1},
      // The penalty arc leaving the area's front line.
      {column(-2.0f), row(-D::kHalfLength + D::kPenaltyAreaDepth - 0.3f), column(2.0f),
       row(-D::kHalfLength + D::kPenaltyAreaDepth + 0.5f), 1},
  };
  int compared = 0;
  int lined = 0;
  for (const Probe& probe : probes) {
    for (int j = probe.j0; j <= probe.j1; j += probe.step) {
      for (int i = probe.i0; i <= probe.i1; i += probe.step) {
        const float x = -halfWidth + (static_cast<float>(i) + 0.5f) * pixel;
        const float z = -halfLength + (static_cast<float>(j) + 0.5f) * pixel;
        const float line = PitchTexture::lineCoverage(x, z, pixel);
        const engine::Color expected =
            engine::Color::lerp(PitchTexture::grassAt(x, z), {0.95f, 0.97f, 0.93f}, line);
        const engine::Color32 want = engine::Color32::fromColor(expected);
        const engine::Color32 got = engine::Color32::fromColor(texture->pixel(i, j));
        ASSERT_LE(std::abs(int(want.r) - int(got.r)), 1) << "pixel " << i << ", " << j;
        ASSERT_LE(std::abs(int(want.g) - int(got.g)), 1) << "pixel " << i << ", " << j;
        ASSERT_LE(std::abs(int(want.b) - int(got.b)), 1) << "pixel " << i << ", " << j;
        ASSERT_EQ(got.a, 255);
        ++compared;
        lined += line > 0.5f;
      }
    }
  }
  // The probes did reach the markings, not only the grass between them.
  EXPECT_GT(lined, 200);
  EXPECT_GT(compared, 5000);
}

}  // namespace
