/*
 * Supplies the pieces that pre-match screens are put together from: a stage with stadium and
 * camera, a team card and a strip of key hints. buildStage works on the world, while the card and
 * the hints are placed through a MenuScreen. The stage and the cards both get their teams from
 * storedTeam, so the stadium's colours and the shields start from the same choice.
 */
#include "scenes/prematch/PrematchStage.h"

#include "art/football/Stadium.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "football/match/TeamFile.h"
#include "football/menus/NationalKits.h"
#include "football/menus/TeamNameLabel.h"
#include "scenes/menus/MenuServices.h"

namespace scenes::prematch {

namespace {

using menus::MenuScreen;

constexpr float kNearClip = 0.3f;
constexpr float kFarClip = 320.0f;
constexpr float kHeadingHeight = 44.0f;
constexpr float kNameHeight = 52.0f;
constexpr float kNameInset = 140.0f;
constexpr engine::Vector2 kHintsSize{520.0f, 30.0f};

}  // namespace

std::string storedTeam(const char* key) {
  engine::PreferenceStore& prefs = engine::PreferenceStore::global();
  return prefs.hasKey(key) ? prefs.getString(key) : football::TeamFile::defaultTeam(key);
}

engine::GameObject& buildStage(engine::World& world, const CameraShot& shot) {
  menus::buildServices(world, false);
  const football::TeamKit home = football::NationalKits::kitOf(storedTeam(football::TeamFile::kLocalKey));
  // The visitors' kit is worked out against the home kit, so the home one has to be found first;
  // only the shirt colours go on to the stadium.
  const football::TeamKit away = football::TeamKit::visitingAgainst(
      home, football::NationalKits::kitOf(storedTeam(football::TeamFile::kVisitKey)));
  art::Stadium::build(world, home.shirt, away.shirt);

  engine::GameObject& camera = world.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition(shot.position);
  camera.transform().lookAt(shot.lookAt);
  auto& lens = camera.addComponent<engine::Camera>();
  lens.setFieldOfView(shot.fieldOfView);
  lens.setNearClipPlane(kNearClip);
  lens.setFarClipPlane(kFarClip);
  return camera;
}

engine::Image& teamCard(MenuScreen& s, engine::GameObject& parent, const std::string& name,
                        const std::string& heading, const std::string& key, engine::Vector2 anchor,
                        engine::Vector2 position, engine::Vector2 size) {
  engine::RectTransform& card = s.place(parent, name, anchor, position, size);
  // The card is a backdrop and takes no pointer hits itself.
  s.panel(card, MenuScreen::kCard).setRaycastTarget(false);
  s.label(s.place(card.gameObject(), "Heading", {0.5f, 1.0f}, {0, -12}, {size.x - 24, kHeadingHeight}),
          heading, 26, MenuScreen::kGold, true);
  // The shield gets what the heading, the name and 48 units of gaps leave: a card 300 high gives
  // 300 - 44 - 52 - 48 = 156, and a width of 156 * 0.86, about 134. A card of 144 or less would
  // leave it no height.
  const float shieldHeight = size.y - kHeadingHeight - kNameHeight - 48;
  engine::RectTransform& shield = s.place(card.gameObject(), "Shield", {0.5f, 1.0f},
                                          {0, -kHeadingHeight - 20}, {shieldHeight * 0.86f, shieldHeight});
  // Until a display of its own shows another, the team stored now (or the default one).
  engine::Image& image = s.picture(shield, football::NationalKits::shield(storedTeam(key.c_str())));
  // Narrow enough to leave the card's bottom corners to its arrows.
  engine::RectTransform& label =
      s.place(card.gameObject(), "Team name", {0.5f, 0.0f}, {0, 14}, {size.x - kNameInset, kNameHeight});
  // Starts empty and unwrapped; the TeamNameLabel added next is given the key of the team to name.
  s.label(label, "", 28, MenuScreen::kWhite, true).setWrap(false);
  label.gameObject().addComponent<football::TeamNameLabel>().key = key;
  return image;
}

void keyHints(MenuScreen& s, const std::string& words, float fromBottom) {
  // On a dark strip: the pitch behind is too bright for small light text.
  engine::RectTransform& strip = s.place(s.canvas(), "Key hints", {0.5f, 0.0f}, {0, fromBottom}, kHintsSize);
  s.panel(strip, MenuScreen::kInk).setRaycastTarget(false);
  s.label(s.fill(strip.gameObject(), "Words"), words, 19, MenuScreen::kSubtle);
}

}  // namespace scenes::prematch
