#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace scenes::menus {

// The look every menu screen shares, and the parts they are built from: a canvas laid out at 1280 × 720
// that scales to any screen, rounded panels, labels and buttons whose presses are traced. The elements
// themselves are the engine's screen builder's; this adds the menus' colours, shapes and tracing.
class MenuScreen {
 public:
  static constexpr engine::Vector2 kDesign{1280.0f, 720.0f};
  // How much of the bottom of the screen the advert banner may cover, in canvas units (it is at least
  // 40 pixels tall, 60 units on a 480-pixel screen): controls and hints stay above it.
  static constexpr float kBannerClearance = 64.0f;

  static constexpr engine::Color kInk{0.07f, 0.09f, 0.16f};
  static constexpr engine::Color kCard{0.11f, 0.15f, 0.27f, 0.96f};
  static constexpr engine::Color kCardLight{0.18f, 0.24f, 0.4f};
  static constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kSubtle{0.74f, 0.8f, 0.92f};
  static constexpr engine::Color kGold{1.0f, 0.8f, 0.2f};
  static constexpr engine::Color kGreen{0.16f, 0.7f, 0.38f};
  static constexpr engine::Color kOrange{0.97f, 0.56f, 0.15f};
  static constexpr engine::Color kBlue{0.2f, 0.5f, 0.95f};
  static constexpr engine::Color kGrey{0.42f, 0.46f, 0.56f};
  static constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.62f};

  explicit MenuScreen(engine::World& world);

  // Runs on every press of the buttons made from now on, before their action: the click sound.
  void setPressSound(std::function<void()> sound) { pressSound_ = std::move(sound); }

  engine::World& world() { return world_; }
  // The canvas every part of the screen hangs under.
  engine::GameObject& canvas() { return *canvas_; }

  // An element at an anchor point of its parent (pivot at the same fraction of itself), offset by
  // `position`, of size `size`.
  engine::RectTransform& place(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size);
  // An element over the whole of its parent, inset by `inset` on every side.
  engine::RectTransform& fill(engine::GameObject& parent, const std::string& name, float inset = 0.0f);

  // A rounded panel that catches the pointer, so what lies beneath is covered.
  engine::Image& panel(engine::RectTransform& rect, engine::Color colour, bool round = true);
  engine::Image& picture(engine::RectTransform& rect, std::shared_ptr<engine::Sprite> sprite,
                         bool keepAspect = true);
  engine::Text& label(engine::RectTransform& rect, const std::string& words, int size,
                      engine::Color colour = kWhite, bool bold = false,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
  // A labelled pill button that runs `action` when pressed; every press is traced as a "click".
  engine::Button& button(engine::GameObject& parent, const std::string& name, const std::string& words,
                         engine::Color colour, engine::Vector2 anchor, engine::Vector2 position,
                         engine::Vector2 size, std::function<void()> action, int textSize = 26);
  // A horizontal slider from `low` to `high` in whole steps: a track, a fill and a round handle.
  engine::Slider& slider(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                         engine::Vector2 position, engine::Vector2 size, float low, float high,
                         engine::Color colour);
  // A panel over the whole screen: a dim layer with a titled card of `size` in the middle and a close
  // button in its corner that hides the layer and then runs `close`, if given. The layer starts hidden;
  // returns the card.
  engine::RectTransform& modal(const std::string& name, const std::string& title, engine::Vector2 size,
                               std::function<void()> close = {});
  // The layer a modal's card lies on.
  static engine::GameObject& layerOf(engine::RectTransform& card);
  // The close button in a modal's corner.
  static engine::Button& closeOf(engine::RectTransform& card);
  // Makes an existing element pressable, with the same tracing.
  engine::Button& pressable(engine::RectTransform& rect, engine::Graphic& look, std::function<void()> action);

 private:
  engine::World& world_;
  engine::GameObject* canvas_;
  std::shared_ptr<engine::Sprite> panelSprite_;
  std::shared_ptr<engine::Sprite> pillSprite_;
  std::function<void()> pressSound_;
};

}  // namespace scenes::menus
