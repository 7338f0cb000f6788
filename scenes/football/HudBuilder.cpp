/*
 * Builds the match's 2D screen, its celebration confetti and its sounds, and stores what it makes
 * in the director, which runs the match with them. buildHud needs the director and the camera to
 * be in the scene already; it makes one canvas, fills it through the helpers, then adds the
 * prompts, the goal banner, the confetti and the audio objects. The crest images get no picture
 * here: they are listed with the camera's kit painter when there is one. Panels for later moments
 * are built at once and left inactive or scaled to zero.
 */
#include "scenes/football/HudBuilder.h"

#include <functional>
#include <memory>
#include <string>

#include "art/football/Shields.h"
#include "art/textures/PanelSprite.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Trace.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyboardNavigator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScreenBuilder.h"
#include "engine/ui/Text.h"
#include "football/match/CoreGame.h"
#include "football/match/GoalBanner.h"
#include "football/match/KitPainter.h"
#include "football/match/MatchPrompts.h"
#include "football/match/ResultLine.h"
#include "football/match/ScoreHUD.h"
#include "football/match/ScorerTimeHUD.h"
#include "football/menus/HomeButtonHUD.h"
#include "football/menus/SelectTeamManager.h"
#include "scenes/football/MatchSounds.h"
#include "shell/GiveReward.h"
#include "shell/SceneFlow.h"
#include "shell/SceneTable.h"

namespace scenes::match {

namespace {

using engine::Color;
using engine::Placement;
using engine::ScreenBuilder;
using engine::Vector2;
using engine::Vector3;

// The screen is laid out on a 1280 x 720 canvas that scales to any screen.
constexpr Vector2 kReferenceScreen{1280.0f, 720.0f};
constexpr Color kPanel{0.05f, 0.07f, 0.13f, 0.88f};
constexpr Color kPanelSolid{0.05f, 0.07f, 0.13f, 0.94f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f};
constexpr Color kGold{0.99f, 0.80f, 0.24f};
constexpr Color kLoss{0.90f, 0.26f, 0.24f};
constexpr Color kDraw{0.55f, 0.62f, 0.74f};
constexpr Color kClockText{0.06f, 0.08f, 0.14f};
constexpr Color kSubtle{0.78f, 0.84f, 0.95f};

// The scoreboard along the top edge, with the clock in a tab under it.
constexpr Vector2 kBoardSize{540.0f, 64.0f};
constexpr float kBoardFromTop = 0.0f;
constexpr Vector2 kBoardCrest{46.0f, 54.0f};
constexpr Vector2 kClockSize{118.0f, 34.0f};
constexpr int kScoreSize = 40;
constexpr int kCodeSize = 28;
constexpr int kClockSizeText = 24;

// The result panel in the middle of the screen, and the end-screen panel under it.
constexpr Vector2 kResultSize{640.0f, 260.0f};
constexpr float kResultAbove = 70.0f;
constexpr float kResultBand = 76.0f;
constexpr Vector2 kResultCrest{96.0f, 112.0f};
constexpr int kResultTitleSize = 52;
constexpr int kResultLineSize = 40;
constexpr Vector2 kRewardTab{170.0f, 36.0f};
constexpr Vector2 kCompleteSize{780.0f, 150.0f};
constexpr float kCompleteFromBottom = 36.0f;
constexpr Vector2 kButtonSize{220.0f, 62.0f};
// Measured from button to button, not as a gap: 246 leaves 26 between buttons 220 wide, and three
// of them take 2 * 246 + 220 = 712 of the panel's 780.
constexpr float kButtonSpacing = 246.0f;
constexpr int kButtonTextSize = 26;
constexpr Color kNextColour{0.16f, 0.68f, 0.36f};
constexpr Color kAgainColour{0.96f, 0.55f, 0.16f};
constexpr Color kHomeColour{0.20f, 0.50f, 0.92f};

// The confetti of a celebration, in front of the match camera.
constexpr float kConfettiRate = 70.0f;
// Distances in the camera's own space, since the emitters are its descendants.
constexpr float kConfettiAhead = 11.0f;
constexpr float kConfettiAside = 5.5f;

constexpr const char* kCrowdSound = "Sound/crowd_loop";
constexpr const char* kWinSound = "Sound/win_jingle";
constexpr const char* kFinalSound = "Sound/crowd_whistles";
constexpr float kCrowdVolume = 0.55f;
// Coins each result pays into the ball shop's balance.
constexpr int kWinReward = 100;
constexpr int kDrawReward = 40;
constexpr int kLossReward = 20;

// Made once per buildHud call and passed to the helpers by reference, so the panels share two
// sprites instead of generating one each.
struct Screen {
  std::shared_ptr<engine::Sprite> panel = art::PanelSprite::make(14);
  std::shared_ptr<engine::Sprite> pill = art::PanelSprite::make(17);
};

engine::Image& panel(Screen& s, engine::RectTransform& rect, Color colour, bool pill = false) {
  return ScreenBuilder::panel(rect, pill ? s.pill : s.panel, colour);
}

// The screen's lines are single lines: a score or a title never wraps.
engine::Text& text(engine::RectTransform& rect, const std::string& words, int size, Color colour, bool bold,
                   engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
  return ScreenBuilder::label(rect, words, {size, colour, bold, alignment, false});
}

// Adds an image without a sprite. It keeps the proportions of whatever shield it is given inside
// its box, and does not take part in pointer hits.
engine::Image& crest(engine::RectTransform& rect) {
  auto& image = rect.gameObject().addComponent<engine::Image>();
  image.setPreserveAspect(true);
  image.setRaycastTarget(false);
  return image;
}

void scoreboard(Screen& s, engine::GameObject& canvas, MatchScene& scene, football::KitPainter* painter,
                football::CoreGame& director) {
  // Fills the canvas and parents both the board and the clock tab, so the director can hide or
  // show the two together through scorerPanel.
  engine::RectTransform& holder = ScreenBuilder::element(canvas, "ScorerPanel", Placement::fill());
  director.scorerPanel = &holder.gameObject();

  engine::RectTransform& board =
      ScreenBuilder::element(holder.gameObject(), "Scoreboard",
                             Placement::at({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kBoardFromTop}, kBoardSize));
  panel(s, board, kPanelSolid);
  const Color localShirt = scene.localKit.shirt;
  // The visitors' colours depend on the local kit as well as their own. buildHud makes the same
  // call for the confetti, so the board and the celebration agree.
  const Color visitShirt = football::TeamKit::visitingAgainst(scene.localKit, scene.visitKit).shirt;
  panel(s,
        ScreenBuilder::element(board.gameObject(), "Local colour",
                               Placement::at({0.0f, 0.5f}, {0.0f, 0.5f}, {6.0f, 0.0f}, {8.0f, 46.0f})),
        localShirt, true);
  panel(s,
        ScreenBuilder::element(board.gameObject(), "Visit colour",
                               Placement::at({1.0f, 0.5f}, {1.0f, 0.5f}, {-6.0f, 0.0f}, {8.0f, 46.0f})),
        visitShirt, true);
  engine::Image& localCrest =
      crest(ScreenBuilder::element(board.gameObject(), "Local crest",
                                   Placement::at({0.0f, 0.5f}, {0.0f, 0.5f}, {22.0f, 0.0f}, kBoardCrest)));
  engine::Image& visitCrest =
      crest(ScreenBuilder::element(board.gameObject(), "Visit crest",
                                   Placement::at({1.0f, 0.5f}, {1.0f, 0.5f}, {-22.0f, 0.0f}, kBoardCrest)));
  director.spriteShieldLocal = &localCrest;
  director.spriteShieldVisit = &visitCrest;
  // The painter may be null. The director holds these two crests either way, but only the
  // painter's lists also take in the crests of the result panels.
  if (painter) {
    painter->localCrests.emplace_back(&localCrest);
    painter->visitCrests.emplace_back(&visitCrest);
  }
  // The crest ends at 22 + 46 = 68, so starting the code at 78 leaves a gap of 10. The visiting
  // side mirrors this with negative offsets from the right edge.
  text(ScreenBuilder::element(board.gameObject(), "Local code",
                              Placement::at({0.0f, 0.5f}, {0.0f, 0.5f}, {78.0f, 0.0f}, {100.0f, 44.0f})),
       art::Shields::code(scene.localTeam), kCodeSize, kWhite, true, engine::TextAnchor::MiddleLeft);
  text(ScreenBuilder::element(board.gameObject(), "Visit code",
                              Placement::at({1.0f, 0.5f}, {1.0f, 0.5f}, {-78.0f, 0.0f}, {100.0f, 44.0f})),
       art::Shields::code(scene.visitTeam), kCodeSize, kWhite, true, engine::TextAnchor::MiddleRight);
  engine::RectTransform& score = ScreenBuilder::element(
      board.gameObject(), "Score", Placement::at({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 56.0f}));
  // The opening text comes from ScoreHUD's own format function, so the board reads as a proper
  // score before the component first writes to it.
  text(score, football::ScoreHUD::format(0, 0), kScoreSize, kWhite, true);
  score.gameObject().addComponent<football::ScoreHUD>().coreGame = &director;

  // The tab's top is at -0 - 64 + 6 = -58, which tucks it 6 units into the board so that no gap
  // shows between the two.
  engine::RectTransform& clockTab = ScreenBuilder::element(
      holder.gameObject(), "Clock tab",
      Placement::at({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -kBoardFromTop - kBoardSize.y + 6.0f}, kClockSize));
  panel(s, clockTab, kGold, true);
  engine::RectTransform& clock = ScreenBuilder::element(clockTab.gameObject(), "Clock", Placement::fill());
  text(clock, football::ScorerTimeHUD::format(0, 0), kClockSizeText, kClockText, true);
  auto& timer = clock.gameObject().addComponent<football::ScorerTimeHUD>();
  timer.coreGame = &director;
  director.scorerTime = &timer;
}

// One result panel: a coloured band with the title over a dark card with both crests and the score.
engine::GameObject& resultPanel(Screen& s, engine::GameObject& canvas, MatchScene& scene,
                                football::KitPainter* painter, football::CoreGame& director,
                                const std::string& name, const std::string& title, Color band, int reward) {
  // Each result uses this same place on the canvas, so only one card should be active at a time.
  engine::RectTransform& card = ScreenBuilder::element(
      canvas, name, Placement::at({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, kResultAbove}, kResultSize));
  panel(s, card, kPanelSolid);
  engine::RectTransform& top = ScreenBuilder::element(
      card.gameObject(), "Band",
      Placement::at({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {kResultSize.x, kResultBand}));
  panel(s, top, band);
  text(ScreenBuilder::element(top.gameObject(), "Title", Placement::fill()), title, kResultTitleSize, kWhite,
       true);

  engine::Image& localCrest =
      crest(ScreenBuilder::element(card.gameObject(), "Local crest",
                                   Placement::at({0.0f, 0.0f}, {0.0f, 0.0f}, {36.0f, 36.0f}, kResultCrest)));
  engine::Image& visitCrest =
      crest(ScreenBuilder::element(card.gameObject(), "Visit crest",
                                   Placement::at({1.0f, 0.0f}, {1.0f, 0.0f}, {-36.0f, 36.0f}, kResultCrest)));
  // Each card adds its own pair, so the painter's lists grow with every panel built.
  if (painter) {
    painter->localCrests.emplace_back(&localCrest);
    painter->visitCrests.emplace_back(&visitCrest);
  }
  engine::RectTransform& line =
      ScreenBuilder::element(card.gameObject(), "Score line",
                             Placement::at({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 64.0f}, {380.0f, 60.0f}));
  // Empty for now because the score is not known while the screen is being built; the ResultLine
  // on the same object gets the director and both team codes to work from.
  text(line, "", kResultLineSize, kWhite, true);
  auto& result = line.gameObject().addComponent<football::ResultLine>();
  result.director = &director;
  result.localCode = art::Shields::code(scene.localTeam);
  result.visitCode = art::Shields::code(scene.visitTeam);
  text(ScreenBuilder::element(card.gameObject(), "Full time",
                              Placement::at({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 30.0f}, {380.0f, 30.0f})),
       "FULL TIME", 20, kSubtle, true);
  card.gameObject().setActive(false);
  // Added hidden: the panel pays its coins each time it is shown, not when it is made.
  card.gameObject().addComponent<shell::GiveReward>().Reward = reward;
  // Built up in place: GCC 12 at -O3 warns falsely of overlapping copies in "+" + number + " coins".
  std::string rewardWords = "+";
  // Made from the same number that GiveReward holds, so the words and the payment cannot drift
  // apart: 100 reads "+100 coins".
  rewardWords += std::to_string(reward);
  rewardWords += " coins";
  // On a tab of its own under the card: gold letters on the grass do not read.
  engine::RectTransform& rewardTab = ScreenBuilder::element(
      card.gameObject(), "Reward", Placement::at({0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, 4.0f}, kRewardTab));
  // The tab's top edge is pinned 4 units above the card's bottom edge, so 32 of its 36 units hang
  // below. As a child of the card it appears and disappears with it.
  panel(s, rewardTab, kPanelSolid, true);
  text(ScreenBuilder::element(rewardTab.gameObject(), "Coins", Placement::fill()), rewardWords, 22, kGold,
       true);
  return card.gameObject();
}

// Puts the button at the bottom centre of its parent; a caller that wants it elsewhere must move
// it afterwards, as the home button does.
engine::Button& button(Screen& s, engine::GameObject& parent, const std::string& name,
                       const std::string& label, Color colour, std::function<void()> press) {
  engine::Button& control = ScreenBuilder::button(
      parent, name, Placement::at({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 18.0f}, kButtonSize), s.pill, colour,
      label, {kButtonTextSize, kWhite, true, engine::TextAnchor::MiddleCenter, false});
  // The name and the action are captured by value because the handler outlives this call. The
  // click is traced before the action runs, since the action may start loading another scene.
  control.onClick.subscribe([name, press = std::move(press)] {
    engine::trace::event("click", {{"object", name}});
    press();
  });
  return control;
}

void endScreen(Screen& s, engine::GameObject& canvas, MatchScene& scene, football::KitPainter* painter,
               football::CoreGame& director) {
  // The three cards differ only in name, title, band colour and coins. All come back inactive, and
  // the director keeps a pointer to each.
  director.Youwin =
      &resultPanel(s, canvas, scene, painter, director, "Youwin", "YOU WIN!", kGold, kWinReward);
  director.Youlose =
      &resultPanel(s, canvas, scene, painter, director, "Youlose", "YOU LOSE", kLoss, kLossReward);
  director.DrawPanel =
      &resultPanel(s, canvas, scene, painter, director, "DrawPanel", "DRAW", kDraw, kDrawReward);

  // The director finds this panel by its name and shows it by scaling it up once the adverts are asked for.
  engine::RectTransform& complete = ScreenBuilder::element(
      canvas, "complete",
      Placement::at({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, kCompleteFromBottom}, kCompleteSize));
  // Hidden by scale and not by setActive(false), because an inactive panel would stay hidden
  // however it was scaled up.
  complete.transform().setLocalScale(Vector3::zero());
  panel(s, complete, kPanel);
  // Its bottom edge sits 8 units above the panel's top edge, outside the panel but still its
  // child, so it also vanishes while the panel is scaled to zero.
  engine::RectTransform& congrats = ScreenBuilder::element(
      complete.gameObject(), "congratsMessage",
      Placement::at({0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 8.0f}, {kCompleteSize.x, 40.0f}));
  text(congrats, "CHAMPIONS! You have beaten every team", 26, kGold, true);
  // Has its own switch on top of the panel's scale: the line shows only when it is active and the
  // panel is scaled up.
  congrats.gameObject().setActive(false);
  director.congratsMessage = &congrats.gameObject();
  text(ScreenBuilder::element(
           complete.gameObject(), "Match over",
           Placement::at({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -14.0f}, {kCompleteSize.x, 36.0f})),
       "What next?", 22, kSubtle, true);

  engine::RectTransform& row = ScreenBuilder::element(complete.gameObject(), "Buttons", Placement::fill());
  // Spaces the row's three children: the next button, the again button and the holder of the home
  // button.
  row.gameObject().addComponent<engine::RowLayout>().spacing = kButtonSpacing;
  // The next competition match: the counter moves on to the next opponent, whose pre-match follows.
  director.nextButton = &button(s, row.gameObject(), "nextButton", "NEXT MATCH", kNextColour, [] {
                           // Looked up at the moment of the press, so no pointer has to stay valid
                           // until then. Without a selector the press does nothing, not even load
                           // the scene.
                           auto* selector =
                               engine::World::current().findObjectOfType<football::SelectTeamManager>();
                           if (!selector) return;
                           // Must come before the load, so that the pre-match scene starts with
                           // the counter already moved.
                           selector->MyDown();
                           shell::SceneFlow::load(shell::SceneTable::matchstart.name);
                         }).gameObject();
  // The handler keeps this reference and tests it when pressed, instead of relying on the director
  // still being there.
  const engine::Ref<football::CoreGame> game(director);
  director.againButton = &button(s, row.gameObject(), "againButton", "PLAY AGAIN", kAgainColour, [game] {
                            if (football::CoreGame* d = game.get())
                              d->startLoadScene(std::string(shell::SceneTable::Football_Match.name));
                          }).gameObject();
  // A holder the size of one button, which takes the third place in the row. The director gets
  // this holder, not the button inside it, so switching it also switches the button.
  engine::RectTransform& normal =
      ScreenBuilder::element(row.gameObject(), "normalButtons",
                             Placement::at({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 18.0f}, kButtonSize));
  engine::GameObject& home = normal.gameObject();
  auto& goHome = home.addComponent<football::HomeButtonHUD>();
  const engine::Ref<football::HomeButtonHUD> homeRef(goHome);
  engine::GameObject& homeButton = button(s, home, "homeButton", "HOME", kHomeColour, [homeRef] {
                                     if (homeRef) homeRef->OnClick();
                                   }).gameObject();
  // Stretches the button over its holder. Left at the placement button() gives it, it would sit 18
  // units above the holder's bottom edge and out of line with its neighbours.
  if (auto* rect = homeButton.getComponent<engine::RectTransform>()) {
    rect->setAnchors({0, 0}, {1, 1});
    rect->setAnchoredPosition({0, 0});
    rect->setSizeDelta({0, 0});
  }
  director.normalButtons = &normal.gameObject();
  auto& navigator = complete.gameObject().addComponent<engine::KeyboardNavigator>();
  navigator.ownControlsOnly = true;
  // Listed in the order next, again, home. The home button is named itself because its holder,
  // which the director knows, carries no Button component.
  for (const engine::GameObject* choice :
       {director.nextButton.get(), director.againButton.get(), &homeButton}) {
    navigator.preferred.emplace_back(choice->getComponent<engine::Button>());
  }

  // The cover shown while an advert loads, found by its name and scaled up by the director.
  engine::RectTransform& cover = ScreenBuilder::element(canvas, "loadingads", Placement::fill());
  // Kept active at zero scale like the end-screen panel, for the same reason. Its dimming image
  // and its text both fill the canvas.
  cover.transform().setLocalScale(Vector3::zero());
  auto& dim = cover.gameObject().addComponent<engine::Image>();
  dim.setColor(Color(0.0f, 0.0f, 0.0f, 0.6f));
  text(ScreenBuilder::element(cover.gameObject(), "Loading", Placement::fill()), "LOADING...", 34, kWhite,
       true);
}

// Makes six emitters, three colours on each side of the view, under one root, so a whole
// celebration is switched with a single setActive.
engine::GameObject& confetti(engine::World& world, engine::GameObject& camera, const std::string& name,
                             const football::TeamKit& kit) {
  engine::GameObject& root = world.createObject(name);
  // Following the camera keeps the emitters at the same place in the view wherever the camera
  // goes.
  root.transform().setParent(&camera.transform(), false);
  const Color colours[] = {kit.shirt, kit.trim, kGold};
  int index = 0;
  for (const float side : {-1.0f, 1.0f}) {
    for (const Color colour : colours) {
      engine::GameObject& emitter = world.createObject("Confetti");
      emitter.transform().setParent(&root.transform(), false);
      emitter.transform().setLocalPosition({side * kConfettiAside, -3.0f, kConfettiAhead});
      // Tilted steeply upwards, with the turn changing sign with the side so that the two groups
      // mirror each other.
      emitter.transform().setLocalEulerAngles({-75.0f, side * -18.0f, 0.0f});
      auto& particles = emitter.addComponent<engine::ParticleSystem>();
      // The rate is shared by the three colours of a side, so each side gives 70 pieces a second
      // and both together 140.
      particles.setEmissionRate(kConfettiRate / 3.0f);
      particles.setStartLifetime(2.6f);
      // Gives speeds of 9, 10 and 11 for the three colours. The index runs on from 3 to 5 on the
      // second side, and the remainder brings back the same speeds there.
      particles.setStartSpeed(9.0f + static_cast<float>(index % 3));
      particles.setStartSize(0.22f);
      particles.setShapeAngle(22.0f);
      particles.setShapeRadius(0.3f);
      particles.setGravityModifier(0.35f);
      particles.setStartColor(colour);
      // White leaves the start colour as it is, so the pieces keep their hue and only fade out
      // over their life.
      particles.setColorOverLifetime(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
      // Pieces already in the air stay where they are in the world when the camera moves; only the
      // emitters travel with it.
      particles.setSimulationSpace(engine::ParticleSystem::SimulationSpace::World);
      ++index;
    }
  }
  // Nothing is emitted until the root is activated.
  root.setActive(false);
  return root;
}

void sounds(engine::World& world, football::CoreGame& director) {
  engine::GameObject& crowd = world.createObject("fifaaudio");
  auto& loop = crowd.addComponent<engine::AudioSource>();
  loop.setClip(matchSound(kCrowdSound));
  loop.setLoop(true);
  loop.setVolume(kCrowdVolume);

  engine::GameObject& jingle = world.createObject("winaudio");
  // Switched off before the source is added, so the jingle cannot start while the match is being
  // built.
  jingle.setActive(false);
  jingle.addComponent<engine::AudioSource>().setClip(matchSound(kWinSound));
  director.winaudio = &jingle;
  // Only the clip is handed over; no audio source is made for it here.
  director.finalSound = matchSound(kFinalSound);
}

}  // namespace

void buildHud(MatchScene& scene) {
  engine::World& world = scene.world;
  football::CoreGame* director = scene.director.get();
  engine::GameObject* camera = scene.camera.get();
  // Leaves before anything is created, so a scene without a director or a camera gets no
  // half-built screen.
  if (!director || !camera) return;
  football::KitPainter* painter = camera->getComponent<football::KitPainter>();

  Screen s;
  engine::GameObject& canvasObject = world.createObject("Match screen");
  auto& canvas = canvasObject.addComponent<engine::Canvas>();
  canvas.setScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
  canvas.setReferenceResolution(kReferenceScreen);
  // Weighs width and height equally, so a window of another shape scales the layout by a
  // compromise between the two. At 1280 x 720 one unit is one pixel.
  canvas.setMatchWidthOrHeight(0.5f);

  scoreboard(s, canvasObject, scene, painter, *director);
  endScreen(s, canvasObject, scene, painter, *director);
  canvasObject.addComponent<football::MatchPrompts>().coreGame = director;
  auto& banner = canvasObject.addComponent<football::GoalBanner>();
  banner.coreGame = director;
  // The banner's names are the same short codes the scoreboard shows.
  banner.localName = art::Shields::code(scene.localTeam);
  banner.visitName = art::Shields::code(scene.visitTeam);

  const football::TeamKit away = football::TeamKit::visitingAgainst(scene.localKit, scene.visitKit);
  // The celebrations stay apart because each takes its own side's shirt and trim; the gold pieces
  // are common to both.
  director->celebratingMY = &confetti(world, *camera, "Local celebration", scene.localKit);
  director->celebratingEnemy = &confetti(world, *camera, "Visiting celebration", away);
  sounds(world, *director);
}

}  // namespace scenes::match
