/*
 * Builds small white sprites from signed distances sampled at pixel centres. A public method hands
 * icon() a lambda that joins box and triangle distances, and icon() turns the result into alpha
 * when the deferred texture runs its recipe. Each sprite is kept in a function-local static, so
 * callers share one object and a change made through one pointer shows for the others.
 */
#include "art/menu/HudIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/render/Texture.h"

namespace art {

namespace {

// How far inside the shape a point is, in pixels (negative outside), for points in [0, 1] x [0, 1].
using Shape = std::function<float(float x, float y)>;

float box(float x, float y, float left, float bottom, float right, float top) {
  return std::min({x - left, right - x, y - bottom, top - y}) * HudIcons::kSize;
}

// Inside a triangle given by three corners, counter-clockwise.
float triangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
  // The cross product over the edge's length is a signed distance, positive on the left, so
  // clockwise corners would give an empty icon.
  auto edge = [x, y](float px, float py, float qx, float qy) {
    const float length = std::hypot(qx - px, qy - py);
    return ((qx - px) * (y - py) - (qy - py) * (x - px)) / length;
  };
  return std::min({edge(ax, ay, bx, by), edge(bx, by, cx, cy), edge(cx, cy, ax, ay)}) * HudIcons::kSize;
}

std::shared_ptr<engine::Sprite> icon(const std::string& name, Shape shape) {
  // The recipe copies shape because it can run after icon() has returned.
  auto texture = engine::Texture::deferred(HudIcons::kSize, HudIcons::kSize, [shape](engine::Texture& t) {
    for (int py = 0; py < HudIcons::kSize; ++py) {
      for (int px = 0; px < HudIcons::kSize; ++px) {
        const float x = (static_cast<float>(px) + 0.5f) / HudIcons::kSize;
        const float y = (static_cast<float>(py) + 0.5f) / HudIcons::kSize;
        // A pixel centre on the outline gets half coverage; one 0.25 pixels inside gets 0.75.
        const float coverage = std::clamp(shape(x, y) + 0.5f, 0.0f, 1.0f);
        t.setPixel(px, py, engine::Color(1.0f, 1.0f, 1.0f, coverage));
      }
    }
  });
  texture->setWrap(engine::Texture::Wrap::Clamp);
  texture->setName(name);
  auto sprite = engine::Sprite::create(texture);
  sprite->name = name;
  return sprite;
}

}  // namespace

std::shared_ptr<engine::Sprite> HudIcons::pause() {
  static const auto sprite = icon("Icon pause", [](float x, float y) {
    return std::max(box(x, y, 0.24f, 0.2f, 0.42f, 0.8f), box(x, y, 0.58f, 0.2f, 0.76f, 0.8f));
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> HudIcons::play() {
  static const auto sprite = icon(
      "Icon play", [](float x, float y) { return triangle(x, y, 0.3f, 0.18f, 0.82f, 0.5f, 0.3f, 0.82f); });
  return sprite;
}

std::shared_ptr<engine::Sprite> HudIcons::home() {
  static const auto sprite = icon("Icon home", [](float x, float y) {
    const float roof = triangle(x, y, 0.12f, 0.52f, 0.88f, 0.52f, 0.5f, 0.86f);
    const float walls = box(x, y, 0.22f, 0.16f, 0.78f, 0.54f);
    const float door = box(x, y, 0.42f, 0.1f, 0.58f, 0.38f);
    // The minimum with -door cuts the door out: at (0.5, 0.25) walls give 5.76 and door 5.12, so
    // the result is -5.12 and the pixel stays clear.
    return std::max(roof, std::min(walls, -door));
  });
  return sprite;
}

}  // namespace art
