/*
 * Builds one mode's card from the menu screen's parts, stacked from the top: framed picture,
 * title, subtitle and a play tag at the foot. The whole card is the button, and the tag is only a
 * picture on it. `exists` changes the look alone, since `play` is wired either way.
 */
#include "scenes/menus/ModeCard.h"

#include "art/menu/MenuPictures.h"

namespace scenes::menus {

namespace {

using engine::Vector2;

constexpr Vector2 kPicture{204.0f, 128.0f};

}  // namespace

engine::Button& ModeCard::build(MenuScreen& s, engine::GameObject& parent, Vector2 topCentre) const {
  engine::RectTransform& card = s.place(parent, name, {0.5f, 1.0f}, topCentre, kSize);
  engine::Image& face = s.panel(card, MenuScreen::kCard);
  engine::Button& button = s.pressable(card, face, play);
  engine::RectTransform& frame =
      s.place(card.gameObject(), "Picture frame", {0.5f, 1.0f}, {0, -10}, kPicture + Vector2(6, 6));
  // Panels catch the pointer by default; this one must not, or presses on the picture's border
  // would miss the card.
  s.panel(frame, colour).setRaycastTarget(false);
  // The frame is 6 units larger than the picture each way, so an inset of 3 gives back exactly 204
  // × 128 and leaves an even coloured border.
  s.picture(s.fill(frame.gameObject(), "Picture", 3), picture, false);
  s.label(s.place(card.gameObject(), "Title", {0.5f, 1.0f}, {0, -148}, {210, 36}), title, 26,
          MenuScreen::kWhite, true);
  s.label(s.place(card.gameObject(), "Subtitle", {0.5f, 1.0f}, {0, -188}, {204, 52}), subtitle, 19,
          MenuScreen::kSubtle);
  engine::RectTransform& tag = s.place(card.gameObject(), "Play tag", {0.5f, 0.0f}, {0, 16}, {170, 48});
  s.picture(tag, art::MenuPictures::pill(exists ? colour : MenuScreen::kGrey), false)
      .setType(engine::Image::Type::Sliced);
  s.label(s.fill(tag.gameObject(), "Words"), exists ? "PLAY" : "SOON", 24, MenuScreen::kWhite, true);
  if (!exists) {
    s.picture(s.place(frame.gameObject(), "Lock", {1.0f, 1.0f}, {-8, -8}, {40, 40}),
              art::MenuPictures::padlock());
  }
  return button;
}

}  // namespace scenes::menus
