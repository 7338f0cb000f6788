/*
 * Holds the table of balls and builds their textures and pictures from each entry's look on first
 * request. Callers use the table position as the index for all three accessors, so the order of
 * the entries ties them together.
 */
#include "shell/BallCatalogue.h"

#include <array>
#include <vector>

#include "shell/PreferenceKeys.h"

namespace shell {

namespace {

using engine::Color;
using Keys = PreferenceKeys;

// The first ball is free: it is the one every match starts with.
const std::array<BallCatalogue::Ball, 6> kBalls = {{
    {Keys::shopBalls[0], "Classic", 0, art::BallTexture::classic()},
    {Keys::shopBalls[1], "Sunset", 150, {Color(1.0f, 0.62f, 0.16f), Color(0.72f, 0.09f, 0.12f)}},
    {Keys::shopBalls[2],
     "Ocean",
     250,
     {Color(0.95f, 0.97f, 1.0f), Color(0.05f, 0.32f, 0.78f), Color(0.1f, 0.75f, 0.9f)}},
    {Keys::shopBalls[3], "Meadow", 400, {Color(0.86f, 0.96f, 0.42f), Color(0.08f, 0.45f, 0.2f)}},
    {Keys::shopBalls[4],
     "Night",
     600,
     {Color(0.1f, 0.1f, 0.16f), Color(0.2f, 0.95f, 0.9f), Color(0.95f, 0.25f, 0.75f)}},
    {Keys::shopBalls[5],
     "Gold",
     1000,
     {Color(1.0f, 0.8f, 0.25f), Color(1.0f, 0.98f, 0.9f), Color(0.75f, 0.5f, 0.08f)}},
}};

// Each caller passes its own lambda type, so textures and pictures get separate instantiations and
// separate static vectors.
template <class T, class Make>
const std::shared_ptr<T>& cached(std::size_t index, Make make) {
  // The vector keeps its size from here on, so the references handed out stay valid.
  static std::vector<std::shared_ptr<T>> made(kBalls.size());
  // An index outside the catalogue throws std::out_of_range here, before anything is made.
  std::shared_ptr<T>& slot = made.at(index);
  // Only an empty slot calls make; asking for index 2 twice builds one object and returns the same
  // pointer.
  if (!slot) slot = make(kBalls.at(index).look);
  return slot;
}

}  // namespace

std::span<const BallCatalogue::Ball> BallCatalogue::balls() {
  return kBalls;
}

const std::shared_ptr<engine::Texture>& BallCatalogue::texture(std::size_t index) {
  return cached<engine::Texture>(index,
                                 [](const art::BallLook& look) { return art::BallTexture::make(look); });
}

const std::shared_ptr<engine::Sprite>& BallCatalogue::picture(std::size_t index) {
  return cached<engine::Sprite>(index,
                                [](const art::BallLook& look) { return art::BallTexture::picture(look); });
}

}  // namespace shell
