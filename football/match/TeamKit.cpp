#include "football/match/TeamKit.h"

#include <cmath>

namespace football {

namespace {

using engine::Color;

// What a colour missing from a team file shows.
constexpr Color kDefaultShirt{0.85f, 0.85f, 0.85f};
constexpr Color kDefaultDark{0.12f, 0.12f, 0.14f};
constexpr Color kDefaultKeeper{0.95f, 0.75f, 0.10f};
// Shirts closer than this (in RGB, each channel 0..1) read as the same from the camera.
constexpr float kClashDistance = 0.35f;

}  // namespace

TeamKit TeamKit::from(std::span<const Color> colors) {
  const auto at = [&colors](std::size_t i, Color fallback) {
    return i < colors.size() && colors[i].a > 0.0f ? colors[i] : fallback;
  };
  TeamKit kit;
  kit.shirt = at(0, kDefaultShirt);
  kit.trim = at(1, kDefaultDark);
  kit.shorts = at(2, kDefaultDark);
  kit.socks = at(3, kit.shirt);
  kit.keeperShirt = at(4, kDefaultKeeper);
  kit.keeperShorts = at(5, kDefaultDark);
  kit.number = at(6, kDefaultDark);
  kit.boots = at(7, kDefaultDark);
  return kit;
}

TeamKit TeamKit::changeKit() const {
  TeamKit away = *this;
  away.shirt = trim;
  away.trim = shirt;
  away.shorts = shirt;
  away.socks = trim;
  return away;
}

bool TeamKit::clash(Color a, Color b) {
  const float dr = a.r - b.r;
  const float dg = a.g - b.g;
  const float db = a.b - b.b;
  return std::sqrt(dr * dr + dg * dg + db * db) < kClashDistance;
}

TeamKit TeamKit::visitingAgainst(const TeamKit& home, const TeamKit& visit) {
  return clash(home.shirt, visit.shirt) ? visit.changeKit() : visit;
}

}  // namespace football
