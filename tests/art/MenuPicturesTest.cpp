/*
 * Checks that menu pictures are handed out unpainted, are painted by the first pixel read, and
 * stay the same object on later calls. The order inside the loop matters, since counting pixels is
 * itself what triggers the painting.
 */
#include "art/menu/MenuPictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Picture = std::function<std::shared_ptr<engine::Sprite>()>;

// Counts the pixels that are all but fully opaque. Reading them makes an unpainted texture paint
// itself.
int opaquePixels(const engine::Texture& texture) {
  int count = 0;
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; x < texture.width(); ++x) count += texture.pixel(x, y).a > 0.99f ? 1 : 0;
  }
  return count;
}

// The menu's pictures are recipes: a run that never shows the menu (a headless one) paints none of
// them, and the first look at one paints it whole, once.
TEST(MenuPicturesTest, EachPictureIsPaintedOnlyWhenFirstLookedAt) {
  const std::vector<std::pair<std::string, Picture>> pictures = {
      {"friendly match", art::MenuPictures::friendlyMatch},
      {"competition", art::MenuPictures::competition},
      {"penalty", art::MenuPictures::penalty},
      {"training", art::MenuPictures::training},
      {"cricket", art::MenuPictures::cricket},
      {"backdrop", art::MenuPictures::backdrop},
      {"coin", art::MenuPictures::coin},
      {"padlock", art::MenuPictures::padlock},
      {"feature 0", [] { return art::MenuPictures::feature(0); }},
      {"feature 3", [] { return art::MenuPictures::feature(3); }},
  };
  for (const auto& [name, picture] : pictures) {
    const std::shared_ptr<engine::Sprite> sprite = picture();
    ASSERT_TRUE(sprite && sprite->texture) << name;
    const engine::Texture& texture = *sprite->texture;
    // Has to come before any pixel is read, or the texture would already be painted.
    EXPECT_FALSE(texture.painted()) << name;
    EXPECT_GT(texture.width(), 0) << name;
    // More than a twentieth must be opaque: over 1000 pixels for a picture of 200 by 100.
    EXPECT_GT(opaquePixels(texture), texture.width() * texture.height() / 20) << name;
    EXPECT_TRUE(texture.painted()) << name;
    EXPECT_EQ(picture(), sprite) << name << ": one picture a process";
  }
}

}  // namespace
