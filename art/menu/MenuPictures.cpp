/*
 * Paints the menu art at fixed pixel coordinates by layering PixelPainter shapes. Later shapes
 * cover earlier ones, so a recipe runs from background to foreground and reordering its calls
 * changes the picture. Most methods pass a captureless lambda to cached(), which keeps one shared
 * sprite and leaves the painting until the pixels are needed. feature() keeps its own array of
 * four deferred sprites, while pill() paints at once and returns a new sprite on each call.
 */
#include "art/menu/MenuPictures.h"

#include <array>
#include <cmath>

#include "art/menu/PixelPainter.h"
#include "engine/core/Mathf.h"

namespace art {

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;

constexpr int kW = MenuPictures::kPictureWidth;
constexpr int kH = MenuPictures::kPictureHeight;
constexpr Color kGrassDark{0.13f, 0.5f, 0.22f};
constexpr Color kGrassLight{0.18f, 0.6f, 0.27f};
constexpr Color kLine{0.96f, 0.98f, 0.96f, 0.95f};
constexpr Color kWhite{1, 1, 1};
constexpr Color kBlack{0.08f, 0.08f, 0.1f};
constexpr Color kGold{1.0f, 0.78f, 0.18f};
constexpr Color kGoldDark{0.78f, 0.52f, 0.08f};
constexpr Color kWood{0.93f, 0.82f, 0.6f};
constexpr Color kWoodDark{0.7f, 0.55f, 0.34f};
constexpr Color kRed{0.82f, 0.12f, 0.14f};
constexpr Color kShadow{0, 0, 0, 0.28f};

// One picture per process, painted the first time it is shown.
template <class Paint>
std::shared_ptr<engine::Sprite> cached(int width, int height, Paint paint) {
  // The static belongs to one instantiation, and since every lambda has its own type, each call
  // site gets its own picture. Passing the same callable type from two places would return the
  // first picture for both, and the arguments of later calls are ignored.
  static const std::shared_ptr<engine::Sprite> sprite = PixelPainter::deferredSprite(width, height, paint);
  return sprite;
}

void stripedGrass(PixelPainter& p, int stripes) {
  for (int i = 0; i < stripes; ++i) {
    const float w = float(p.width()) / stripes;
    // The extra pixel runs under the next stripe, so a fractional border leaves no see-through
    // seam: six stripes over 320 pixels are 53.33 wide.
    p.rect(Rect(i * w, 0, w + 1, float(p.height())), i % 2 ? kGrassLight : kGrassDark);
  }
}

void ball(PixelPainter& p, Vector2 c, float r) {
  // y grows upwards, so the negative offset drops the shadow to the lower right.
  p.disc(c + Vector2(r * 0.15f, -r * 0.2f), r, kShadow);
  p.disc(c, r, kWhite);
  p.disc(c, r * 0.36f, kBlack);
  for (int i = 0; i < 5; ++i) {
    const float a = engine::mathf::kPi * 2 * i / 5 + 0.3f;
    p.disc(c + Vector2(std::cos(a), std::sin(a)) * (r * 0.86f), r * 0.24f, kBlack);
  }
  // Drawn last so that the rim lies over the outer patches, which straddle it.
  p.ring(c, r, 1.5f, Color(0, 0, 0, 0.5f));
}

void cup(PixelPainter& p, Vector2 base, float size) {
  const float s = size;
  p.rect(Rect(base.x - s * 0.45f, base.y, s * 0.9f, s * 0.18f), kGoldDark, 4);
  p.rect(Rect(base.x - s * 0.12f, base.y + s * 0.18f, s * 0.24f, s * 0.35f), kGoldDark);
  // The disc reaches down to 0.45 of the size and overlaps the stem, which ends at 0.53. Its upper
  // half merges with the block above, so the whole cup stands 1.45 sizes tall.
  p.disc(base + Vector2(0, s * 0.95f), s * 0.5f, kGold);
  p.rect(Rect(base.x - s * 0.5f, base.y + s * 0.95f, s, s * 0.5f), kGold);
  p.ring(base + Vector2(-s * 0.55f, s * 1.05f), s * 0.22f, s * 0.08f, kGold);
  p.ring(base + Vector2(s * 0.55f, s * 1.05f), s * 0.22f, s * 0.08f, kGold);
  p.rect(Rect(base.x - s * 0.28f, base.y + s * 0.7f, s * 0.12f, s * 0.6f), Color(1, 1, 1, 0.35f), 3);
}

void star(PixelPainter& p, Vector2 c, float r, Color colour) {
  for (int i = 0; i < 5; ++i) {
    // The first tip points straight up and the others follow in steps of 72 degrees.
    const float a = engine::mathf::kPi / 2 + engine::mathf::kPi * 2 * i / 5;
    const float b = a + engine::mathf::kPi * 2 / 5 * 2;
    p.triangle(c, c + Vector2(std::cos(a), std::sin(a)) * r,
               c + Vector2(std::cos(b), std::sin(b)) * (r * 0.4f), colour);
    p.triangle(c, c + Vector2(std::cos(a), std::sin(a)) * r,
               c + Vector2(std::cos(a - engine::mathf::kPi * 0.4f), std::sin(a - engine::mathf::kPi * 0.4f)) *
                       (r * 0.4f),
               colour);
  }
}

void goal(PixelPainter& p, Rect frame, float post) {
  const Color net(1, 1, 1, 0.35f);
  // The strands at 0 and 12 are left out because the posts stand there. A frame of 220 by 110
  // gives meshes 18.33 pixels square.
  for (int i = 1; i < 12; ++i)
    p.line({frame.x + frame.width * i / 12, frame.y},
           {frame.x + frame.width * i / 12, frame.y + frame.height}, 1.5f, net);
  for (int i = 1; i < 6; ++i)
    p.line({frame.x, frame.y + frame.height * i / 6}, {frame.x + frame.width, frame.y + frame.height * i / 6},
           1.5f, net);
  // The woodwork lies outside the frame: Rect(50, 48, 220, 110) with a post of 8 covers x from 42
  // to 278 and reaches y 166. Painting it after the net hides the ends of the strands.
  p.rect(Rect(frame.x - post, frame.y, post, frame.height + post), kWhite, 2);
  p.rect(Rect(frame.x + frame.width, frame.y, post, frame.height + post), kWhite, 2);
  p.rect(Rect(frame.x - post, frame.y + frame.height, frame.width + 2 * post, post), kWhite, 2);
}

}  // namespace

std::shared_ptr<engine::Sprite> MenuPictures::friendlyMatch() {
  return cached(kW, kH, [](PixelPainter& p) {
    stripedGrass(p, 8);
    const Color line = kLine;
    p.rect(Rect(12, 12, kW - 24, 3), line);
    p.rect(Rect(12, kH - 15, kW - 24, 3), line);
    p.rect(Rect(12, 12, 3, kH - 24), line);
    p.rect(Rect(kW - 15, 12, 3, kH - 24), line);
    p.rect(Rect(kW / 2.0f - 1.5f, 12, 3, kH - 24), line);
    p.ring({kW / 2.0f, kH / 2.0f}, 34, 3, line);
    // The rails cover 42 to 45 pixels below and above the middle, so an upright that starts at -45
    // and is 90 tall closes both corners. The right-hand box mirrors these numbers from kW.
    p.rect(Rect(12, kH / 2.0f - 45, 40, 3), line);
    p.rect(Rect(12, kH / 2.0f + 42, 40, 3), line);
    p.rect(Rect(50, kH / 2.0f - 45, 3, 90), line);
    p.rect(Rect(kW - 52, kH / 2.0f - 45, 40, 3), line);
    p.rect(Rect(kW - 52, kH / 2.0f + 42, 40, 3), line);
    p.rect(Rect(kW - 53, kH / 2.0f - 45, 3, 90), line);
    ball(p, {kW / 2.0f, kH / 2.0f}, 22);
  });
}

std::shared_ptr<engine::Sprite> MenuPictures::competition() {
  return cached(kW, kH, [](PixelPainter& p) {
    p.verticalGradient(Color(0.06f, 0.12f, 0.36f), Color(0.2f, 0.36f, 0.78f));
    const std::array<Vector2, 7> stars = {Vector2(40, 160),  Vector2(80, 120), Vector2(260, 170),
                                          Vector2(285, 110), Vector2(60, 60),  Vector2(250, 60),
                                          Vector2(160, 185)};
    for (const Vector2 s : stars) star(p, s, 8, Color(1, 1, 1, 0.8f));
    // The podium's steps overlap by two pixels (the lower ends at y 40, the upper starts at 38),
    // and the cup's base at 52 is the upper step's top. Moving one means moving the others.
    p.rect(Rect(95, 14, 130, 26), Color(0.1f, 0.2f, 0.5f), 6);
    p.rect(Rect(110, 38, 100, 14), Color(0.14f, 0.28f, 0.62f), 5);
    cup(p, {160, 52}, 78);
    star(p, {160, 128}, 14, kWhite);
  });
}

std::shared_ptr<engine::Sprite> MenuPictures::penalty() {
  return cached(kW, kH, [](PixelPainter& p) {
    p.verticalGradient(Color(0.1f, 0.2f, 0.42f), Color(0.32f, 0.55f, 0.85f));
    p.rect(Rect(0, 0, kW, 52), kGrassDark);
    p.rect(Rect(0, 40, kW, 12), kGrassLight);
    goal(p, Rect(50, 48, 220, 110), 8);
    p.disc({118, 120}, 14, Color(0.95f, 0.55f, 0.1f));
    p.disc({202, 120}, 14, Color(0.95f, 0.55f, 0.1f));
    p.rect(Rect(140, 70, 40, 60), Color(0.95f, 0.55f, 0.1f), 10);
    p.disc({160, 142}, 13, Color(0.95f, 0.78f, 0.6f));
    ball(p, {242, 132}, 16);
    // The trail stops about 20 pixels from the ball's centre, so it stays clear of the ball
    // although it is painted later.
    p.line({160, 20}, {228, 118}, 3, Color(1, 1, 1, 0.35f));
  });
}

std::shared_ptr<engine::Sprite> MenuPictures::training() {
  return cached(kW, kH, [](PixelPainter& p) {
    stripedGrass(p, 6);
    for (int i = 0; i < 5; ++i) {
      const float x = 45.0f + i * 58.0f;
      // Odd cones stand 40 pixels higher, which gives y 60, 100, 60, 100, 60.
      const float y = 60.0f + (i % 2) * 40.0f;
      p.disc({x + 4, y - 3}, 16, kShadow);
      p.triangle({x - 16, y}, {x + 16, y}, {x, y + 48}, Color(1.0f, 0.45f, 0.08f));
      p.rect(Rect(x - 20, y - 4, 40, 8), Color(1.0f, 0.45f, 0.08f), 3);
      p.rect(Rect(x - 10, y + 16, 20, 7), kWhite);
    }
    for (int i = 0; i < 24; ++i) {
      // Dividing by 23 makes the last of the 24 steps land on 1. The sine below runs through two
      // full waves, and skipping odd steps leaves twelve dots.
      const float t = i / 23.0f;
      const float x = 20 + t * 280;
      const float y = 110 + std::sin(t * engine::mathf::kPi * 4) * 30;
      if (i % 2 == 0) p.disc({x, y}, 2.2f, Color(1, 1, 1, 0.7f));
    }
    ball(p, {290, 150}, 18);
  });
}

std::shared_ptr<engine::Sprite> MenuPictures::cricket() {
  return cached(kW, kH, [](PixelPainter& p) {
    p.verticalGradient(Color(0.42f, 0.7f, 0.95f), Color(0.75f, 0.9f, 1.0f));
    p.rect(Rect(0, 0, kW, 60), kGrassLight);
    p.rect(Rect(110, 0, 100, 60), Color(0.78f, 0.72f, 0.5f));
    for (int i = -1; i <= 1; ++i) p.rect(Rect(154 + i * 18, 40, 10, 110), kWood, 3);
    // The bails rest at y 150, where the stumps end (40 + 110), and meet at x 161.
    p.rect(Rect(139, 150, 22, 6), kWoodDark, 2);
    p.rect(Rect(161, 150, 22, 6), kWoodDark, 2);
    p.line({232, 40}, {284, 150}, 26, kWood);
    // The handle starts where the blade's line ends and goes on in nearly the same direction,
    // painted over the blade's round end.
    p.line({284, 150}, {296, 176}, 9, Color(0.15f, 0.15f, 0.18f));
    p.disc({70, 110}, 14, kRed);
    p.line({58, 110}, {82, 110}, 1.5f, Color(1, 1, 1, 0.7f));
  });
}

std::shared_ptr<engine::Sprite> MenuPictures::backdrop() {
  constexpr int kBackW = 640;
  constexpr int kBackH = 360;
  return cached(kBackW, kBackH, [](PixelPainter& p) {
    p.verticalGradient(Color(0.03f, 0.07f, 0.18f), Color(0.1f, 0.22f, 0.45f));
    // The ten discs have radii from 9 to 90. All of them cover the middle, where the light adds up
    // to about 30 percent (1 - 0.965^10), while near the rim only the largest adds its 3.5
    // percent.
    for (const float x : {90.0f, 550.0f}) {
      // A glow that fades out from the lamp, in rings of light laid one over another.
      for (int ring = 10; ring >= 1; --ring) p.disc({x, 300}, 9.0f * ring, Color(1, 1, 0.85f, 0.035f));
      // The stand painted later spans y 80 to 170 and hides the mast's foot at 120, so the mast
      // seems to rise from behind it.
      p.rect(Rect(x - 3, 120, 6, 175), Color(0.25f, 0.28f, 0.35f));
      p.rect(Rect(x - 26, 290, 52, 22), Color(0.95f, 0.95f, 0.85f), 4);
    }
    p.rect(Rect(0, 80, kBackW, 90), Color(0.1f, 0.14f, 0.26f));
    for (int row = 0; row < 5; ++row) {
      for (int i = 0; i < 64; ++i) {
        // A fixed pattern instead of random numbers: neighbours step by 2 modulo 5, so the first
        // row runs 0, 0.4, 0.8, 0.2, 0.6 and repeats.
        const float hue = float((i * 7 + row * 3) % 5) / 5.0f;
        const Color fan = Color::lerp(Color(0.85f, 0.25f, 0.3f, 0.5f), Color(0.3f, 0.5f, 0.95f, 0.5f), hue);
        // Odd rows shift by 5, half the spacing, so heads sit between those of the row below.
        p.disc({5.0f + i * 10.0f + (row % 2) * 5.0f, 90.0f + row * 16.0f}, 3.2f, fan);
      }
    }
    p.rect(Rect(0, 0, kBackW, 80), kGrassDark);
    for (int i = 0; i < 8; ++i) p.rect(Rect(i * 80.0f, 0, 40, 80), kGrassLight);
    p.rect(Rect(0, 76, kBackW, 3), kLine);
  });
}

std::shared_ptr<engine::Sprite> MenuPictures::coin() {
  return cached(64, 64, [](PixelPainter& p) {
    // The dark disc sits 3 pixels lower than the gold one and shows as a thick lower edge.
    p.disc({32, 30}, 29, kGoldDark);
    p.disc({32, 33}, 29, kGold);
    p.ring({32, 33}, 21, 3, kGoldDark);
    star(p, {32, 33}, 12, kGoldDark);
  });
}

std::shared_ptr<engine::Sprite> MenuPictures::pill(Color colour) {
  constexpr int kSize = 64;
  constexpr float kRadius = 24.0f;
  // This must not go through cached(), which would keep the first colour for every later call.
  PixelPainter p(kSize, kSize);
  p.rect(Rect(0, 0, kSize, kSize), colour, kRadius);
  // The highlight is inset by 3 and its radius is 3 smaller, so its upper corners share their
  // centres with the face's and the rim between them keeps an even width.
  p.rect(Rect(3, kSize * 0.5f, kSize - 6, kSize * 0.5f - 3), Color(1, 1, 1, 0.12f), kRadius - 3);
  auto sprite = p.sprite();
  // The borders are 26 pixels, just past the 24 pixel curve, so the corners are not stretched.
  // That leaves 12 of the 64 pixels in the middle to stretch.
  sprite->borderLeft = sprite->borderRight = sprite->borderBottom = sprite->borderTop = kRadius + 2;
  return sprite;
}

std::shared_ptr<engine::Sprite> MenuPictures::padlock() {
  return cached(64, 64, [](PixelPainter& p) {
    p.ring({32, 38}, 14, 6, Color(0.85f, 0.87f, 0.9f));
    // The body's top at y 38 is the ring's centre, so it covers the lower half and leaves an arch
    // as the shackle.
    p.rect(Rect(12, 6, 40, 32), Color(0.85f, 0.87f, 0.9f), 6);
    p.disc({32, 24}, 5, Color(0.3f, 0.32f, 0.38f));
    p.rect(Rect(30, 12, 4, 10), Color(0.3f, 0.32f, 0.38f));
  });
}

std::shared_ptr<engine::Sprite> MenuPictures::feature(int which) {
  // The first call makes all four sprites, but a card is painted only when its pixels are needed.
  // cached() would not do here: the loop has a single lambda type, so all four cards would share
  // one picture.
  static const std::array<std::shared_ptr<engine::Sprite>, 4> cards = [] {
    std::array<std::shared_ptr<engine::Sprite>, 4> made;
    const std::array<std::pair<Color, Color>, 4> skies = {
        {{Color(0.5f, 0.1f, 0.2f), Color(0.9f, 0.3f, 0.3f)},
         {Color(0.05f, 0.3f, 0.25f), Color(0.2f, 0.7f, 0.5f)},
         {Color(0.2f, 0.1f, 0.45f), Color(0.5f, 0.35f, 0.9f)},
         {Color(0.4f, 0.25f, 0.05f), Color(0.95f, 0.6f, 0.15f)}}};
    for (int i = 0; i < 4; ++i) {
      // The recipe captures i and its sky by value because it can run after the loop and the skies
      // array are gone.
      made[static_cast<std::size_t>(i)] =
          PixelPainter::deferredSprite(kW, kH, [i, sky = skies[i]](PixelPainter& p) {
            p.verticalGradient(sky.first, sky.second);
            for (int r = 0; r < 6; ++r)
              p.ring({kW / 2.0f, kH / 2.0f}, 30.0f + r * 26.0f, 8, Color(1, 1, 1, 0.06f));
            switch (i) {
              case 0:
                cup(p, {160, 40}, 70);
                break;
              case 1:
                p.rect(Rect(110, 60, 60, 80), kGold, 10);
                p.rect(Rect(110, 50, 120, 34), kGold, 14);
                for (int s = 0; s < 4; ++s) p.disc({125.0f + s * 28, 50}, 5, kGoldDark);
                break;
              case 2:
                p.triangle({130, 170}, {150, 170}, {160, 110}, Color(0.2f, 0.45f, 0.9f));
                p.triangle({190, 170}, {170, 170}, {160, 110}, kRed);
                // The medal is painted after the ribbons and hides the point at (160, 110) where
                // they meet.
                p.disc({160, 85}, 40, kGoldDark);
                p.disc({160, 88}, 36, kGold);
                star(p, {160, 88}, 20, kGoldDark);
                break;
              default:
                for (const float x : {115.0f, 205.0f}) {
                  p.rect(Rect(x - 34, 50, 68, 80), kWhite, 22);
                  p.rect(Rect(x - 30, 40, 60, 30), Color(0.2f, 0.6f, 0.95f), 8);
                  // The fingers start at y 120, inside the palm that ends at 130, so the two join
                  // without a gap.
                  for (int f = 0; f < 3; ++f) p.rect(Rect(x - 26 + f * 18, 120, 14, 40), kWhite, 7);
                }
                break;
            }
          });
    }
    return made;
  }();
  // An index out of range wraps instead of failing: 4 gives card 0, and -1 converts to the largest
  // size_t and gives card 3.
  return cards.at(static_cast<std::size_t>(which) % cards.size());
}

}  // namespace art
