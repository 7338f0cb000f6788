/*
 * Builds the age question in code: a title, a card with a slider and two buttons, and a loading
 * card that begins hidden. The gate and age components sit on the question card and are handed the
 * widgets they work with. Slider moves and button presses reach them through callbacks holding
 * Refs, and the slider gets its first value once all of that is connected. Under autoplay a script
 * answers the question instead of a player.
 */
#include "scenes/AgeGate.h"

#include "art/menu/MenuPictures.h"
#include "engine/app/LaunchOptions.h"
#include "engine/ui/KeyboardNavigator.h"
#include "scenes/menus/MenuScreen.h"
#include "scenes/menus/MenuServices.h"
#include "shell/AgeSetting.h"
#include "shell/LoadScene.h"
#include "shell/MenuAutoplay.h"
#include "shell/NotificationExample.h"
#include "shell/SceneFlow.h"
#include "shell/Tournament_Manager.h"

namespace scenes {

namespace {

using engine::Vector2;
using menus::MenuScreen;

constexpr float kYoungest = 1.0f;
constexpr float kOldest = 99.0f;
// The slider starts at the refused age, so the player has to choose.
constexpr float kStartAge = 8.0f;
// The texts and the slider hang from the card's top edge and the buttons stand on its bottom edge,
// so a change of height widens or closes the gap between them.
constexpr Vector2 kCardSize{620.0f, 470.0f};
// A player who has answered already goes straight on: just long enough to see the game's name.
constexpr float kLoadingSeconds = 0.3f;
constexpr float kAutoplayAge = 12.0f;

void title(MenuScreen& s) {
  engine::GameObject& canvas = s.canvas();
  s.picture(s.fill(canvas, "Backdrop"), art::MenuPictures::backdrop(), false);
  s.label(s.place(canvas, "Title", {0.5f, 1.0f}, {0, -36}, {900, 80}), "TURFMARK LEAGUE", 64,
          MenuScreen::kGold, true);
  s.label(s.place(canvas, "Strapline", {0.5f, 1.0f}, {0, -112}, {900, 36}),
          "Football  -  Penalties  -  Cricket", 26, MenuScreen::kSubtle);
}

}  // namespace

void buildAgeGate(engine::World& world) {
  const engine::Ref<shell::buttonmanager1> buttonsRef(menus::buildServices(world));
  world.createObject("Daily reminder").addComponent<shell::NotificationExample>();

  MenuScreen s(world);
  // The callback may outlive the button manager, so it holds a Ref and tests it at each press.
  s.setPressSound([buttonsRef] {
    if (buttonsRef) buttonsRef->playaudio1();
  });
  title(s);
  engine::GameObject& canvas = s.canvas();

  engine::RectTransform& card = s.place(canvas, "Confirmation_Panel", {0.5f, 0.5f}, {0, -70}, kCardSize);
  s.panel(card, MenuScreen::kCard);
  engine::GameObject& panel = card.gameObject();
  s.label(s.place(panel, "Question", {0.5f, 1.0f}, {0, -28}, {560, 44}), "How old are you?", 36,
          MenuScreen::kWhite, true);
  s.label(s.place(panel, "Why", {0.5f, 1.0f}, {0, -76}, {560, 30}),
          "We ask once, to show you the right game.", 22, MenuScreen::kSubtle);
  // The text "8" repeats kStartAge by hand; change the two together.
  engine::Text& age =
      s.label(s.place(panel, "Age", {0.5f, 1.0f}, {0, -114}, {200, 80}), "8", 72, MenuScreen::kGold, true);
  engine::Slider& slider = s.slider(panel, "Age slider", {0.5f, 1.0f}, {0, -214}, {480, 34}, kYoungest,
                                    kOldest, MenuScreen::kGold);
  s.label(s.place(panel, "Hint", {0.5f, 1.0f}, {0, -256}, {560, 28}),
          "Drag the slider, or use the Left and Right arrow keys", 20, MenuScreen::kSubtle);

  auto& gate = panel.addComponent<shell::Tournament_Manager>();
  auto& setting = panel.addComponent<shell::AgeSetting>();
  setting.sli = &slider;
  setting.txt = &age;

  engine::RectTransform& loading = s.place(canvas, "loading", {0.5f, 0.5f}, {0, -50}, {420, 140});
  s.panel(loading, MenuScreen::kCard);
  s.label(s.fill(loading.gameObject(), "Words"), "Loading...", 40, MenuScreen::kWhite, true);
  auto& onward = loading.gameObject().addComponent<shell::LoadScene>();
  onward.startScene = std::string(shell::SceneFlow::kMainMenu);
  onward.startDelay = kLoadingSeconds;
  // Begins inactive, so the question card is the one on view until the loading card is switched
  // on.
  loading.gameObject().setActive(false);
  gate.Confirmation_Panel = &panel;
  gate.loading = &loading.gameObject();

  // The buttons' callbacks need the components, and the age component needs the Continue button in
  // turn. Making the components first and filling in btn afterwards settles that circle.
  const engine::Ref<shell::Tournament_Manager> gateRef(gate);
  const engine::Ref<shell::AgeSetting> settingRef(setting);
  engine::Button& next = s.button(panel, "Continue", "CONTINUE", MenuScreen::kGreen, {0.5f, 0.0f}, {0, 92},
                                  {300, 64}, [gateRef, settingRef] {
                                    // The age is confirmed before the move to the next scene is
                                    // asked for.
                                    if (gateRef) gateRef->COnnfirm_Age();
                                    if (settingRef) settingRef->loadNext();
                                  });
  setting.btn = &next.gameObject();
  s.button(
      panel, "Privacy", "Privacy policy", MenuScreen::kGrey, {0.5f, 0.0f}, {0, 24}, {220, 44},
      [settingRef] {
        if (settingRef) settingRef->PrivacyPolicy();
      },
      20);
  slider.onValueChanged.subscribe(setting, [settingRef](float) {
    if (settingRef) settingRef->ChangeSlider();
  });
  // Comes after the subscription and after sli, txt and btn are set, because ChangeSlider may run
  // from here.
  slider.setValue(kStartAge);
  // Called directly too, so the starting age is handled whether or not setValue raised the event.
  setting.ChangeSlider();

  auto& keys = world.createObject("Keyboard").addComponent<engine::KeyboardNavigator>();
  // Puts the slider first for the keyboard, in keeping with the hint about the arrow keys.
  keys.preferred = {&slider};

  if (engine::launchOptions().autoplay) {
    auto& autoplay = world.createObject("Autoplay").addComponent<shell::MenuAutoplay>();
    autoplay.navigator = &keys;
    engine::Ref<engine::Slider> ageSlider(slider);
    // The age has to change before Continue is pressed, as the slider starts at the refused one:
    // the first step moves it from 8 to 12, the second names the button.
    autoplay.script = {{1.0,
                        {},
                        [ageSlider] {
                          if (engine::Slider* picked = ageSlider.get()) picked->setValue(kAutoplayAge);
                        }},
                       {0.8, &next, {}}};
  }
}

}  // namespace scenes
