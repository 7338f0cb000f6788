/*
 * Sets up the scene shown while the anthem plays before a match: a stage with a circling camera, a
 * card for each team, a progress bar, a tip and a skip button. The flag in Tournament_Manager
 * picks the wording for a competition or a friendly. The music, the anthem component and the bar's
 * progress share one object, and the skip button reaches the anthem through a Ref. The keyboard
 * and autoplay are both pointed at that same button, so they leave the anthem the way a click
 * does.
 */
#include "scenes/MatchStart.h"

#include <algorithm>
#include <string>

#include "engine/app/LaunchOptions.h"
#include "engine/ui/ButtonShortcut.h"
#include "engine/ui/KeyboardNavigator.h"
#include "football/menus/AskLocalShield.h"
#include "football/menus/AskVisitShield.h"
#include "football/menus/NationalKits.h"
#include "football/menus/SelectTeamManager.h"
#include "football/menus/TipsTeller.h"
#include "football/menus/anthem.h"
#include "football/players/Intro_cam.h"
#include "scenes/menus/MenuServices.h"
#include "scenes/prematch/PrematchStage.h"
#include "shell/MenuAutoplay.h"
#include "shell/PreferenceKeys.h"
#include "shell/Tournament_Manager.h"

namespace scenes {

namespace {

using engine::Vector2;
using menus::MenuScreen;
using Keys = shell::PreferenceKeys;

// High over the halfway line, circling the pitch slowly.
constexpr prematch::CameraShot kShot{{0.0f, 16.0f, -42.0f}, {0.0f, 0.0f, 0.0f}, 45.0f};
// A full circle at this rate takes 90 seconds.
constexpr float kOrbitDegreesPerSecond = 4.0f;
constexpr Vector2 kCardSize{320.0f, 330.0f};
constexpr float kCardsAbove = 60.0f;
// Above the advert banner the anthem shows along the bottom edge.
constexpr float kTipFromBottom = 70.0f;
constexpr Vector2 kTipCardSize{700.0f, 64.0f};
// The rows are stacked by hand from the bottom: the tip card covers 70 to 134, the hints start at
// 138 and the anthem card at 172. Making the tip card taller means moving the two above it.
constexpr float kHintsFromBottom = 138.0f;
constexpr float kBarFromBottom = 172.0f;
constexpr Vector2 kAnthemCardSize{580.0f, 60.0f};
// A card 320 wide centred 240 from the middle covers 80 to 400 on its side. That leaves 160 free
// between the two cards, enough for the 140 wide "VS".
constexpr float kCardFromCentre = 240.0f;
constexpr Vector2 kSkipButton{240.0f, 64.0f};
constexpr const char* kAnthemSound = "Sound/anthem";
constexpr float kAnthemVolume = 0.7f;
constexpr double kAutoplayListens = 2.5;
constexpr const char* kKeyHints = "ENTER skip the anthem";
const std::vector<std::string> kTips = {
    "Steer with the arrow keys or WASD, or drag the stick on screen.",
    "Press Z (or PASS) to pass to the team-mate you face.",
    "Hold X (or SHOOT) longer for a harder shot.",
    "Press Z when the other team has the ball to slide in for a tackle.",
    "You steer your player nearest the ball: the ring under his feet points where he runs.",
    "Win matches to earn coins, and spend them on new balls in the shop.",
    "Press P or Escape to pause the match."};

// Fills the anthem's bar from the left as it plays.
class AnthemProgress final : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> bar;
  void onFrame() override {
    // Adds up frame times from the moment this component starts running; it does not ask the sound
    // how far it has played.
    elapsed_ += gameObject().world().time().deltaTime();
    // Capped at 1 so the bar stops at the end of its track if the scene outlasts the anthem.
    // Halfway through, the value is 0.5.
    const float played = std::min(1.0f, elapsed_ / football::anthem::kAnthemSeconds);
    // The left edge stays at 0 and the right edge moves to the played share, so the bar scales
    // with its track, whatever the track's width.
    if (engine::RectTransform* b = bar.get()) b->setAnchors({0.0f, 0.0f}, {played, 1.0f});
  }

 private:
  float elapsed_ = 0.0f;
};

}  // namespace

void buildMatchStart(engine::World& world) {
  // Read once, so the title and the line beneath it cannot disagree.
  const bool competition = shell::Tournament_Manager::Tournament;
  engine::GameObject& camera = prematch::buildStage(world, kShot);
  engine::GameObject& centre = world.createObject("Centre spot");
  auto& orbit = camera.addComponent<football::Intro_cam>();
  // The orbit needs a transform to turn around, which is the only use of this otherwise empty
  // object.
  orbit.REferenceObj = &centre.transform();
  orbit.Angle = kOrbitDegreesPerSecond;

  engine::GameObject& ceremony = menus::buildMusic(world, "Anthem", kAnthemSound, kAnthemVolume);
  auto& anthem = ceremony.addComponent<football::anthem>();

  MenuScreen s(world);
  engine::GameObject& canvas = s.canvas();
  s.label(s.place(canvas, "Title", {0.5f, 1.0f}, {0, -18}, {1000, 60}),
          competition ? "THE COMPETITION" : "FRIENDLY MATCH", 44, MenuScreen::kGold, true);
  // The stage name is looked up only in a competition; a friendly never reads myIndex here.
  s.label(s.place(canvas, "Stage", {0.5f, 1.0f}, {0, -76}, {1000, 36}),
          competition ? football::SelectTeamManager::stageName(football::SelectTeamManager::myIndex)
                      : "Both teams stand for the anthem",
          26, MenuScreen::kWhite, true);

  // The card hands back its shield image, and the component that picks the shield is added to that
  // image's own object. The home side uses the Local key and the away side the Visit key, so each
  // key must stay paired with its component.
  engine::Image& localShield = prematch::teamCard(s, canvas, "Local card", "HOME", std::string(Keys::Local),
                                                  {0.5f, 0.5f}, {-kCardFromCentre, kCardsAbove}, kCardSize);
  localShield.gameObject().addComponent<football::AskLocalShield>().shields =
      football::NationalKits::shields();
  engine::Image& visitShield = prematch::teamCard(s, canvas, "Visit card", "AWAY", std::string(Keys::Visit),
                                                  {0.5f, 0.5f}, {kCardFromCentre, kCardsAbove}, kCardSize);
  visitShield.gameObject().addComponent<football::AskVisitShield>().shields =
      football::NationalKits::shields();
  s.label(s.place(canvas, "Versus", {0.5f, 0.5f}, {0, kCardsAbove + 20}, {140, 90}), "VS", 66,
          MenuScreen::kGold, true);

  // The anthem's card with its bar, and the tip under it.
  engine::RectTransform& anthemCard =
      s.place(canvas, "Anthem card", {0.5f, 0.0f}, {0, kBarFromBottom}, kAnthemCardSize);
  // Purely decorative panels are taken out of press handling so that they never catch a press.
  s.panel(anthemCard, MenuScreen::kCard).setRaycastTarget(false);
  s.label(s.place(anthemCard.gameObject(), "Anthem", {0.5f, 1.0f}, {0, -4}, {560, 30}),
          "\xE2\x99\xAA  NATIONAL ANTHEMS", 22, MenuScreen::kGold, true);
  engine::RectTransform& track =
      s.place(anthemCard.gameObject(), "Anthem bar", {0.5f, 0.0f}, {0, 10}, {540, 14});
  s.panel(track, MenuScreen::kInk).setRaycastTarget(false);
  engine::RectTransform& fill = s.fill(track.gameObject(), "Fill", 2);
  s.panel(fill, MenuScreen::kGold).setRaycastTarget(false);
  // A filled child starts out as wide as its parent, so without this the bar would look complete
  // until the first frame update.
  fill.setAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
  ceremony.addComponent<AnthemProgress>().bar = &fill;
  engine::RectTransform& tipCard =
      s.place(canvas, "Tip card", {0.5f, 0.0f}, {0, kTipFromBottom}, kTipCardSize);
  s.panel(tipCard, MenuScreen::kCard).setRaycastTarget(false);
  // Left blank on purpose: the TipsTeller on the same object is given the list of tips to show.
  engine::Text& tip = s.label(s.fill(tipCard.gameObject(), "Tip", 12), "", 24, MenuScreen::kWhite);
  tip.gameObject().addComponent<football::TipsTeller>().s = kTips;

  const engine::Ref<football::anthem> anthemRef(anthem);
  engine::Button& skip = s.button(
      canvas, "Skip", "SKIP  \xE2\x96\xB6", MenuScreen::kGreen, {1.0f, 0.0f}, {-34, kTipFromBottom},
      kSkipButton,
      [anthemRef] {
        if (anthemRef) anthemRef->Skip();
      },
      28);
  prematch::keyHints(s, kKeyHints, kHintsFromBottom);
  auto& keys = world.createObject("Keyboard").addComponent<engine::KeyboardNavigator>();
  keys.preferred = {&skip};

  if (engine::launchOptions().autoplay) {
    auto& autoplay = world.createObject("Autoplay").addComponent<shell::MenuAutoplay>();
    autoplay.navigator = &keys;
    // Autoplay lets the anthem run briefly and then presses the real skip button, so it needs no
    // separate way into the match.
    autoplay.script.push_back({kAutoplayListens, &skip, {}});
  }
}

}  // namespace scenes
