/*
 * Turns a skin word into one of three fixed colours; matching is exact, so "Light" or an empty
 * word gives medium.
 */
#include "art/figures/SkinTone.h"

namespace art {

namespace {

constexpr engine::Color kSkinLight{0.96f, 0.80f, 0.66f};
constexpr engine::Color kSkinMedium{0.80f, 0.60f, 0.44f};
constexpr engine::Color kSkinDark{0.44f, 0.30f, 0.21f};

}  // namespace

engine::Color skinTone(std::string_view word) {
  if (word == "light") return kSkinLight;
  if (word == "dark") return kSkinDark;
  return kSkinMedium;
}

}  // namespace art
