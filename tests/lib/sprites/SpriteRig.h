#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "art/sprites/BouncingBallSheet.h"
#include "engine/core/GameObject.h"
#include "lib/sprites/AnimatedSprite.h"
#include "lib/sprites/SpriteSheet.h"
#include "tests/support/TestWorld.h"

namespace sprite_tests {

// A sprite on an eight-picture sheet, stepped at 1/180 s so that frame boundaries are seen closely.
struct SpriteRig {
  static constexpr double kStep = 1.0 / 180.0;

  SpriteRig() : test(kStep), object(test.create("Figure")) {
    sheet = &object.addComponent<lib::SpriteSheet>();
    const art::SpriteStrip strip = art::BouncingBallSheet::make(16);
    sheet->sourceTexture = strip.texture;
    sheet->sprites = strip.sprites;
    sprite = &object.addComponent<lib::AnimatedSprite>();
    sprite->sheet = sheet;
  }

  lib::SpriteAnimation& add(
      std::string name, int first, int last,
      lib::SpriteAnimation::RepeatStyle repeat = lib::SpriteAnimation::RepeatStyle::Loop) {
    lib::SpriteAnimation animation;
    animation.name = std::move(name);
    animation.frameFirst = first;
    animation.frameLast = last;
    animation.repeat = repeat;
    sheet->animations.push_back(animation);
    return sheet->animations.back();
  }

  // The sheet position of the picture shown now, or -1.
  int shown() const {
    const auto it = std::find(sheet->sprites.begin(), sheet->sprites.end(), sprite->shownSprite());
    return it == sheet->sprites.end() ? -1 : int(it - sheet->sprites.begin());
  }

  // Each picture shown over `seconds`, with how long it stayed, in order.
  std::vector<std::pair<int, double>> shownOver(double seconds) {
    std::vector<std::pair<int, double>> runs{{shown(), 0.0}};
    const int steps = int(seconds / kStep + 0.5);
    for (int i = 0; i < steps; ++i) {
      test.step();
      if (shown() != runs.back().first) runs.push_back({shown(), 0.0});
      runs.back().second += kStep;
    }
    return runs;
  }

  testing_support::TestWorld test;
  engine::GameObject& object;
  lib::SpriteSheet* sheet = nullptr;
  lib::AnimatedSprite* sprite = nullptr;
};

// The pictures of a run, without their times.
inline std::vector<int> pictures(const std::vector<std::pair<int, double>>& runs) {
  std::vector<int> shown;
  for (const auto& run : runs) shown.push_back(run.first);
  return shown;
}

}  // namespace sprite_tests
