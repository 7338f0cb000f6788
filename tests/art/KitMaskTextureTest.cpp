#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "art/textures/KitMaskTexture.h"

namespace {

using art::KitMaskTexture;

// Shirts with the same stripes share one mask while any keeps it; other stripes get their own, and a
// mask nobody keeps any longer is made afresh, painted like the first.
TEST(KitMaskTextureTest, ShirtsWithTheSameStripesShareOneMaskWhileItIsKept) {
  auto striped = KitMaskTexture::make(3);
  EXPECT_EQ(KitMaskTexture::make(3), striped);
  auto plain = KitMaskTexture::make(0);
  EXPECT_NE(plain, striped);
  EXPECT_NE(plain->bytes(), striped->bytes());

  const std::vector<std::uint8_t> pixels = striped->bytes();
  const std::uint64_t id = striped->id();
  striped.reset();
  auto again = KitMaskTexture::make(3);
  EXPECT_NE(again->id(), id);
  EXPECT_EQ(again->bytes(), pixels);
}

}  // namespace
