/*
 * Supplies the sheets, clip names, timings, offsets and sprites that the cricket scene is built
 * from. Figures and gear are passed on from art::CricketSprites and art::CricketGear, while the
 * ball, grass, pitch and rope are painted here. Each painted sprite is made on the first call and
 * kept in a function-local static, so later calls share it and a change to it shows wherever it is
 * used. Its pixelsPerUnit ties card size to world size, so the two must change together.
 */
#include "scenes/cricket/CricketCast.h"

#include <cmath>

#include "art/cricket/CardPainter.h"
#include "art/cricket/CricketGear.h"
#include "art/cricket/CricketSprites.h"
#include "engine/core/GameObject.h"

namespace scenes::cricketmatch {

namespace {

using engine::Color;
using engine::Vector2;

// Each call adds another object and fills another sheet, so a caller with several figures of one
// kind keeps the reference and shares it, as buildField does for the striker and his partner.
lib::SpriteSheet& sheetOf(engine::World& world, const char* name, const art::CricketSheet& drawn) {
  auto& sheet = world.createObject(name).addComponent<lib::SpriteSheet>();
  drawn.applyTo(sheet);
  return sheet;
}

}  // namespace

lib::SpriteSheet& CricketCast::batter(engine::World& world) {
  return sheetOf(world, "Batter sheet", art::CricketSprites::batter());
}

lib::SpriteSheet& CricketCast::bowler(engine::World& world) {
  return sheetOf(world, "Bowler sheet", art::CricketSprites::bowler());
}

lib::SpriteSheet& CricketCast::fielder(engine::World& world) {
  return sheetOf(world, "Fielder sheet", art::CricketSprites::fielder());
}

lib::SpriteSheet& CricketCast::keeper(engine::World& world) {
  return sheetOf(world, "Keeper sheet", art::CricketSprites::keeper());
}

lib::SpriteSheet& CricketCast::umpire(engine::World& world) {
  return sheetOf(world, "Umpire sheet", art::CricketSprites::umpire());
}

const char* CricketCast::catchAnimation() {
  return art::CricketSprites::kCatch;
}

float CricketCast::swingLead() {
  return art::CricketSprites::swingLeadSeconds();
}

const char* CricketCast::runUpAnimation() {
  return art::CricketSprites::kRunUp;
}

float CricketCast::runSpeed() {
  return art::CricketSprites::runSpeed();
}

float CricketCast::deliveryRunSeconds() {
  return art::CricketSprites::runUpSeconds();
}

// Measured on the right swing and unscaled: buildField multiplies it by the figures' scale before
// subtracting it from the bat point to find where the batter's feet go.
engine::Vector2 CricketCast::batContact() {
  return art::CricketSprites::batContactOffset(art::CricketSprites::kSwingRight);
}

engine::Vector2 CricketCast::release() {
  return art::CricketSprites::releaseOffset();
}

// Figures of one side must be given the same returned pointer if a single recolouring is to reach
// them all.
std::shared_ptr<engine::Material> CricketCast::battingMaterial() {
  return art::CricketSprites::battingMaterial();
}

std::shared_ptr<engine::Material> CricketCast::fieldingMaterial() {
  return art::CricketSprites::fieldingMaterial();
}

std::shared_ptr<engine::Sprite> CricketCast::stumps(bool broken) {
  return broken ? art::CricketGear::stumpsBroken() : art::CricketGear::stumpsStanding();
}

std::shared_ptr<engine::Sprite> CricketCast::ball() {
  static const auto made = [] {
    art::CardPainter p(32, 32, "cricket-ball");
    // A radius of 14 on a 32-pixel card leaves a 2-pixel margin, so the ball shows about 0.39
    // units across (28 / 32 * 0.45).
    p.ball({16, 16}, 14);
    auto sprite = p.sprite();
    // Larger than life, as the figures are, so the eye can follow it.
    sprite->pixelsPerUnit = 32.0f / 0.45f;
    return sprite;
  }();
  return made;
}

std::shared_ptr<engine::Sprite> CricketCast::grass() {
  static const auto made = [] {
    constexpr int kSize = 256;
    art::CardPainter p(kSize, kSize, "cricket-grass");
    const Color light = Color::fromBytes(98, 168, 72);
    const Color dark = Color::fromBytes(82, 150, 62);
    constexpr int kBands = 16;
    for (int band = 0; band < kBands; ++band) {
      // One band's end and the next one's start come from the same expression, so no gap can open
      // between them. Each is 256 / 16 = 16 pixels, or 12.5 m before the object's own scale.
      p.box(0, float(band * kSize / kBands), float(kSize), float((band + 1) * kSize / kBands),
            band % 2 == 0 ? light : dark);
    }
    auto sprite = p.sprite();
    // The whole ground, 200 m across.
    sprite->pixelsPerUnit = float(kSize) / 200.0f;
    return sprite;
  }();
  return made;
}

std::shared_ptr<engine::Sprite> CricketCast::pitchStrip() {
  static const auto made = [] {
    // 24 m by 3 m at 16 pixels a metre, along the texture's width.
    art::CardPainter p(384, 48, "cricket-pitch");
    p.box(0, 0, 384, 48, Color::fromBytes(214, 196, 142));
    p.box(6, 4, 378, 44, Color::fromBytes(226, 210, 160));
    const Color chalk(1, 1, 1, 0.95f);
    // The crease lines are 304 pixels apart, 19 m at 16 pixels a metre, each 9.5 m from the
    // strip's middle; moving one shifts it against the figures' places in the field.
    for (const float crease : {40.0f, 344.0f}) {
      p.box(crease - 1, 0, crease + 1, 48, chalk);
      p.box(crease - 21, 3, crease + 1, 4.5f, chalk);
      p.box(crease - 21, 43.5f, crease + 1, 45, chalk);
    }
    auto sprite = p.sprite();
    sprite->pixelsPerUnit = 16.0f;
    return sprite;
  }();
  return made;
}

std::shared_ptr<engine::Sprite> CricketCast::rope() {
  static const auto made = [] {
    constexpr int kSize = 512;
    art::CardPainter p(kSize, kSize, "cricket-rope");
    constexpr int kSegments = 180;
    // The 4-pixel inset keeps the stroke's outer half on the card.
    const float radius = kSize * 0.5f - 4.0f;
    // Each chord turns 2 degrees and starts where the last ended; the final one ends at a full
    // turn, closing the ring.
    for (int i = 0; i < kSegments; ++i) {
      const float a = float(i) / kSegments * 2.0f * 3.14159265f;
      const float b = float(i + 1) / kSegments * 2.0f * 3.14159265f;
      p.stroke({kSize * 0.5f + radius * std::cos(a), kSize * 0.5f + radius * std::sin(a)},
               {kSize * 0.5f + radius * std::cos(b), kSize * 0.5f + radius * std::sin(b)}, 3.0f,
               Color(1, 1, 1, 0.9f));
    }
    auto sprite = p.sprite();
    // The rope's ring, 124 m across: 62 m from the bat all round.
    sprite->pixelsPerUnit = float(kSize) / 124.0f;
    return sprite;
  }();
  return made;
}

std::shared_ptr<engine::Sprite> CricketCast::jerseyIcon() {
  return art::CricketGear::shirt();
}

}  // namespace scenes::cricketmatch
