/*
 * Builds the walk-out scene: two files of players who walk towards the camera, a looping crowd
 * sound, a banner with both teams and a kick-off button. team and bannerSide each run once per
 * side, with -1 for the home team and 1 for the visitors, and both read the chosen team from the
 * stored preferences. The match starts through one Enable_2ndcam component, which the timer and
 * the button both reach.
 */
#include "scenes/PlayerEntry.h"

#include <string>
#include <string_view>

#include "art/football/Shields.h"
#include "engine/app/LaunchOptions.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Resources.h"
#include "engine/ui/KeyboardNavigator.h"
#include "football/match/TeamFile.h"
#include "football/menus/AskVisitShield.h"
#include "football/menus/KitFigure.h"
#include "football/menus/NationalKits.h"
#include "football/menus/ShowMyTeam.h"
#include "football/menus/WalkOut.h"
#include "football/players/Enable_2ndcam.h"
#include "scenes/prematch/PrematchStage.h"
#include "shell/MenuAutoplay.h"
#include "shell/PreferenceKeys.h"

namespace scenes {

namespace {

using engine::Vector2;
using engine::Vector3;
using menus::MenuScreen;
using Keys = shell::PreferenceKeys;

// The teams walk along the halfway line towards the camera, which waits for them low, just ahead.
constexpr prematch::CameraShot kShot{{0.5f, 1.7f, -3.4f}, {-8.0f, 1.0f, 0.2f}, 44.0f};
constexpr int kPlayersPerTeam = 5;
constexpr float kLineStart = -13.0f;
constexpr float kSpacing = 1.6f;
// Distance of each file from the halfway line, so the two files are 1.5 apart.
constexpr float kLineApart = 0.75f;
constexpr float kWalkSpeed = 1.3f;
constexpr float kWalkDistance = 9.0f;
// Seconds between one player setting off and the next, so that a file doesn't move as one block.
constexpr float kSetOffEvery = 0.25f;
// Facing +x, the way they walk.
constexpr float kWalkHeading = 90.0f;
// The match kicks off once the teams have walked out and stood a moment.
constexpr float kKickOffAfter = kWalkDistance / kWalkSpeed + kSetOffEvery * kPlayersPerTeam + 2.0f;
constexpr const char* kCrowdSound = "Sound/crowd_loop";
constexpr float kCrowdVolume = 0.6f;
constexpr Vector2 kKickOffButton{270.0f, 70.0f};
// Beside the key hints, above the advert banner.
constexpr float kKickOffFromBottom = MenuScreen::kBannerClearance + 8.0f;
constexpr Vector2 kBannerSize{760.0f, 96.0f};
constexpr Vector2 kBannerShield{70.0f, 80.0f};
constexpr double kAutoplayWatches = 3.0;
constexpr const char* kKeyHints = "ENTER kick off";

// One side walking out in the kit it plays the match in: the visitors in their change kit when their
// shirts would be mistaken for the home team's.
void team(engine::World& world, const char* key, float side) {
  // Both sides need the home team's name, because the visitors' kit is chosen against it.
  const std::string home = prematch::storedTeam(football::TeamFile::kLocalKey);
  // The string_view compares the text of the keys; comparing the bare pointers would only test
  // whether they share an address.
  const auto kit = std::string_view(key) == football::TeamFile::kLocalKey
                       ? football::NationalKits::kitTexture(home)
                       : football::NationalKits::visitingKitTexture(home, prematch::storedTeam(key));
  for (int i = 0; i < kPlayersPerTeam; ++i) {
    engine::GameObject& player = world.createObject(std::string(key) + " player");
    // Each further player stands one spacing behind the one before, since the walk runs towards
    // +x.
    player.transform().setPosition({kLineStart - kSpacing * static_cast<float>(i), 0.0f, side * kLineApart});
    player.transform().setEulerAngles({0.0f, kWalkHeading, 0.0f});
    football::KitFigure::make(player, kit);
    auto& walk = player.addComponent<football::WalkOut>();
    walk.speed = kWalkSpeed;
    walk.distance = kWalkDistance;
    // The leader sets off at once and the fifth player after 4 * 0.25 = 1 second.
    walk.delay = kSetOffEvery * static_cast<float>(i);
  }
}

// A team's name and shield on the banner, on one side of the "VS".
void bannerSide(MenuScreen& s, engine::GameObject& banner, const char* key, float side) {
  // A side of -1 anchors to the banner's left edge and 1 to its right. The offsets below multiply
  // by the negated side, so both shields and both names move inwards: 18 becomes +18 on the left
  // and -18 on the right.
  const engine::Vector2 anchor{side < 0 ? 0.0f : 1.0f, 0.5f};
  const std::string team = prematch::storedTeam(key);
  engine::Image& shield =
      s.picture(s.place(banner, std::string(key) + " shield", anchor, {side * -18, 0}, kBannerShield),
                football::NationalKits::shield(team));
  // Each side has its own component for the shield, and both are given the same set of shields.
  if (side < 0) {
    shield.gameObject().addComponent<football::ShowMyTeam>().shields = football::NationalKits::shields();
  } else {
    shield.gameObject().addComponent<football::AskVisitShield>().shields = football::NationalKits::shields();
  }
  s.label(s.place(banner, std::string(key) + " name", anchor, {side * -100, 0}, {220, 60}),
          art::Shields::code(team), 40, MenuScreen::kWhite, true,
          side < 0 ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight);
}

}  // namespace

void buildPlayerEntry(engine::World& world) {
  prematch::buildStage(world, kShot);
  team(world, "Local", -1.0f);
  team(world, "Visit", 1.0f);
  engine::GameObject& crowd = world.createObject("Crowd");
  auto& roar = crowd.addComponent<engine::AudioSource>();
  roar.setClip(engine::Resources::global().get<engine::AudioClip>(kCrowdSound));
  // Loops so that the crowd lasts however long the scene stays up.
  roar.setLoop(true);
  roar.setVolume(kCrowdVolume);
  roar.setPlayOnAwake(true);

  engine::GameObject& kickOffObject = world.createObject("Kick off");
  auto& kickOff = kickOffObject.addComponent<football::Enable_2ndcam>();
  // The wait is 9 / 1.3 + 0.25 * 5 + 2, about 10.2 seconds. The last player sets off at 1 second
  // and needs about 6.9 more, so he stands for some 2 seconds before the kick-off. It follows the
  // walk constants, so a change to them moves the kick-off too.
  kickOff.invoke("startMatch", kKickOffAfter);
  // The button's callback keeps this reference and tests it before use, rather than holding a bare
  // pointer to the component.
  const engine::Ref<football::Enable_2ndcam> kickOffRef(kickOff);

  MenuScreen s(world);
  engine::GameObject& canvas = s.canvas();
  engine::RectTransform& banner = s.place(canvas, "Banner", {0.5f, 1.0f}, {0, -18}, kBannerSize);
  // The panel is only a backdrop, so it must not take pointer hits.
  s.panel(banner, MenuScreen::kCard).setRaycastTarget(false);
  bannerSide(s, banner.gameObject(), "Local", -1.0f);
  bannerSide(s, banner.gameObject(), "Visit", 1.0f);
  s.label(s.place(banner.gameObject(), "Versus", {0.5f, 0.5f}, {0, 0}, {120, 70}), "VS", 44,
          MenuScreen::kGold, true);
  s.label(s.place(canvas, "Walk-out", {0.5f, 1.0f}, {0, -122}, {700, 36}), "THE TEAMS WALK OUT", 26,
          MenuScreen::kWhite, true);
  engine::Button& start = s.button(
      canvas, "Kick off", "KICK OFF  \xE2\x96\xB6", MenuScreen::kGreen, {1.0f, 0.0f},
      {-34, kKickOffFromBottom}, kKickOffButton,
      [kickOffRef] {
        if (kickOffRef) kickOffRef->startMatch();
      },
      30);
  prematch::keyHints(s, kKeyHints);
  auto& keys = world.createObject("Keyboard").addComponent<engine::KeyboardNavigator>();
  // Starts the keyboard on the kick-off button, which is what the key hint promises for ENTER.
  keys.preferred = {&start};

  if (engine::launchOptions().autoplay) {
    auto& autoplay = world.createObject("Autoplay").addComponent<shell::MenuAutoplay>();
    autoplay.navigator = &keys;
    // One step on the same button the player would use. Its wait of 3 is shorter than the timer's
    // 10.2 seconds, so an autoplay run doesn't sit through the whole walk.
    autoplay.script.push_back({kAutoplayWatches, &start, {}});
  }
}

}  // namespace scenes
