/*
 * Builds the whole screen in one pass, then leaves it to components and button callbacks. A
 * SelectTeamManager on a card's shield ties together that side's key, kit materials and sparkle,
 * and the card's arrows page it. The tournament flag, read once at the start, decides the
 * right-hand side: a friendly gives it a second selector linked to the first, while the
 * competition gives it components that follow the opponent reached. Callbacks outlive the builder,
 * so those that reach components hold engine::Ref handles and test them before use.
 */
#include "scenes/TeamSelection.h"

#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/KeyboardNavigator.h"
#include "football/menus/DifficultyChoice.h"
#include "football/menus/Dummylocal_manager.h"
#include "football/menus/FriendlyMatch.h"
#include "football/menus/KitFigure.h"
#include "football/menus/LevelOfDifficulty.h"
#include "football/menus/MenuPlayerFadeControl.h"
#include "football/menus/NationalKits.h"
#include "football/menus/OnClickUp.h"
#include "football/menus/PlayMatchHUD.h"
#include "football/menus/SelectTeamManager.h"
#include "football/menus/TeamList.h"
#include "scenes/menus/MenuServices.h"
#include "scenes/prematch/PrematchStage.h"
#include "shell/MenuAutoplay.h"
#include "shell/PreferenceKeys.h"
#include "shell/SceneFlow.h"
#include "shell/Tournament_Manager.h"
#include "shell/buttonmanager1.h"

namespace scenes {

namespace {

using engine::Vector2;
using engine::Vector3;
using football::SelectTeamManager;
using menus::MenuScreen;
using Keys = shell::PreferenceKeys;

// The camera stands on the pitch facing the two figures, the showcase figure further back between them.
constexpr prematch::CameraShot kShot{{0.0f, 1.5f, -5.6f}, {0.0f, 0.85f, 0.0f}, 38.0f};
constexpr float kFigureAside = 0.95f;
// With the camera at z -5.6, this figure is 9.6 units away along z against 5.6 for the two in
// front.
constexpr Vector3 kShowcaseAt{0.0f, 0.0f, 4.0f};
// The figures face the camera: they are made facing +z.
constexpr float kFacingCamera = 180.0f;

constexpr Vector2 kCardSize{320.0f, 430.0f};
constexpr float kCardFromSide = 34.0f;
constexpr float kCardAbove = 36.0f;
constexpr Vector2 kArrowSize{54.0f, 54.0f};
constexpr Vector2 kLevelButton{150.0f, 50.0f};
constexpr float kLevelGap = 14.0f;
constexpr Vector2 kPlayButton{290.0f, 74.0f};
constexpr Vector2 kBackButton{210.0f, 60.0f};
// Above the advert banner: the back and play buttons beside the key hints, the difficulty row over them.
constexpr float kButtonsFromBottom = MenuScreen::kBannerClearance + 8.0f;
// Only 28 units above the foot of the Play button, which is 74 high, so the two share some height
// and are kept apart sideways: the row reaches 260 units from the middle, Play 34 + 290 = 324 in
// from the right edge.
constexpr float kDifficultyFromBottom = MenuScreen::kBannerClearance + 36.0f;
constexpr const char* kMusic = "Sound/BG_Football_Menu";
constexpr float kMusicVolume = 0.4f;
constexpr const char* kKeyHints = "ARROWS move  \xC2\xB7  ENTER press  \xC2\xB7  ESC back";

// A figure of the scene on the grass, facing the camera, in no kit until its selector dresses it.
art::HumanoidRig::Materials figure(engine::World& world, const std::string& name, Vector3 at) {
  engine::GameObject& body = world.createObject(name);
  body.transform().setPosition(at);
  body.transform().setEulerAngles({0.0f, kFacingCamera, 0.0f});
  // The caller keeps the returned materials, since they are the handle through which the figure is
  // dressed later.
  return football::KitFigure::make(body, nullptr);
}

// The sparkle at a figure's feet when its team changes.
engine::ParticleSystem& sparkle(engine::World& world, Vector3 at, engine::Color colour) {
  engine::GameObject& burst = world.createObject("Sparkle");
  // Just above the grass and 0.3 towards the camera, which looks from negative z, so the burst
  // starts in front of the feet.
  burst.transform().setPosition(at + Vector3(0.0f, 0.1f, -0.3f));
  // A quarter turn about x points the object's z axis straight up.
  burst.transform().setEulerAngles({-90.0f, 0.0f, 0.0f});
  auto& particles = burst.addComponent<engine::ParticleSystem>();
  particles.setPlayOnAwake(false);
  particles.setLoop(false);
  particles.setDuration(0.3f);
  // 90 a second for 0.3 seconds gives about 27 particles a burst, and the last of them is gone
  // roughly 0.9 seconds after the start.
  particles.setEmissionRate(90.0f);
  particles.setStartLifetime(0.6f);
  particles.setStartSpeed(1.6f);
  particles.setStartSize(0.07f);
  particles.setShapeAngle(35.0f);
  particles.setGravityModifier(0.4f);
  particles.setStartColor(colour);
  return particles;
}

// Keeps the competition's next opponent stored and its figure dressed: the opponent changes when the
// player picks the team the counter has reached.
class CompetitionOpponent final : public engine::Behaviour {
 public:
  // Set by the builder straight after the component is added, before its first frame.
  art::HumanoidRig::Materials materials;
  void onFrame() override {
    // Polled every frame, so the stored opponent and the kit keep up with the player's choice
    // without this component holding any link to the local selector.
    SelectTeamManager::storeCompetitionOpponent();
    football::KitFigure::wear(materials,
                              football::NationalKits::kitTexture(SelectTeamManager::competitionOpponent()));
  }
};

// Puts the selector on the shield's own object and hands it all it changes when paging: the shield
// pictures, the figure's materials, the kit textures and the sparkle.
SelectTeamManager& selector(engine::Image& shield, const char* key, const art::HumanoidRig::Materials& kit,
                            engine::ParticleSystem& burst) {
  auto& chooser = shield.gameObject().addComponent<SelectTeamManager>();
  chooser.localOrVisiting_PlayerSetting = key;
  chooser.shields = football::NationalKits::shields();
  chooser.Shirt = kit.shirt;
  // The field names do not tell: NUm takes the sleeves and num1 the shorts.
  chooser.NUm = kit.sleeves;
  chooser.num1 = kit.shorts;
  chooser.ps = &burst;
  // Paired by index with TeamList::kTeams, so entry 3, Argentina, receives the kit of kTeams[3].
  // Reordering or adding teams there means changing this table too: it has seven entries, and the
  // loop below runs to the size of kTeams.
  std::shared_ptr<engine::Texture>* textures[] = {&chooser.France,    &chooser.England, &chooser.Brazil,
                                                  &chooser.Argentina, &chooser.Italy,   &chooser.EEUU,
                                                  &chooser.Germany};
  for (std::size_t i = 0; i < football::TeamList::kTeams.size(); ++i) {
    *textures[i] = football::NationalKits::kitTexture(football::TeamList::kTeams[i]);
  }
  return chooser;
}

// The arrows of one card, kept so that autoplay can press them; both are null when a side has no
// arrows.
struct Pager {
  engine::Button* previous;
  engine::Button* next;
};

// The previous and next arrows in the bottom corners of a team card.
Pager arrows(MenuScreen& s, engine::Image& shield, SelectTeamManager& chooser) {
  // The arrows belong to the card rather than the shield, so the shield must stay a direct child
  // of its card.
  engine::GameObject& card = shield.transform().parent()->gameObject();
  const engine::Ref<SelectTeamManager> chooserRef(chooser);
  engine::Button& previous = s.button(card, "Previous team", "\xE2\x97\x80", MenuScreen::kBlue, {0.0f, 0.0f},
                                      {12, 12}, kArrowSize, [chooserRef] {
                                        if (chooserRef) chooserRef->Down();
                                      });
  // The two arrows take different routes: the previous one calls Down() on the selector itself,
  // the next one goes through this component, which needs its selector set before a click arrives.
  auto& up = card.addComponent<football::OnClickUp>();
  up.selectTeamManager = &chooser;
  const engine::Ref<football::OnClickUp> upRef(up);
  engine::Button& next = s.button(card, "Next team", "\xE2\x96\xB6", MenuScreen::kBlue, {1.0f, 0.0f},
                                  {-12, 12}, kArrowSize, [upRef] {
                                    if (upRef) upRef->OnClick();
                                  });
  return {&previous, &next};
}

// The three difficulty buttons along the bottom, the stored one marked.
std::vector<engine::Button*> difficulty(MenuScreen& s) {
  engine::RectTransform& row =
      s.place(s.canvas(), "Difficulty", {0.5f, 0.0f}, {0, kDifficultyFromBottom}, {520, 110});
  // On a card like the teams': the pitch behind is too bright for the heading.
  s.panel(row, MenuScreen::kCard).setRaycastTarget(false);
  row.gameObject().addComponent<football::LevelOfDifficulty>();
  auto& choice = row.gameObject().addComponent<football::DifficultyChoice>();
  choice.chosenColour = MenuScreen::kOrange;
  choice.otherColour = MenuScreen::kCardLight;
  const engine::Ref<football::DifficultyChoice> choiceRef(choice);
  s.label(s.place(row.gameObject(), "Heading", {0.5f, 1.0f}, {0, 0}, {400, 36}), "DIFFICULTY", 24,
          MenuScreen::kWhite, true);
  const char* words[] = {"EASY", "MEDIUM", "HARD"};
  std::vector<engine::Button*> buttons;
  for (int i = 0; i < 3; ++i) {
    // Centres the middle button: 150 + 14 puts the three at x -164, 0 and 164. Together they span
    // 478 of the row's 520 units.
    const float x = (static_cast<float>(i) - 1.0f) * (kLevelButton.x + kLevelGap);
    engine::Button& button = s.button(
        row.gameObject(), words[i], words[i], MenuScreen::kCardLight, {0.5f, 0.0f}, {x, 8}, kLevelButton,
        [choiceRef, i] {
          if (choiceRef) choiceRef->choose(i);
        },
        22);
    // Filed under the same index that the button passes to choose(), so the face that gets marked
    // matches the level picked: 0 easy, 1 medium, 2 hard.
    choice.faces[static_cast<std::size_t>(i)] = button.gameObject().getComponent<engine::Image>();
    buttons.push_back(&button);
  }
  return buttons;
}

}  // namespace

void buildTeamSelection(engine::World& world) {
  const bool competition = shell::Tournament_Manager::Tournament;
  prematch::buildStage(world, kShot);
  // Looked up after the stage is built, so that one the stage brings is found as well. If there is
  // none, the Ref is empty and the press handler does nothing.
  auto* buttons = world.findObjectOfType<shell::buttonmanager1>();
  const engine::Ref<shell::buttonmanager1> buttonsRef(buttons);

  menus::buildMusic(world, "Menu music", kMusic, kMusicVolume);

  const Vector3 localAt{-kFigureAside, 0.0f, 0.0f};
  const Vector3 visitAt{kFigureAside, 0.0f, 0.0f};
  const art::HumanoidRig::Materials localKit = figure(world, "Local figure", localAt);
  const art::HumanoidRig::Materials visitKit = figure(world, "Visit figure", visitAt);

  // The kit showcase: a figure at the back that changes into one team's kit after another.
  engine::GameObject& showcase = world.createObject("Kit showcase");
  showcase.transform().setPosition(kShowcaseAt);
  showcase.transform().setEulerAngles({0.0f, kFacingCamera, 0.0f});
  engine::GameObject& showcaseBack = world.createObject("Kit showcase behind");
  auto& parade = showcase.addComponent<football::MenuPlayerFadeControl>();
  // The front figure starts in the first team's kit and the back one in none.
  parade.front = football::KitFigure::make(showcase, football::NationalKits::kitTexture(parade.kTeams[0]));
  parade.back = football::KitFigure::make(showcaseBack, nullptr);
  parade.backGuy = &showcaseBack;

  // A local that ends with this function, so no callback may capture it.
  MenuScreen s(world);
  s.setPressSound([buttonsRef] {
    if (buttonsRef) buttonsRef->playaudio1();
  });
  engine::GameObject& canvas = s.canvas();
  // Called here only from the competition branch of the Play button, despite its name; a friendly
  // starts through PlayMatchHUD.
  auto& setUp = world.createObject("Match set-up").addComponent<football::FriendlyMatch>();
  const engine::Ref<football::FriendlyMatch> setUpRef(setUp);

  s.label(s.place(canvas, "Title", {0.5f, 1.0f}, {0, -18}, {900, 60}),
          competition ? "THE COMPETITION" : "FRIENDLY MATCH", 46, MenuScreen::kGold, true);
  engine::Text& subtitle =
      s.label(s.place(canvas, "Subtitle", {0.5f, 1.0f}, {0, -76}, {900, 36}),
              competition ? "" : "Pick your team and your opponent", 26, MenuScreen::kWhite, true);

  engine::Image& localShield =
      prematch::teamCard(s, canvas, "Your team", "YOUR TEAM", std::string(Keys::Local), {0.0f, 0.5f},
                         {kCardFromSide, kCardAbove}, kCardSize);
  SelectTeamManager& local =
      selector(localShield, "Local", localKit, sparkle(world, localAt, MenuScreen::kGold));
  const Pager localPager = arrows(s, localShield, local);

  engine::Image& visitShield = prematch::teamCard(s, canvas, "Opponent", "OPPONENT", std::string(Keys::Visit),
                                                  {1.0f, 0.5f}, {-kCardFromSide, kCardAbove}, kCardSize);
  // Stays null in the competition, where the opponent cannot be paged.
  Pager visitPager{nullptr, nullptr};
  if (competition) {
    // The opponent is the competition's: its shield, and the stage named in the subtitle.
    visitShield.gameObject().addComponent<football::Dummylocal_manager>().shields =
        football::NationalKits::shields();
    // figure() returns only the materials, so the object is found again by name. The string must
    // match the one given above, because the result is dereferenced at once.
    engine::GameObject& visitFigure = *world.find("Visit figure");
    visitFigure.addComponent<CompetitionOpponent>().materials = visitKit;
    // Linked before checkLEvel() runs, so the subtitle, left empty above for this mode, is already
    // in the selector's hands.
    local.Matchname = &subtitle;
    local.checkLEvel();
  } else {
    SelectTeamManager& visit =
        selector(visitShield, "Visit", visitKit, sparkle(world, visitAt, MenuScreen::kWhite));
    // Linked both ways once both selectors exist; in the competition otherManager is not set here.
    visit.otherManager = &local;
    local.otherManager = &visit;
    visitPager = arrows(s, visitShield, visit);
  }

  const std::vector<engine::Button*> levels = difficulty(s);
  auto& playFriendly = canvas.addComponent<football::PlayMatchHUD>();
  const engine::Ref<football::PlayMatchHUD> playRef(playFriendly);
  engine::Button& play = s.button(
      canvas, "Play", "PLAY  \xE2\x96\xB6", MenuScreen::kGreen, {1.0f, 0.0f},
      {-kCardFromSide, kButtonsFromBottom}, kPlayButton,
      [setUpRef, playRef, competition] {
        if (!competition) {
          if (playRef) playRef->OnClick();
          return;
        }
        // Stored once more on the press itself, so a team change made since CompetitionOpponent's
        // last frame still counts before the match is set up.
        SelectTeamManager::storeCompetitionOpponent();
        if (setUpRef) setUpRef->QuickPlayNew(std::string(shell::SceneTable::matchstart.name));
      },
      32);
  // Shared by the Back button and the keyboard's back key, so both leave the same way.
  const auto back = [] { shell::SceneFlow::load(shell::SceneFlow::kMainMenu); };
  s.button(canvas, "Back", "\xE2\x97\x80  BACK", MenuScreen::kGrey, {0.0f, 0.0f},
           {kCardFromSide, kButtonsFromBottom + 7}, kBackButton, back, 26);
  prematch::keyHints(s, kKeyHints);
  // The friendly's play button covers the whole screen while the pre-match scene loads.
  engine::RectTransform& cover = s.fill(canvas, "Loading");
  s.panel(cover, MenuScreen::kDim, false);
  s.label(s.fill(cover.gameObject(), "Words"), "LOADING...", 44, MenuScreen::kWhite, true);
  // Hidden until needed, then handed to PlayMatchHUD, which only the friendly branch of the Play
  // button calls.
  cover.gameObject().setActive(false);
  playFriendly.loading = &cover.gameObject();

  auto& keys = world.createObject("Keyboard").addComponent<engine::KeyboardNavigator>();
  keys.preferred = {&play};
  keys.onBack.subscribe(keys, back);

  if (engine::launchOptions().autoplay) {
    // A player looks over the teams, pages each side a little, picks a level and plays.
    auto& autoplay = world.createObject("Autoplay").addComponent<shell::MenuAutoplay>();
    autoplay.navigator = &keys;
    autoplay.script.push_back({1.0, localPager.next, {}});
    autoplay.script.push_back({0.6, localPager.next, {}});
    // A friendly thus runs five steps: next twice, the opponent's previous once, easy, play. The
    // competition skips this one and runs four.
    if (visitPager.previous) autoplay.script.push_back({0.6, visitPager.previous, {}});
    autoplay.script.push_back({0.6, levels[0], {}});
    autoplay.script.push_back({0.8, &play, {}});
  }
}

}  // namespace scenes
