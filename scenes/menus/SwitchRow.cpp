/*
 * Lays out one settings row and ties its pill to an engine Toggle on the row object. The start
 * state is drawn directly, and later flips arrive through onValueChanged.
 */
#include "scenes/menus/SwitchRow.h"

#include <utility>

#include "art/menu/MenuPictures.h"
#include "engine/core/Trace.h"

namespace scenes::menus {

engine::Toggle& buildSwitchRow(MenuScreen& s, engine::GameObject& parent, const std::string& name,
                               const std::string& words, float y, bool on,
                               std::function<void(bool)> changed) {
  engine::RectTransform& row = s.place(parent, name, {0.5f, 1.0f}, {0, y}, {520, 64});
  engine::Image& face = s.panel(row, MenuScreen::kCardLight);
  s.label(s.place(row.gameObject(), "Words", {0.0f, 0.5f}, {24, 0}, {300, 50}), words, 28, MenuScreen::kWhite,
          true, engine::TextAnchor::MiddleLeft);
  engine::RectTransform& knob = s.place(row.gameObject(), "State", {1.0f, 0.5f}, {-16, 0}, {110, 44});
  // Green is only a first face; show(on) below sets the one that fits the start state.
  engine::Image& knobFace = s.picture(knob, art::MenuPictures::pill(MenuScreen::kGreen), false);
  knobFace.setType(engine::Image::Type::Sliced);
  engine::Text& state =
      s.label(s.fill(knob.gameObject(), "Words"), on ? "ON" : "OFF", 24, MenuScreen::kWhite, true);
  auto& toggle = row.gameObject().addComponent<engine::Toggle>();
  toggle.setTargetGraphic(&face);
  // Set without notifying, as the start state is no flip.
  toggle.setIsOnWithoutNotify(on);
  const engine::Ref<engine::Text> stateRef(state);
  const engine::Ref<engine::Image> knobRef(knobFace);
  // Shared by the first drawing and the handler; the Refs are tested because the handler may
  // outlive the pill.
  auto show = [stateRef, knobRef](bool isOn) {
    if (stateRef) stateRef->setText(isOn ? "ON" : "OFF");
    if (knobRef) knobRef->setSprite(art::MenuPictures::pill(isOn ? MenuScreen::kGreen : MenuScreen::kGrey));
  };
  show(on);
  // The handler owns copies of what it uses, since it runs after this function has returned.
  // `changed` is called without a test, so it must not be empty.
  toggle.onValueChanged.subscribe([show, changed = std::move(changed), name](bool isOn) {
    engine::trace::event("click", {{"object", name}});
    show(isOn);
    changed(isOn);
  });
  return toggle;
}

}  // namespace scenes::menus
