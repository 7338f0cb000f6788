#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneList.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "football/match/CoreGame.h"
#include "football/match/Corner_Script.h"
#include "football/match/Goal.h"
#include "football/match/GoalBanner.h"
#include "football/match/KitPainter.h"
#include "football/match/MatchPrompts.h"
#include "football/match/ScorerTimeHUD.h"
#include "football/menus/SelectTeamManager.h"
#include "football/players/AutoplayPilot.h"
#include "football/players/GoalKeeperr.h"
#include "football/players/MyCamera.h"
#include "scenes/MainMenu.h"
#include "scenes/MatchStart.h"
#include "scenes/Scenes.h"
#include "shell/AdsManager.h"
#include "shell/PauseScript.h"
#include "shell/SceneTable.h"
#include "shell/Tournament_Manager.h"
#include "tests/scenes/MatchRun.h"

namespace scenes_test {
namespace {

using engine::GameObject;

TEST(MatchScene, IsTheMatchAtItsPositionAndARunStartsAtTheAgeGate) {
  engine::SceneList list;
  scenes::registerAll(list);
  const engine::SceneList::Entry* match = list.find(shell::SceneTable::Football_Match.name);
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(match->buildIndex, 5);
  const engine::SceneList::Entry* first = list.first();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name, shell::SceneTable::AgeGate.name);
  EXPECT_EQ(first->buildIndex, shell::SceneTable::AgeGate.buildIndex);
}

// The components find each other by tag and by name: every object they look for is in the scene, as
// many times as the match has it.
TEST(MatchScene, HoldsEveryObjectTheComponentsLookUp) {
  MatchRun run(false);
  engine::World& world = run.test.world();
  const std::pair<std::string_view, std::size_t> tags[] = {
      {"PlayerTeam1", 5},    {"OponentTeam", 5}, {"GoalKeeper", 1},     {"GoalKeeper_Opponent", 1},
      {"Ball", 1},           {"ShadowBall", 1},  {"PlayerSelected", 1}, {"joystick", 1},
      {"Corner_Oponent", 1}, {"MainCamera", 1}};
  for (const auto& [tag, count] : tags) EXPECT_EQ(world.findAllWithTag(tag).size(), count) << tag;
  for (const char* name : {"InGame", "DualJoysticks", "loadingads", "complete", "fifaaudio"}) {
    EXPECT_NE(world.find(name), nullptr) << name;
  }
  GameObject* camera = world.find("InGame");
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(camera->getComponent<football::CoreGame>(), nullptr);
  EXPECT_NE(camera->getComponent<football::MyCamera>(), nullptr);
  EXPECT_NE(camera->getComponent<engine::Camera>(), nullptr);

  // What the director only shows at the end of the match waits hidden.
  football::CoreGame& director = run.director();
  for (const auto* hidden :
       {&director.Youwin, &director.Youlose, &director.DrawPanel, &director.winaudio,
        &director.congratsMessage, &director.celebratingMY, &director.celebratingEnemy}) {
    ASSERT_TRUE(hidden->get());
    EXPECT_FALSE((*hidden)->activeSelf()) << (*hidden)->name();
  }

  // The players carry the bones the components hold on to.
  run.test.step();
  for (const auto* team : {&director.players, &director.oponents}) {
    for (const auto& object : *team) {
      const football::Player* player = object->getComponent<football::Player>();
      EXPECT_TRUE(player->hand_bone && player->headTransform) << object->name();
    }
  }
  for (const char* tag : {"GoalKeeper", "GoalKeeper_Opponent"}) {
    const football::GoalKeeperr* keeper = world.findWithTag(tag)->getComponent<football::GoalKeeperr>();
    EXPECT_TRUE(keeper->hand_bone && keeper->headTransform && keeper->smoke) << tag;
  }
}

// Each goal mouth and goal line belongs to the keeper standing in front of it, and the line the director
// tells apart by its tag lies behind the visiting keeper's goal.
TEST(MatchScene, GivesEachGoalAndGoalLineTheKeeperInFrontOfIt) {
  MatchRun run(false);
  engine::World& world = run.test.world();
  const auto goals = world.findObjectsOfType<football::Goal>();
  ASSERT_EQ(goals.size(), 2u);
  for (const football::Goal* goal : goals) {
    ASSERT_TRUE(goal->goalKeeper);
    const float apart =
        engine::Vector3::distance(goal->transform().position(), goal->goalKeeper->transform().position());
    EXPECT_LT(apart, 3.0f) << goal->gameObject().name();
  }
  const auto lines = world.findObjectsOfType<football::Corner_Script>();
  ASSERT_EQ(lines.size(), 2u);
  for (const football::Corner_Script* line : lines) {
    ASSERT_TRUE(line->goalKeeper);
    const bool behindVisitors = line->gameObject().compareTag("Corner_Oponent");
    EXPECT_EQ(line->goalKeeper->gameObject().compareTag("GoalKeeper_Opponent"), behindVisitors);
    ASSERT_TRUE(line->upPosition && line->downPosition && line->punto_saque_puerta);
    // Its corner spots and goal-kick spot are at the keeper's end.
    for (const engine::Transform* spot :
         {line->upPosition.get(), line->downPosition.get(), line->punto_saque_puerta.get()}) {
      EXPECT_LT(std::fabs(spot->position().z - line->goalKeeper->transform().position().z), 6.0f)
          << line->gameObject().name();
    }
  }
  // Each side attacks the goal the other side's keeper guards.
  football::CoreGame& director = run.director();
  for (const auto& object : director.players) {
    const float goalZ = object->getComponent<football::Player>()->goalPosition->position().z;
    EXPECT_LT(std::fabs(goalZ - world.findWithTag("GoalKeeper_Opponent")->transform().position().z), 3.0f);
  }
}

struct Kit {
  const char* visitTeam;
  // The colour index of the visitors' team file their shirts show: 0 the shirt, 1 the trim of a change kit.
  std::size_t visitShirtColour;
};

engine::Color shirtOf(const GameObject& player) {
  const engine::Transform* shirt = player.transform().findDeep("Shirt");
  return shirt ? shirt->gameObject().getComponent<engine::MeshRenderer>()->sharedMaterial()->color("_Primary")
               : engine::Color::clear();
}

// The players are dressed in the colours the director read from the team files; a visiting team in
// shirts like the home team's plays in its change kit. Both crests are drawn.
TEST(MatchScene, DressesBothSidesInTheirTeamFilesColours) {
  const Kit kits[] = {{"Germany", 1}, {"Brazil", 0}};
  for (const Kit& kit : kits) {
    SCOPED_TRACE(kit.visitTeam);
    MatchRun run(false, 1, kit.visitTeam);
    run.test.step();
    football::CoreGame& director = run.director();
    const engine::Color local = director.colorsTeamLocal[0];
    const engine::Color visit = director.colorsTeamVisit[kit.visitShirtColour];
    EXPECT_EQ(shirtOf(run.local(0)), local);
    EXPECT_EQ(shirtOf(run.local(4)), local);
    EXPECT_EQ(shirtOf(run.visitor(0)), visit);
    EXPECT_EQ(shirtOf(run.visitor(4)), visit);
    EXPECT_TRUE(director.spriteShieldLocal && director.spriteShieldLocal->sprite());
    EXPECT_TRUE(director.spriteShieldVisit && director.spriteShieldVisit->sprite());
  }
}

TEST(MatchScene, LetsTheComputerPlayTheHumansSideOnlyUnderAutoplay) {
  for (const bool autoplay : {false, true}) {
    MatchRun run(autoplay);
    EXPECT_EQ(run.test.world().findObjectOfType<football::AutoplayPilot>() != nullptr, autoplay);
  }
}

// The end screen's ways on: in the competition the next match moves on to the next opponent and its
// pre-match, again plays the match again, and home goes back to the main menu a second later; the ad
// service carries over to the new scene and stays the only one.
TEST(MatchScene, LeavesTheEndScreenForTheSceneOfEachButton) {
  struct Case {
    const char* button;
    const char* scene;
    bool competition;
  };
  const Case cases[] = {{"nextButton", "matchstart", true},
                        {"againButton", "Football_Match", false},
                        {"homeButton", "MainMenu", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    MatchRun run(false);
    run.test.world().scenes().add(1, "MainMenu", scenes::buildMainMenu);
    scenes::add(run.test.world().scenes(), shell::SceneTable::matchstart, scenes::buildMatchStart);
    if (c.competition) {
      shell::Tournament_Manager::Tournament = true;
      run.test.world().loadScene(shell::SceneTable::Football_Match.name);
    }
    run.startOpenPlay();
    engine::Ref<football::CoreGame> before(run.director());
    GameObject* button = run.test.world().find(c.button);
    ASSERT_NE(button, nullptr);
    button->getComponent<engine::Button>()->onClick.raise();
    run.test.stepRealSeconds(1.2);
    EXPECT_FALSE(before);
    EXPECT_EQ(run.test.world().sceneName(), c.scene);
    EXPECT_EQ(run.test.world().findObjectsOfType<shell::AdsManager>().size(), 1u);
    if (c.competition) {
      EXPECT_EQ(football::SelectTeamManager::myIndex, 2);
      EXPECT_EQ(engine::PreferenceStore::global().getString("Visit"), "Brazil") << "stored before it loads";
      shell::Tournament_Manager::Tournament = false;
    }
    if (c.scene != std::string_view("Football_Match")) continue;
    // The new match waits for its own first press, as the first one did.
    run.test.step(30);
    EXPECT_FALSE(football::Pass::firstpass);
    EXPECT_FLOAT_EQ(run.test.time().timeScale(), football::Pass::kFrozenTimeScale);
  }
}

// The pause button covers the match at once, stops it with the pause menu two seconds later, and the
// menu's home button leaves for the main menu, which starts at full speed and volume.
TEST(MatchScene, PauseThenHomeGoesToTheMainMenu) {
  MatchRun run(false);
  run.test.world().scenes().add(1, "MainMenu", scenes::buildMainMenu);
  run.startOpenPlay();
  GameObject* pause = run.test.world().find("Pause");
  ASSERT_NE(pause, nullptr);
  pause->getComponent<engine::Button>()->onClick.raise();
  run.test.stepRealSeconds(2.1);
  GameObject* menu = run.test.world().find("pausemenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(run.test.time().effectiveTimeScale(), 0.0f);
  GameObject* home = run.test.world().find("Home");
  ASSERT_NE(home, nullptr);
  home->getComponent<engine::Button>()->onClick.raise();
  run.test.stepRealSeconds(0.5);
  EXPECT_EQ(run.test.world().sceneName(), "MainMenu");
  EXPECT_EQ(run.test.time().effectiveTimeScale(), 1.0f);
  EXPECT_EQ(engine::AudioSystem::current().masterVolume(), 1.0f);
}

// The match has one pause button, with its key named under it. Before the kick-off, when the match stands
// all but still, its menu comes up at once; Escape closes the menu without opening it again, pauses in
// play (the menu follows after its delay), and the button leaves with the scoreboard at the final whistle.
TEST(MatchScene, HasOnePauseButtonThatEscapeWorksBothWaysFromTheKickOffToTheWhistle) {
  MatchRun run(false);
  run.test.step();
  std::vector<std::string> pauses;
  for (const engine::Button* button : run.test.world().findObjectsOfType<engine::Button>()) {
    const std::string& name = button->gameObject().name();
    if (name.find("Pause") != std::string::npos || name == "Faster" || name == "Normal speed") {
      pauses.push_back(name);
    }
  }
  EXPECT_EQ(pauses, std::vector<std::string>{"Pause"});
  const auto* script = run.test.world().findObjectOfType<shell::PauseScript>();
  ASSERT_NE(script, nullptr);
  GameObject* menu = script->pausemenu.get();
  ASSERT_NE(menu, nullptr);
  engine::ScriptedInput keys;
  const auto tapEscape = [&] {
    keys.pressKey(engine::KeyCode::Escape);
    run.test.step();
    keys.releaseKey(engine::KeyCode::Escape);
    run.test.step();
  };

  tapEscape();
  EXPECT_TRUE(menu->activeSelf()) << "before the kick-off the menu waits for no game time";
  EXPECT_TRUE(run.test.time().isPaused());
  tapEscape();
  run.test.step(3);
  EXPECT_FALSE(menu->activeSelf()) << "Escape closes the menu and does not open it again";
  EXPECT_FALSE(run.test.time().isPaused());

  run.startOpenPlay();
  tapEscape();
  run.test.stepRealSeconds(2.1);
  EXPECT_TRUE(menu->activeSelf());
  EXPECT_TRUE(run.test.time().isPaused());
  tapEscape();
  run.test.step(3);
  EXPECT_FALSE(menu->activeSelf());
  EXPECT_FALSE(run.test.time().isPaused());

  GameObject* pause = run.test.world().find("Pause");
  ASSERT_NE(pause, nullptr);
  run.director().scorerTime->timeMatch = 61.0f * 60.0f;
  run.test.step(3);
  EXPECT_FALSE(pause->activeInHierarchy()) << "the end screen shows the ways on, not a pause";
}

// The end screen works from the keyboard: once it is up, Enter plays the match again.
TEST(MatchScene, TheEndScreenAnswersTheKeyboard) {
  MatchRun run(false);
  run.startOpenPlay();
  engine::Ref<football::CoreGame> before(run.director());
  run.director().scorerTime->timeMatch = 61.0f * 60.0f;
  GameObject* complete = run.test.world().find("complete");
  ASSERT_TRUE(run.runUntil(8.0, [&] { return complete->transform().localScale().x == 1.0f; }));
  run.test.step();
  engine::ScriptedInput script;
  script.pressKey(engine::KeyCode::Return);
  run.test.step();
  script.releaseKey(engine::KeyCode::Return);
  run.test.stepRealSeconds(0.5);
  EXPECT_FALSE(before) << "the match was played again";
}

// A new player is told what the match waits for: the kick-off, and each of their own restarts.
TEST(MatchScene, PromptsThePlayerAtTheKickOffAndAtTheirRestarts) {
  MatchRun run(false);
  run.test.step();
  const auto* prompts = run.test.world().findObjectOfType<football::MatchPrompts>();
  ASSERT_NE(prompts, nullptr);
  EXPECT_EQ(prompts->lines(),
            (std::vector<std::string>{"press PASS to kick off", football::MatchPrompts::kPassKeys}));
  engine::ScriptedInput script;
  script.pressKey(engine::KeyCode::Z);
  run.test.step(2);
  EXPECT_TRUE(prompts->lines().empty()) << "the match is under way";

  run.startOpenPlay();
  football::CoreGame& director = run.director();
  director.lastTouched = &run.visitor(0);
  run.putBall({20.0f, 0.11f, 2.0f});
  ASSERT_TRUE(run.runUntil(
      5.0, [&] { return director.state == football::CoreGame::InGameState::SAQUE_BANDA_APUNTANDO; }));
  ASSERT_FALSE(prompts->lines().empty());
  EXPECT_EQ(prompts->lines().front(), "press PASS to take the throw-in");
}

// A goal puts up "GOAL!" with the scorer's side and the new score while the players celebrate.
TEST(MatchScene, ShowsTheGoalWithTheScorerAndTheNewScoreForTheCelebration) {
  MatchRun run(false);
  run.startOpenPlay();
  const auto* banner = run.test.world().findObjectOfType<football::GoalBanner>();
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->lines().empty());
  football::CoreGame& director = run.director();
  director.lastTouched = &run.local(0);
  // Into the visitors' goal, which stands at the far end of the pitch from the home side's.
  run.putBall({0.0f, 1.0f, -31.0f});
  run.ballBody().setVelocity({0.0f, 0.0f, -4.0f});
  ASSERT_TRUE(run.runUntil(1.0, [&] { return !banner->lines().empty(); }));
  EXPECT_EQ(banner->lines(), (std::vector<std::string>{"GOAL!", banner->localName + " scores",
                                                       banner->localName + "  1 - 0  " + banner->visitName}));
  EXPECT_FALSE(banner->localName.empty());
  // It stays up for the celebration, about four seconds, and goes with it.
  int framesShown = 0;
  EXPECT_TRUE(run.runUntil(6.0, [&] {
    ++framesShown;
    return banner->lines().empty();
  })) << "the banner outlasts the celebration";
  EXPECT_GT(framesShown * MatchRun::kFrame, 3.5);
}

// A competition match fields the stage's opponent, under its shield, even when another team was stored
// before it loaded: the opponent is stored before the teams are read.
TEST(MatchScene, ACompetitionMatchFieldsTheStagesOpponentWhateverWasStoredBefore) {
  MatchRun run(false, 1, "Germany");
  shell::Tournament_Manager::Tournament = true;
  football::SelectTeamManager::myIndex = 3;
  run.test.world().loadScene(shell::SceneTable::Football_Match.name);
  run.test.step(2);
  const auto* painter = run.test.world().findObjectOfType<football::KitPainter>();
  ASSERT_NE(painter, nullptr);
  EXPECT_EQ(painter->visitTeam, "Argentina");
  const auto* selector = run.test.world().findObjectOfType<football::SelectTeamManager>();
  ASSERT_NE(selector, nullptr);
  EXPECT_EQ(selector->getComponent<engine::Image>()->sprite()->name, "Argentina");
  EXPECT_EQ(engine::PreferenceStore::global().getString("Visit"), "Argentina");
  shell::Tournament_Manager::Tournament = false;
  football::SelectTeamManager::myIndex = 1;
}

}  // namespace
}  // namespace scenes_test
