#include "scenes/football/ControlsBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "art/football/BlockLetters.h"
#include "engine/render/Texture.h"
#include "football/match/Tags.h"
#include "football/players/Ball.h"
#include "football/players/Joystick_Script.h"
#include "football/players/Pass.h"
#include "football/players/Shoott.h"

namespace scenes::match {

namespace {

using engine::Color;

// Places on the 800 x 600 design screen the controls are laid out on (x, y of the bottom-left corner
// and the size; the controls are square). The stick's ring spans twice the knob. All of them stand clear
// of the advert strip along the bottom of the screen (up to a twelfth of its height on a wide window).
constexpr engine::Rect kStickInset{72.0f, 112.0f, 78.0f, 78.0f};
constexpr engine::Rect kPassInset{588.0f, 76.0f, 84.0f, 84.0f};
constexpr engine::Rect kShootInset{690.0f, 128.0f, 96.0f, 96.0f};
// Stick readings under this are the thumb resting, not steering.
constexpr float kDeadZone = 0.12f;

constexpr int kKnobPixels = 128;
constexpr int kRingPixels = 256;
constexpr int kButtonPixels = 160;
constexpr int kLabelScale = 4;
constexpr Color kKnobColour{0.96f, 0.97f, 1.0f, 0.92f};
constexpr Color kRingColour{0.05f, 0.08f, 0.14f, 0.45f};
constexpr Color kRingEdge{1.0f, 1.0f, 1.0f, 0.55f};
constexpr Color kPassColour{0.12f, 0.52f, 0.95f};
constexpr Color kShootColour{0.96f, 0.34f, 0.16f};
constexpr Color kLabel{1.0f, 1.0f, 1.0f};

float coverage(float distanceInside, float pixel) {
  return std::clamp(distanceInside / pixel + 0.5f, 0.0f, 1.0f);
}

Color over(Color below, Color above) {
  const float a = above.a + below.a * (1.0f - above.a);
  if (a <= 0.0f) return Color::clear();
  const auto channel = [&](float b, float t) { return (t * above.a + b * below.a * (1.0f - above.a)) / a; };
  return {channel(below.r, above.r), channel(below.g, above.g), channel(below.b, above.b), a};
}

// A round picture painted pixel by pixel when first drawn: `paint` gets the point in [-1, 1] and the size
// of a pixel there; `finish`, if given, draws over the result.
template <class Paint>
std::shared_ptr<engine::Texture> round(int size, Paint paint, engine::Texture::Painter finish = nullptr) {
  auto texture = engine::Texture::deferred(size, size, [size, paint, finish](engine::Texture& t) {
    const float pixel = 2.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const float px = (static_cast<float>(x) + 0.5f) * pixel - 1.0f;
        const float py = (static_cast<float>(y) + 0.5f) * pixel - 1.0f;
        t.setPixel(x, y, paint(px, py, pixel));
      }
    }
    if (finish) finish(t);
  });
  texture->setWrap(engine::Texture::Wrap::Clamp);
  return texture;
}

std::shared_ptr<engine::Texture> knobTexture() {
  return round(kKnobPixels, [](float x, float y, float pixel) {
    const float r = std::hypot(x, y);
    Color c = kKnobColour;
    // Lit from above, with a darker rim.
    const float light = 0.82f + 0.18f * (y + 1.0f) * 0.5f - 0.25f * std::max(0.0f, r - 0.8f) / 0.2f;
    c = {c.r * light, c.g * light, c.b * light, c.a * coverage(0.96f - r, pixel)};
    return c;
  });
}

std::shared_ptr<engine::Texture> ringTexture() {
  return round(kRingPixels, [](float x, float y, float pixel) {
    const float r = std::hypot(x, y);
    Color c = kRingColour;
    c.a *= coverage(0.97f - r, pixel);
    Color edge = kRingEdge;
    edge.a *= coverage(0.025f - std::fabs(r - 0.93f), pixel);
    return over(c, edge);
  });
}

// A round button in `base` colour with a white rim, `label` in block capitals and an icon above it.
std::shared_ptr<engine::Texture> buttonTexture(Color base, std::string_view label, bool ballIcon) {
  auto drawLabel = [label = std::string(label)](engine::Texture& t) {
    const int width = art::BlockLetters::width(label, kLabelScale);
    const int height = art::BlockLetters::kGlyphHeight * kLabelScale;
    art::BlockLetters::draw(t, label, (kButtonPixels - width) / 2, kButtonPixels * 3 / 10 - height / 2,
                            kLabelScale, kLabel);
  };
  auto paint = [base, ballIcon](float x, float y, float pixel) {
    const float r = std::hypot(x, y);
    const float light = 0.78f + 0.3f * (y + 1.0f) * 0.5f;
    Color c{base.r * light, base.g * light, base.b * light, coverage(0.97f - r, pixel)};
    Color rim{1.0f, 1.0f, 1.0f, 0.9f * coverage(0.035f - std::fabs(r - 0.9f), pixel)};
    c = over(c, rim);
    // The icon sits above the label.
    const float iy = y - 0.3f;
    if (ballIcon) {
      const float br = std::hypot(x, iy);
      const Color white{1.0f, 1.0f, 1.0f, coverage(0.24f - br, pixel)};
      c = over(c, white);
      const Color patch{0.1f, 0.1f, 0.12f, coverage(0.085f - br, pixel)};
      c = over(c, patch);
    } else {
      // Two chevrons pointing ahead: a ball played on.
      for (const float shift : {-0.14f, 0.14f}) {
        const float ax = x - shift;
        const float d = 0.05f - std::fabs(std::fabs(iy) * 0.9f - (0.14f - ax));
        const float inside = std::min(d, 0.2f - std::fabs(iy));
        c = over(c, Color(1.0f, 1.0f, 1.0f, coverage(inside, pixel)));
      }
    }
    return c;
  };
  return round(kButtonPixels, paint, drawLabel);
}

engine::GameObject& control(engine::World& world, engine::GameObject& parent, const char* name) {
  engine::GameObject& object = world.createObject(name);
  object.transform().setParent(&parent.transform(), false);
  return object;
}

}  // namespace

void buildControls(MatchScene& scene) {
  engine::World& world = scene.world;
  engine::GameObject& controls = world.createObject("DualJoysticks");

  engine::GameObject& stickObject = control(world, controls, "Stick");
  stickObject.setTag(std::string(football::kTagJoystick));
  auto& stick = stickObject.addComponent<football::Joystick_Script>();
  stick.texture = knobTexture();
  stick.background = ringTexture();
  stick.pixelInset = kStickInset;
  stick.deadZone = {kDeadZone, kDeadZone};
  stick.normalize = true;
  stick.fadeGUI = true;
  stick.floating = true;
  // Laid out when created, before the inset above was set.
  stick.layout();

  auto& pass = control(world, controls, "Pass button").addComponent<football::Pass>();
  pass.texture = buttonTexture(kPassColour, "PASS", false);
  pass.pixelInset = kPassInset;
  pass.ball = scene.ball;

  auto& shoot = control(world, controls, "Shoot button").addComponent<football::Shoott>();
  shoot.texture = buttonTexture(kShootColour, "SHOOT", true);
  shoot.pixelInset = kShootInset;
  shoot.ball = scene.ball;

  if (football::Ball* ball = scene.ball.get()) ball->joystick = &stick;
}

}  // namespace scenes::match
