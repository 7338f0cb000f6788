/*
 * Checks the card pictures of the tournament set-up and lays them out on one contact sheet. Six
 * groups of three cards are built, and every card is tested for size, an opaque centre, a clear
 * corner and a visible difference from its neighbour. The same loop copies each card to the sheet,
 * which is written to disk at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "art/cricket/CricketPictures.h"
#include "engine/render/PngFile.h"

namespace {

using art::CricketPictures;
using Pictures = std::vector<std::shared_ptr<engine::Sprite>>;

// The share of pixels two pictures of one size differ in.
double differingShare(const engine::Texture& a, const engine::Texture& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const engine::Color p = a.pixel(x, y);
      const engine::Color q = b.pixel(x, y);
      // Sums the red, green and blue gaps and leaves alpha out; a pixel counts once the sum passes
      // 0.1, so faint rounding noise is ignored.
      differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f ? 1 : 0;
    }
  }
  return double(differing) / double(a.width() * a.height());
}

// Every carousel of the set-up screens gets cards of one size that are opaque inside their rounded
// corners and tell each other apart; the sheet is written out to be looked at.
TEST(SetUpPicturesTest, EveryCarouselHasDistinctOpaqueCards) {
  const std::vector<Pictures> carousels = {CricketPictures::difficulties(), CricketPictures::overs({2, 4, 6}),
                                           CricketPictures::worldCup(0),    CricketPictures::worldCup(1),
                                           CricketPictures::league(0),      CricketPictures::league(1)};
  auto sheet = engine::Texture::create(CricketPictures::kWidth * 3, CricketPictures::kHeight * 6,
                                       engine::Color::white());
  for (std::size_t c = 0; c < carousels.size(); ++c) {
    // Stops the test on a short carousel, since the loop below indexes cards 0 to 2.
    ASSERT_EQ(carousels[c].size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      const engine::Texture& card = *carousels[c][i]->texture;
      ASSERT_EQ(card.width(), CricketPictures::kWidth);
      ASSERT_EQ(card.height(), CricketPictures::kHeight);
      EXPECT_EQ(card.pixel(card.width() / 2, card.height() / 2).a, 1.0f) << "carousel " << c << " card " << i;
      EXPECT_LT(card.pixel(0, 0).a, 0.05f) << "rounded corner";
      // The index wraps, so card 0 is compared with 2, 1 with 0 and 2 with 1, which covers all
      // three pairs.
      const engine::Texture& previous = *carousels[c][(i + 2) % 3]->texture;
      EXPECT_GT(differingShare(card, previous), 0.01) << "carousel " << c << " card " << i;
      for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < card.width(); ++x) {
          // Carousel 0 goes to the row that starts at y = 5 card heights and carousel 5 to the row
          // at y = 0.
          sheet->setPixel(int(i) * CricketPictures::kWidth + x,
                          int(carousels.size() - 1 - c) * CricketPictures::kHeight + y, card.pixel(x, y));
        }
      }
    }
  }
  std::filesystem::create_directories("screenshots");
  EXPECT_TRUE(engine::png::write("screenshots/set-up-pictures.png", *sheet));
}

}  // namespace
