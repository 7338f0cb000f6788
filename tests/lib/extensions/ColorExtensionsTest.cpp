/*
 * Checks colour arithmetic on floating-point and 8-bit colours, on whole textures and on UI
 * images. Hue, saturation and lightness all run from 0 to 1, and results that went through
 * conversion are compared within a small tolerance. How alpha is treated differs: inverting and
 * desaturating keep it, while the HSL conversions and the contrast colour come back opaque.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "lib/extensions/ColorExtensions.h"

namespace {

using engine::Color;

void expectNear(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(ColorExtensionsTest, DesaturatedMovesHalfwayToWhitePerStep) {
  const std::vector<std::tuple<Color, int, Color>> cases{
      {{0, 0, 0, 1}, 2, {0.75f, 0.75f, 0.75f, 1}},
      {{1, 0, 0.5f, 0.3f}, 1, {1, 0.5f, 0.75f, 0.3f}},
      {{0.2f, 0.4f, 0.6f, 1}, 0, {0.2f, 0.4f, 0.6f, 1}},
      {{0.2f, 0.4f, 0.6f, 1}, -3, {0.2f, 0.4f, 0.6f, 1}},
  };
  for (const auto& [c, power, expected] : cases) expectNear(lib::Desaturated(c, power), expected);
}

TEST(ColorExtensionsTest, HslRoundTripsAndContrast) {
  // Starting at -1 shows that black really has all three written as 0.
  float h = -1, s = -1, l = -1;
  lib::GetHSL({0, 0, 0, 1}, h, s, l);
  EXPECT_EQ(h, 0.0f);
  EXPECT_EQ(s, 0.0f);
  EXPECT_EQ(l, 0.0f);
  lib::GetHSL({1, 0, 0, 1}, h, s, l);
  EXPECT_FLOAT_EQ(h, 0.0f);
  EXPECT_FLOAT_EQ(s, 1.0f);
  EXPECT_FLOAT_EQ(l, 0.5f);
  lib::GetHSL({0, 0, 1, 1}, h, s, l);
  // Blue lies at 240 of 360 degrees.
  EXPECT_FLOAT_EQ(h, 2.0f / 3.0f);

  for (const Color c : {Color{0.2f, 0.7f, 0.4f, 0.5f}, Color{0.9f, 0.1f, 0.6f}, Color{0.3f, 0.3f, 0.3f}}) {
    lib::GetHSL(c, h, s, l);
    // HSL carries no alpha, so the round trip is compared with the opaque colour.
    expectNear(lib::ColorFromHSL(h, s, l), c.withAlpha(1.0f));
  }
  // Red at lightness 0.5 turns cyan at lightness 0 (0.5 + 0.5 wraps to 0): black, opaque.
  expectNear(lib::HighContrast({1, 0, 0, 0.2f}), {0, 0, 0, 1});
  // The input has hue 0 and lightness 0.3; adding half a turn and 0.5 gives hue 0.5 and lightness
  // 0.8. With the saturation of 1/3 kept, the channels are 0.733 and 0.867, which are 187 and 221
  // in bytes.
  lib::GetHSL(lib::HighContrast({0.4f, 0.2f, 0.2f}), h, s, l);
  EXPECT_NEAR(h, 0.5f, 1e-5f);
  EXPECT_NEAR(l, 0.8f, 1e-5f);
  // The 8-bit form: (102, 51, 51) is (0.4, 0.2, 0.2); alpha becomes 255.
  EXPECT_EQ(lib::HighContrast(engine::Color32{102, 51, 51, 10}), (engine::Color32{187, 221, 221, 255}));
}

TEST(ColorExtensionsTest, ArraysInversesAndNearness) {
  EXPECT_EQ(lib::AsFloatArray({0.1f, 0.2f, 0.3f, 0.4f}), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_EQ(lib::AsColor({0.1f, 0.2f, 0.3f}), (Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(lib::AsColor({0.1f, 0.2f, 0.3f, 0.4f}), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_THROW(lib::AsColor({0.1f, 0.2f}), std::invalid_argument);
  expectNear(lib::Inverse(Color{0.25f, 1, 0, 0.5f}), {0.75f, 0, 1, 0.5f});
  // A difference of 0.009 in a channel passes and 0.02 does not, with alpha compared like the
  // others.
  EXPECT_TRUE(lib::Approximately({0.5f, 0.5f, 0.5f, 1}, {0.509f, 0.491f, 0.5f, 1}));
  EXPECT_FALSE(lib::Approximately({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0.98f}));
  EXPECT_EQ(lib::WithA(Color::red(), 0.5f), (Color{1, 0, 0, 0.5f}));
}

TEST(ColorExtensionsTest, InverseTextureIsANewTextureAndLeavesTheSource) {
  engine::Texture source(2, 1, Color::fromBytes(10, 20, 30, 40));
  source.setPixel(1, 0, Color::fromBytes(255, 0, 128, 255));
  source.setFilter(engine::Texture::Filter::Point);
  const auto inverse = lib::Inverse(source);
  EXPECT_NE(inverse->id(), source.id()) << "a texture of its own for the renderer";
  EXPECT_EQ(inverse->width(), 2);
  EXPECT_EQ(inverse->filter(), engine::Texture::Filter::Point);
  // Each colour byte becomes 255 minus itself, so 10, 20, 30 turn into 245, 235, 225 while alpha
  // stays 40.
  EXPECT_EQ(inverse->pixel(0, 0), Color::fromBytes(245, 235, 225, 40));
  EXPECT_EQ(inverse->pixel(1, 0), Color::fromBytes(0, 255, 127, 255));
  EXPECT_EQ(source.pixel(0, 0), Color::fromBytes(10, 20, 30, 40));
}

TEST(ColorExtensionsTest, SetSpriteNullableHidesAnImageWithoutSprite) {
  engine::Image image;
  // An image without a sprite would show as a plain rectangle, so its colour is made fully
  // transparent; setting a sprite turns it white again.
  lib::SetSpriteNullable(image, nullptr);
  EXPECT_EQ(image.color(), Color::clear());
  const auto sprite = engine::Sprite::create(engine::Texture::create(4, 4));
  lib::SetSpriteNullable(image, sprite);
  EXPECT_EQ(image.color(), Color::white());
  EXPECT_EQ(image.sprite(), sprite);
}

}  // namespace
