/*
 * Checks textures that hold a painter function instead of pixels until the pixels are needed, and
 * what makes the painter run or be dropped.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace {

using engine::Color;
using engine::Texture;

TEST(TextureTest, ADeferredTextureIsPaintedOnceWhenItsPixelsAreFirstUsed) {
  int painted = 0;
  auto texture = Texture::deferred(4, 2, [&painted](Texture& t) {
    ++painted;
    EXPECT_EQ(t.pixel(3, 1), Color::clear()) << "a painter starts from clear pixels";
    t.setPixel(3, 1, Color::red());
  });
  // Size and sampling settings are known and set without painting.
  texture->setName("Later");
  texture->setWrap(Texture::Wrap::Clamp);
  texture->setMipmaps(true);
  EXPECT_EQ(texture->width(), 4);
  EXPECT_EQ(texture->height(), 2);
  EXPECT_FALSE(texture->painted());
  EXPECT_EQ(painted, 0);

  const std::uint64_t before = texture->version();
  // Asking for the bytes runs the painter: 4 x 2 pixels of 4 bytes make 32.
  EXPECT_EQ(texture->bytes().size(), 32u);
  EXPECT_TRUE(texture->painted());
  EXPECT_GT(texture->version(), before) << "painting counts as a change, so a stale upload is redone";
  EXPECT_EQ(texture->pixel(3, 1), Color::red());
  texture->setPixel(0, 0, Color::white());
  EXPECT_EQ(painted, 1);
}

TEST(TextureTest, ResizingADeferredTextureDropsItsRecipe) {
  int painted = 0;
  auto texture = Texture::deferred(4, 4, [&painted](Texture&) { ++painted; });
  texture->resize(2, 2, Color::white());
  // True although the painter never ran: painted() tells that no painter is waiting any more, and
  // the resize has filled the pixels itself.
  EXPECT_TRUE(texture->painted());
  EXPECT_EQ(texture->pixel(1, 1), Color::white());
  EXPECT_EQ(painted, 0);
}

}  // namespace
