/*
 * Paints the picture cards in three steps: card() lays down background and frame, the caller adds
 * an emblem, and titled() writes the title and hands out the sprite. Later steps paint over
 * earlier ones, so the order matters. The public functions differ only in which titles, colours
 * and emblems they feed through these steps. Nothing is kept between calls: each call paints new
 * cards, so a screen that shows them repeatedly should hold on to the result.
 */
#include "art/cricket/CricketPictures.h"

#include <cstdint>
#include <string>

#include "art/cricket/CardPainter.h"

namespace art {

namespace {

using engine::Color;
using engine::Vector2;
using Pictures = std::vector<std::shared_ptr<engine::Sprite>>;

constexpr float kCorner = 22.0f;
constexpr float kFrame = 5.0f;
constexpr int kTitleScale = 5;
constexpr float kTitleY = 22.0f;
const Color kCream = Color::fromBytes(255, 248, 230);
const Color kGold = Color::fromBytes(242, 190, 60);

// The two ends of the card's background. The order of the fields matters, as themes are filled in
// by position.
struct Theme {
  Color bottom;
  Color top;
};

// A card with its background and frame, ready for an emblem and a title.
CardPainter card(const std::string& name, Theme theme) {
  CardPainter painter(CricketPictures::kWidth, CricketPictures::kHeight, name);
  painter.roundedCard(theme.bottom, theme.top, kCorner);
  // A pitch strip across the lower part, as on a ground seen from the stands.
  painter.box(0, 64, float(painter.width()), 70, Color(1, 1, 1, 0.12f));
  // Painted after the strip, so the frame covers the strip's ends at the card's sides.
  painter.frame(Color(1, 1, 1, 0.85f), kCorner, kFrame);
  return painter;
}

// Comes last for a card, so that the title lies on top of everything else.
std::shared_ptr<engine::Sprite> titled(CardPainter& painter, const std::string& title) {
  painter.words(title, painter.width() * 0.5f, kTitleY, kTitleScale, kCream);
  return painter.sprite();
}

// Three stumps with their bails.
void stumps(CardPainter& painter, Vector2 base, float height) {
  // All measures scale with the height: at 90 the stumps are 16.2 pixels apart and 6.3 thick, with
  // the bails centred at 92.7.
  for (const float dx : {-0.18f, 0.0f, 0.18f}) {
    painter.stroke(base + Vector2{dx * height, 0}, base + Vector2{dx * height, height}, height * 0.07f,
                   kCream);
  }
  // A single stroke stands for both bails, reaching slightly past the centres of the outer stumps.
  painter.stroke(base + Vector2{-0.2f * height, height * 1.03f},
                 base + Vector2{0.2f * height, height * 1.03f}, height * 0.05f, kGold);
}

// What stands above a competition card's title.
enum class Emblem { Cup, Ball, Stumps };

std::shared_ptr<engine::Sprite> competition(const std::string& title, Theme theme, Emblem emblem) {
  CardPainter painter = card("Competition " + title, theme);
  const float middle = painter.width() * 0.5f;
  // There is no default case, so a new emblem without a case here would give a card with only its
  // title.
  switch (emblem) {
    case Emblem::Cup:
      painter.trophy({middle, 76}, 100, kGold);
      break;
    case Emblem::Ball:
      painter.ball({middle, 122}, 40);
      break;
    case Emblem::Stumps:
      stumps(painter, {middle, 80}, 90);
      break;
  }
  return titled(painter, title);
}

// Fractions are cut off by the conversion to bytes: (30, 70, 150) gives a bottom colour of (12,
// 28, 60).
Theme theme(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  // The top of a card is its colour, the bottom the same a good deal darker.
  return {Color::fromBytes(std::uint8_t(r * 0.4f), std::uint8_t(g * 0.4f), std::uint8_t(b * 0.4f)),
          Color::fromBytes(r, g, b)};
}

}  // namespace

Pictures CricketPictures::difficulties() {
  struct Level {
    const char* title;
    Theme theme;
  };
  const Level levels[] = {
      {"EASY", {Color::fromBytes(24, 110, 60), Color::fromBytes(70, 180, 100)}},
      {"MEDIUM", {Color::fromBytes(170, 95, 10), Color::fromBytes(240, 170, 40)}},
      {"HARD", {Color::fromBytes(120, 14, 24), Color::fromBytes(215, 50, 50)}},
  };
  Pictures pictures;
  // The count has to match the number of rows in the table above.
  for (int i = 0; i < 3; ++i) {
    CardPainter painter = card(std::string("Difficulty ") + levels[i].title, levels[i].theme);
    // One ball per step of difficulty, in a row.
    const int balls = i + 1;
    for (int b = 0; b < balls; ++b) {
      // Centres the row whatever its length: three balls land at x 82, 160 and 238, and with
      // radius 30 they are 18 pixels apart.
      const float x = painter.width() * 0.5f + (float(b) - float(balls - 1) * 0.5f) * 78.0f;
      painter.ball({x, 124}, 30);
    }
    pictures.push_back(titled(painter, levels[i].title));
  }
  return pictures;
}

// Returns the cards in the order of the counts, one for each entry, repeats included; an empty
// list gives no cards.
Pictures CricketPictures::overs(const std::vector<int>& counts) {
  // Hides the theme() function inside this method, since both colours are spelled out here.
  const Theme theme{Color::fromBytes(16, 48, 110), Color::fromBytes(40, 110, 200)};
  Pictures pictures;
  for (const int count : counts) {
    const std::string number = std::to_string(count);
    CardPainter painter = card(number + " overs", theme);
    stumps(painter, {painter.width() * 0.26f, 82}, 90);
    painter.words(number, painter.width() * 0.64f, 88, 12, kGold);
    // Only a count of exactly 1 takes the singular; 0 gives "0 OVERS".
    pictures.push_back(titled(painter, count == 1 ? "1 OVER" : number + " OVERS"));
  }
  return pictures;
}

// Any number other than 0 gives the second set, so an unknown carousel still returns three cards.
Pictures CricketPictures::worldCup(int carousel) {
  if (carousel == 0) {
    return {competition("WORLD CUP", theme(30, 70, 150), Emblem::Cup),
            competition("SUPER SIX", theme(150, 30, 60), Emblem::Stumps),
            competition("THE FINAL", theme(20, 110, 70), Emblem::Cup)};
  }
  return {competition("POOL A", theme(20, 140, 140), Emblem::Ball),
          competition("POOL B", theme(40, 90, 190), Emblem::Ball),
          competition("KNOCKOUTS", theme(210, 100, 20), Emblem::Stumps)};
}

// Chooses in the same way as worldCup(): 0 for the first set, anything else for the second.
Pictures CricketPictures::league(int carousel) {
  if (carousel == 0) {
    return {competition("CITY LEAGUE", theme(120, 50, 170), Emblem::Cup),
            competition("LEAGUE CUP", theme(180, 40, 130), Emblem::Cup),
            competition("ALL STARS", theme(60, 60, 170), Emblem::Ball)};
  }
  return {competition("QUALIFIER", theme(40, 150, 80), Emblem::Ball),
          competition("ELIMINATOR", theme(190, 40, 40), Emblem::Stumps),
          competition("PLAY OFFS", theme(20, 130, 110), Emblem::Cup)};
}

}  // namespace art
