#pragma once

#include <gtest/gtest.h>

#include "engine/core/Vector3.h"

namespace testing_support {

// Compares a vector a component at a time, so a failure names the axis that is off.
inline void expectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace testing_support
