/*
 * Paints each piece of the ground once, on first request, and keeps it in a function-local static
 * that callers share. The outfield and the pitch hand Texture::deferred a function that fills them
 * pixel by pixel, while the rope, stands and sightscreen are drawn straight away with CardPainter.
 * Sprites go through placed() for their common pivot and scale. Pieces meant to tile get repeat
 * wrapping, and shapes that may cross a side edge are painted through wrapped(). The randomness
 * comes from hashed(), so the speckle and the crowd are the same on each run.
 */
#include "art/cricket/CricketGround.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/cricket/CardPainter.h"

namespace art {

namespace {

using engine::Color;
using engine::Texture;
using engine::Vector2;

constexpr Color kGrassLight = Color::fromBytes(96, 164, 70);
constexpr Color kGrassDark = Color::fromBytes(80, 146, 58);
constexpr int kOutfieldSize = 256;
// 256 / 32 gives 8 bands. The count has to be even, or two bands of the same shade would meet
// where the texture repeats.
constexpr int kMownBand = 32;

constexpr int kPitchLength = 640;
constexpr int kPitchWidth = 96;
constexpr Color kTurf = Color::fromBytes(214, 190, 132);
constexpr Color kWornTurf = Color::fromBytes(190, 160, 104);
constexpr Color kCrease = Color::fromBytes(250, 250, 246);
// From each end: the bowling crease through the stumps, the popping crease in front of it, and how far
// the return creases stand from the middle.
constexpr int kBowlingCrease = 30;
// Has to be larger than kBowlingCrease, since both are measured inwards from the end of the strip.
constexpr int kPoppingCrease = 65;
// The strip is 48 pixels from middle to edge, so these lines run 10 pixels inside it, clear of the
// 5-pixel fade.
constexpr int kReturnCrease = 38;

constexpr int kRopeLength = 256;
constexpr int kRopeHeight = 24;
constexpr Color kRope = Color::fromBytes(36, 64, 150);
constexpr Color kRopeLight = Color::fromBytes(92, 130, 220);

constexpr int kStandsWidth = 512;
constexpr int kStandsHeight = 192;
constexpr int kTiers = 6;
constexpr float kTierHeight = 22.0f;
constexpr float kFrontWall = 18.0f;
constexpr float kSeatSpacing = 12.0f;
constexpr Color kConcrete = Color::fromBytes(120, 124, 132);
constexpr Color kConcreteDark = Color::fromBytes(72, 76, 86);
constexpr Color kSeat = Color::fromBytes(40, 92, 168);
constexpr Color kRoof = Color::fromBytes(58, 62, 72);

constexpr int kScreenWidth = 160;
constexpr int kScreenHeight = 128;

// A repeatable pseudo-random number in [0, 1) for a pixel or an item: the same inputs, the same value.
float hashed(std::uint32_t a, std::uint32_t b) {
  // Unsigned arithmetic wraps on overflow, which the mixing relies on. The constant added to b
  // keeps the inputs (0, 0) from hashing to plain zero.
  std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  // Keeps 24 bits, which a float holds exactly, so the largest result is 16777215 / 16777216 and 1
  // is not reached.
  return float(h & 0xFFFFFFu) / float(0x1000000);
}

// Brightens or darkens without touching alpha. Only the upper end is clamped, so the factor must
// not be negative.
Color scaled(Color c, float s) {
  return {std::min(1.0f, c.r * s), std::min(1.0f, c.g * s), std::min(1.0f, c.b * s), c.a};
}

// The sprite covers the whole texture, with its pivot at the bottom middle, and takes over the
// texture's name.
std::shared_ptr<engine::Sprite> placed(std::shared_ptr<Texture> texture) {
  auto sprite = engine::Sprite::create(texture, {0, 0, float(texture->width()), float(texture->height())},
                                       {0.5f, 0.0f}, CricketGround::kPixelsPerUnit);
  sprite->name = texture->name();
  return sprite;
}

// Uses only the painter's texture and builds a new sprite around it, because the pivot and scale
// here are the ground's own.
std::shared_ptr<engine::Sprite> placed(const CardPainter& painter) {
  return placed(painter.sprite()->texture);
}

// Paints a shape at x and again one band's width either side, so that a band joins its own repeat.
template <typename Paint>
void wrapped(float width, Paint paint) {
  // A shape sticking out over the left edge loses that part; its copy one width to the right
  // supplies it at the right edge, and the other way round.
  for (const float shift : {-width, 0.0f, width}) paint(shift);
}

void crowd(CardPainter& p) {
  static constexpr Color kShirts[] = {Color::fromBytes(230, 60, 50),  Color::fromBytes(250, 200, 40),
                                      Color::fromBytes(40, 150, 80),  Color::fromBytes(245, 245, 240),
                                      Color::fromBytes(60, 110, 210), Color::fromBytes(240, 130, 30),
                                      Color::fromBytes(150, 70, 170), Color::fromBytes(30, 40, 60)};
  static constexpr Color kSkins[] = {Color::fromBytes(240, 200, 165), Color::fromBytes(200, 150, 110),
                                     Color::fromBytes(150, 100, 70), Color::fromBytes(100, 68, 48)};
  // 512 / 12 gives 42 whole seats; the 8 pixels left over stay empty at the right end of each row.
  const int perRow = int(float(kStandsWidth) / kSeatSpacing);
  // Goes from the top tier down. A standing spectator's head reaches 17 + 5 + 3.6 = 25.6 pixels
  // above his seatY, past the 22 of a tier, and the step above would cut it off if painted later.
  for (int tier = kTiers - 1; tier >= 0; --tier) {
    const float seatY = kFrontWall + kTierHeight * float(tier);
    // The step of the tier and its row of seats.
    p.box(0, seatY, kStandsWidth, seatY + kTierHeight, scaled(kConcrete, 0.9f + 0.03f * float(tier)));
    p.box(0, seatY + 2.0f, kStandsWidth, seatY + 9.0f, kSeat);
    for (int seat = 0; seat < perRow; ++seat) {
      // Unique for each seat as long as a row has at most 131 of them. The second argument of
      // hashed() then gives every choice about a spectator its own independent-looking value.
      const auto key = std::uint32_t(tier * 131 + seat);
      if (hashed(key, 1) < 0.12f) continue;  // an empty seat
      // The centre of the seat, shifted by up to 2 pixels either way so that the rows look less
      // regular.
      const float x = (float(seat) + 0.5f) * kSeatSpacing + (hashed(key, 2) - 0.5f) * 4.0f;
      const float rise = hashed(key, 3) < 0.15f ? 5.0f : 0.0f;  // on his feet
      // The factor and the remainder both have to match the number of shirt colours; the same goes
      // for the skins below.
      const Color shirt = kShirts[int(hashed(key, 4) * 8.0f) % 8];
      const Color skin = kSkins[int(hashed(key, 5) * 4.0f) % 4];
      wrapped(float(kStandsWidth), [&](float shift) {
        const float cx = x + shift;
        p.stroke({cx, seatY + 6.0f + rise}, {cx, seatY + 11.0f + rise}, 9.0f, shirt);
        p.disc({cx, seatY + 17.0f + rise}, 3.6f, skin);
        if (rise > 0.0f)
          p.stroke({cx - 3.0f, seatY + 14.0f + rise}, {cx - 5.0f, seatY + 22.0f + rise}, 2.4f, shirt);
      });
    }
  }
}

}  // namespace

std::shared_ptr<Texture> CricketGround::outfield() {
  static const std::shared_ptr<Texture> kGrass = [] {
    // The function captures nothing and uses only constants, so it does not depend on locals of
    // outfield() still being alive when it runs.
    auto texture = Texture::deferred(kOutfieldSize, kOutfieldSize, [](Texture& t) {
      for (int y = 0; y < kOutfieldSize; ++y) {
        const Color band = (y / kMownBand) % 2 == 0 ? kGrassLight : kGrassDark;
        for (int x = 0; x < kOutfieldSize; ++x) {
          // Varies the brightness between 0.94 and 1.06, a separate value for each pixel.
          const float speckle = 0.94f + 0.12f * hashed(std::uint32_t(x), std::uint32_t(y));
          t.setPixel(x, y, scaled(band, speckle));
        }
      }
    });
    texture->setName("Outfield");
    texture->setWrap(Texture::Wrap::Repeat);
    texture->setMipmaps(true);
    return texture;
  }();
  return kGrass;
}

std::shared_ptr<engine::Sprite> CricketGround::pitchStrip() {
  static const std::shared_ptr<engine::Sprite> kPitch = [] {
    auto texture = Texture::deferred(kPitchLength, kPitchWidth, [](Texture& t) {
      for (int y = 0; y < kPitchWidth; ++y) {
        // The edges blend into the grass over a few pixels.
        const float edge = std::min(y, kPitchWidth - 1 - y);
        // Row 0 is fully transparent, row 3 has alpha 0.6, and from row 5 inwards the turf is
        // solid. Alpha depends on y alone, so only the two long sides fade.
        const float alpha = std::clamp(edge / 5.0f, 0.0f, 1.0f);
        for (int x = 0; x < kPitchLength; ++x) {
          // Worn where the bowlers land and the batters stand, near each end.
          const float fromEnd = float(std::min(x, kPitchLength - 1 - x));
          // Wear peaks at 0.7 at 110 pixels from an end and falls to nothing at 20 and 200. At the
          // popping crease, 65 pixels in, it is (1 - 45 / 90) * 0.7 = 0.35.
          const float wear = std::clamp(1.0f - std::fabs(fromEnd - 110.0f) / 90.0f, 0.0f, 1.0f) * 0.7f;
          const Color turf = Color::lerp(kTurf, kWornTurf, wear);
          // The offset moves y out of the outfield's range of 0 to 255, so the pitch doesn't
          // repeat the grass's speckle.
          const float grain = 0.95f + 0.1f * hashed(std::uint32_t(x), std::uint32_t(y) + 977u);
          Color c = scaled(turf, grain);
          c.a = alpha;
          t.setPixel(x, y, c);
        }
      }
      // The markings go onto the same texture after the turf, since the pixel loop would overwrite
      // them.
      CardPainter lines(t);
      const float middle = kPitchWidth * 0.5f;
      for (const int end : {0, 1}) {
        // Turns a distance from the nearer end into an x: 30 gives 30 at the left end and 640 - 30
        // = 610 at the right, so one set of drawing calls marks both ends.
        const auto at = [&](int fromEnd) {
          return end == 0 ? float(fromEnd) : float(kPitchLength - fromEnd);
        };
        lines.stroke({at(kBowlingCrease), middle - kReturnCrease},
                     {at(kBowlingCrease), middle + kReturnCrease}, 3.0f, kCrease);
        lines.stroke({at(kPoppingCrease), 2.0f}, {at(kPoppingCrease), kPitchWidth - 2.0f}, 3.0f, kCrease);
        for (const float side : {-1.0f, 1.0f}) {
          // Runs from 18 to 73 pixels from the end, so it starts behind the bowling crease and
          // passes a little beyond the popping crease.
          lines.stroke({at(kBowlingCrease - 12), middle + side * kReturnCrease},
                       {at(kPoppingCrease + 8), middle + side * kReturnCrease}, 3.0f, kCrease);
        }
        for (const float stump : {-4.0f, 0.0f, 4.0f})
          lines.disc({at(kBowlingCrease), middle + stump}, 1.4f, scaled(kWornTurf, 0.55f));
      }
    });
    texture->setName("Pitch strip");
    texture->setWrap(Texture::Wrap::Clamp);
    texture->setMipmaps(true);
    return placed(texture);
  }();
  return kPitch;
}

std::shared_ptr<engine::Sprite> CricketGround::boundaryRope() {
  static const std::shared_ptr<engine::Sprite> kRopeSprite = [] {
    CardPainter p(kRopeLength, kRopeHeight, "Boundary rope");
    const float middle = kRopeHeight * 0.5f;
    // One pixel taller above and below than the box painted over it, leaving a dark edge.
    p.box(0, middle - 7.0f, kRopeLength, middle + 7.0f, scaled(kRope, 0.55f));
    p.box(0, middle - 6.0f, kRopeLength, middle + 6.0f, kRope);
    // The twist of the rope: light slants one after another, joining across the repeat.
    for (int i = 0; i < kRopeLength; i += 8) {
      wrapped(float(kRopeLength), [&](float shift) {
        p.stroke({float(i) + shift, middle - 4.0f}, {float(i) + 5.0f + shift, middle + 4.0f}, 2.2f,
                 kRopeLight);
      });
    }
    p.box(0, middle + 3.0f, kRopeLength, middle + 4.5f, Color(1, 1, 1, 0.25f));
    auto sprite = placed(p);
    sprite->texture->setWrap(Texture::Wrap::Repeat);
    return sprite;
  }();
  return kRopeSprite;
}

std::shared_ptr<engine::Sprite> CricketGround::stands() {
  static const std::shared_ptr<engine::Sprite> kStands = [] {
    CardPainter p(kStandsWidth, kStandsHeight, "Stands");
    p.box(0, 0, kStandsWidth, kStandsHeight, kConcreteDark);
    crowd(p);
    // The front wall with its rail, and the roof on its pillars.
    p.box(0, 0, kStandsWidth, kFrontWall, kConcrete);
    p.box(0, kFrontWall - 3.0f, kStandsWidth, kFrontWall, Color::fromBytes(230, 232, 236));
    // 18 + 6 * 22 + 8 = 158. The raised arm of a standing spectator in the top tier ends at about
    // 156, just below the roof.
    const float roof = kFrontWall + kTierHeight * kTiers + 8.0f;
    // Pillars start at 60, 188, 316 and 444; the next would be at 572 = 512 + 60, so their spacing
    // also holds across the repeat. Painted after the crowd, they stand in front of it.
    for (int pillar = 0; pillar < kStandsWidth; pillar += 128)
      p.box(float(pillar) + 60.0f, kFrontWall, float(pillar) + 64.0f, roof, kRoof);
    p.box(0, roof, kStandsWidth, kStandsHeight, kRoof);
    p.box(0, roof, kStandsWidth, roof + 4.0f, Color::fromBytes(210, 214, 222));
    auto sprite = placed(p);
    sprite->texture->setWrap(Texture::Wrap::Repeat);
    return sprite;
  }();
  return kStands;
}

std::shared_ptr<engine::Sprite> CricketGround::sightscreen() {
  static const std::shared_ptr<engine::Sprite> kScreen = [] {
    CardPainter p(kScreenWidth, kScreenHeight, "Sightscreen");
    // The legs come first and reach up to 40, so the screen, which starts at 30, covers their
    // tops.
    for (const float leg : {28.0f, float(kScreenWidth) - 28.0f})
      p.stroke({leg, 2.0f}, {leg, 40.0f}, 7.0f, Color::fromBytes(70, 72, 80));
    p.box(6, 30, kScreenWidth - 6, kScreenHeight - 2, Color::fromBytes(150, 154, 160));
    p.box(9, 33, kScreenWidth - 9, kScreenHeight - 5, Color::fromBytes(246, 247, 248));
    p.box(9, 33, kScreenWidth - 9, 40, Color::fromBytes(226, 228, 232));
    return placed(p);
  }();
  return kScreen;
}

}  // namespace art
