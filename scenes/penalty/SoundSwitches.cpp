/*
 * Builds two toggle buttons and keeps three things in step on each press: the stored setting, the
 * running sound manager and the button's face. A small table gives each switch its way to read and
 * to set its state, and build makes both buttons from it in one loop. The stored setting decides:
 * a press reads it, writes the opposite and redraws from that.
 */
#include "scenes/penalty/SoundSwitches.h"

#include <functional>
#include <string>

#include "art/textures/PanelSprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Placement.h"
#include "engine/ui/ScreenBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextStyle.h"
#include "penalty/SoundManager.h"
#include "scenes/penalty/PenaltyScreen.h"
#include "shell/SoundSettings.h"

namespace scenes::shootout {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 kSwitchSize{150.0f, 64.0f};
constexpr float kMargin = 18.0f;
constexpr Color kOn{0.05f, 0.07f, 0.13f, 0.86f};
constexpr Color kOff{0.35f, 0.35f, 0.38f, 0.7f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f};
constexpr Color kDimmed{0.7f, 0.7f, 0.72f};

struct Switch {
  const char* name;
  const char* caption;
  std::function<bool()> isOn;
  std::function<void(bool)> turn;
};

void show(engine::Button& button, const Switch& s, bool on) {
  if (auto* face = button.getComponent<engine::Image>()) face->setColor(on ? kOn : kOff);
  if (auto* words = button.gameObject().getComponentInChildren<engine::Text>()) {
    words->setText(std::string(s.caption) + (on ? " ON" : " OFF"));
    words->setColor(on ? kWhite : kDimmed);
  }
}

}  // namespace

void SoundSwitches::build(engine::World& world) {
  engine::GameObject& canvasObject = PenaltyScreen::canvas(world, "Sound switches");
  const auto sprite = art::PanelSprite::make(14);
  const Switch switches[] = {
      {"Music switch", "MUSIC", shell::SoundSettings::musicOn,
       [](bool on) {
         shell::SoundSettings::setMusicOn(on);
         // The setting is kept even when no sound manager is alive; the manager is told only when
         // there is one.
         if (penalty::SoundManager* sounds = penalty::SoundManager::share.get()) sounds->setIsBGMusicOn(on);
       }},
      {"Effects switch", "SOUND", shell::SoundSettings::effectsOn,
       [](bool on) {
         shell::SoundSettings::setEffectsOn(on);
         if (penalty::SoundManager* sounds = penalty::SoundManager::share.get()) sounds->setIsSFXOn(on);
       }},
  };
  float x = -kMargin;
  for (const Switch& s : switches) {
    engine::Button& button = engine::ScreenBuilder::button(
        canvasObject, s.name, engine::Placement::at({1.0f, 1.0f}, {1.0f, 1.0f}, {x, -kMargin}, kSwitchSize),
        sprite, kOn, s.caption, engine::TextStyle{20, kWhite, true, engine::TextAnchor::MiddleCenter, false});
    show(button, s, s.isOn());
    // The handler outlives this function, so it holds a copy of the table's entry and a Ref that
    // is checked before the button is redrawn.
    engine::Ref<engine::Button> ref = &button;
    button.onClick.subscribe([ref, s] {
      const bool on = !s.isOn();
      s.turn(on);
      if (engine::Button* b = ref.get()) show(*b, s, on);
    });
    // The next button goes to the left: the first is placed at x = -18, the second at -18 - (150 +
    // 9) = -177, which leaves a gap of 9 units.
    x -= kSwitchSize.x + kMargin / 2.0f;
  }
}

}  // namespace scenes::shootout
