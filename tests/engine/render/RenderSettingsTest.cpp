/*
 * Checks that the static render settings go back to their defaults when a scene loads, so that one
 * scene's fog and ambient light don't leak into the next.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderSettings.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Color;
using engine::RenderSettings;

TEST(RenderSettingsTest, ASceneLoadStartsTheNextSceneFromTheDefaults) {
  testing_support::TestWorld test;
  test.world().scenes().add(0, "Foggy", [](engine::World&) {
    RenderSettings::setFog(Color::gray(), 0.05f);
    RenderSettings::setAmbientLight(Color::red());
  });
  test.world().scenes().add(1, "Plain", [](engine::World&) {});
  test.world().loadScene("Foggy");
  test.step();
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.05f);
  test.world().loadScene("Plain");
  test.step();
  // Plain's builder sets nothing, so the zero comes from the load itself.
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.0f);
  EXPECT_NE(RenderSettings::ambientLight(), Color::red());
}

}  // namespace
