/*
 * Drives the pre-match and in-match menu components in a headless MenuWorld and checks what
 * players would see of them: scenes loaded, words stored, sprites, colours and time scale. A test
 * typically builds its world, adds components to objects, wires their public fields, then steps
 * once so they start before a click or a stretch of real time. Waits are checked from both sides,
 * just short of the limit and just past it. The preference store, the tournament flag, the
 * competition index and the shoot-out counters are application-wide, so tests set the values they
 * depend on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/menu/HudIcons.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "football/menus/AskVisitShield.h"
#include "football/menus/DifficultyChoice.h"
#include "football/menus/Dummylocal_manager.h"
#include "football/menus/FriendlyMatch.h"
#include "football/menus/HomeButtonHUD.h"
#include "football/menus/KitFigure.h"
#include "football/menus/MenuPlayerFadeControl.h"
#include "football/menus/PauseResumeHUD.h"
#include "football/menus/PlayMatchHUD.h"
#include "football/menus/TipsTeller.h"
#include "football/menus/anthem.h"
#include "penalty/SimpleMatchLogic.h"
#include "tests/football/menus/MenuWorld.h"

namespace football {
namespace {

using testing_support::MenuWorld;

// The scene list of the shell's world with the pre-match scene added.
void addMatchStart(MenuWorld& w) {
  // The scene's builder is empty because these tests only need the load recorded by name, not a
  // working pre-match.
  w.shell.test.world().scenes().add(4, "matchstart", [](engine::World&) {});
}

TEST(FriendlyMatch, EveryFriendlyEntryLeavesTheCompetitionAndLoadsThePreMatch) {
  MenuWorld w;
  addMatchStart(w);
  // MenuWorld starts with the flag false, so it is raised here; otherwise the check after the
  // click would pass without the click doing anything.
  shell::Tournament_Manager::Tournament = true;
  auto& setUp = w.shell.test.create("Set-up").addComponent<FriendlyMatch>();
  w.shell.test.step();
  EXPECT_TRUE(engine::Screen::neverSleep());
  setUp.OnClick();
  EXPECT_FALSE(shell::Tournament_Manager::Tournament);
  EXPECT_EQ(w.stored("KindCompetition"), "Friendly");
  // The scene is looked for after a little real time, so the test does not demand that the load
  // finish inside OnClick.
  w.shell.test.stepRealSeconds(0.2);
  EXPECT_EQ(w.shell.scenesLoaded(), std::vector<std::string>{"matchstart"});
}

TEST(PlayMatchHUD, ShowsTheLoadingCoverThenLoadsThePreMatchTwoSecondsLater) {
  MenuWorld w;
  addMatchStart(w);
  shell::Tournament_Manager::Tournament = true;
  auto& play = w.shell.test.create("Play").addComponent<PlayMatchHUD>();
  engine::GameObject& cover = w.shell.test.create("Loading");
  // The cover starts hidden, so finding it active right after the click shows that OnClick itself
  // turned it on, with no frame in between.
  cover.setActive(false);
  play.loading = &cover;
  w.shell.test.step();
  play.OnClick();
  EXPECT_TRUE(cover.activeSelf());
  EXPECT_FALSE(shell::Tournament_Manager::Tournament);
  // The two steps bracket the wait: nothing has loaded at 1.9 seconds, and the scene is there at
  // 2.1.
  w.shell.test.stepRealSeconds(1.9);
  EXPECT_TRUE(w.shell.scenesLoaded().empty());
  w.shell.test.stepRealSeconds(0.2);
  EXPECT_EQ(w.shell.scenesLoaded(), std::vector<std::string>{"matchstart"});
}

TEST(FriendlyMatch, ResetValuesClearsTheShootOutsCounters) {
  MenuWorld w;
  // The counters are static and outlive any one world, so they get distinct non-zero values here.
  // No frame is stepped: ResetValues has to work on a component that has not started.
  penalty::SimpleMatchLogic::MyGoal = 3;
  penalty::SimpleMatchLogic::AiGoal = 2;
  penalty::SimpleMatchLogic::_count = 4;
  w.shell.test.create("Set-up").addComponent<FriendlyMatch>().ResetValues();
  EXPECT_EQ(penalty::SimpleMatchLogic::MyGoal, 0);
  EXPECT_EQ(penalty::SimpleMatchLogic::AiGoal, 0);
  EXPECT_EQ(penalty::SimpleMatchLogic::_count, 0);
}

// The quick pause stops game time at once and shows the picture that resumes; home then sets the game
// going first, so its one-second wait ends and the main menu loads.
TEST(PauseResumeHUD, PausingThenPressingHomeLoadsTheMainMenu) {
  MenuWorld w;
  engine::GameObject& button = w.shell.test.create("Pause");
  button.addComponent<engine::Image>(art::HudIcons::pause());
  auto& pause = button.addComponent<PauseResumeHUD>();
  // Both pictures are wired before the first step. The button shows what a press would do next, so
  // play while paused and pause while running.
  pause.pauseSprite = art::HudIcons::pause();
  pause.continueSprite = art::HudIcons::play();
  auto& home = w.shell.test.create("Home").addComponent<HomeButtonHUD>();
  w.shell.test.step();

  pause.OnClick();
  EXPECT_TRUE(pause.paused());
  EXPECT_EQ(w.shell.test.time().effectiveTimeScale(), 0.0f);
  EXPECT_EQ(button.getComponent<engine::Image>()->sprite(), art::HudIcons::play());
  pause.OnClick();
  EXPECT_FALSE(pause.paused());
  EXPECT_EQ(w.shell.test.time().effectiveTimeScale(), 1.0f);
  EXPECT_EQ(button.getComponent<engine::Image>()->sprite(), art::HudIcons::pause());

  pause.OnClick();
  // Half a second passes while paused and must not count towards home's wait: 0.9 seconds after
  // the click, 1.4 after the pause, there is still no scene, and at 1.1 after the click the menu
  // has loaded.
  w.shell.test.stepRealSeconds(0.5);
  home.OnClick();
  EXPECT_EQ(w.shell.test.time().effectiveTimeScale(), 1.0f);
  w.shell.test.stepRealSeconds(0.9);
  EXPECT_TRUE(w.shell.scenesLoaded().empty()) << "a second passes first";
  w.shell.test.stepRealSeconds(0.2);
  EXPECT_EQ(w.shell.scenesLoaded(), std::vector<std::string>{"MainMenu"});
}

TEST(TipsTeller, ShowsOneOfItsTipsAfterThePrefixEachTimeItIsShown) {
  MenuWorld w;
  // A fixed seed makes the draws repeat from run to run, so the final check that every tip turned
  // up cannot fail by chance.
  engine::Random::global().seed(7);
  engine::GameObject& board = w.shell.test.create("Tip");
  // The board is switched off before the teller is added, so that each setActive(true) in the loop
  // is a real showing.
  board.setActive(false);
  auto& text = board.addComponent<engine::Text>();
  const std::vector<std::string> tips = {"Pass early.", "Shoot low.", "Keep the ball."};
  board.addComponent<TipsTeller>().s = tips;
  std::vector<std::string> seen;
  for (int shown = 0; shown < 30; ++shown) {
    board.setActive(true);
    // The text is read without stepping a frame, so the tip must be chosen during activation
    // itself.
    const std::string words = text.text();
    ASSERT_EQ(words.rfind("Tip : ", 0), 0u) << words;
    // The prefix "Tip : " is six characters long, so the tip starts at position 6.
    const std::string tip = words.substr(6);
    EXPECT_NE(std::find(tips.begin(), tips.end(), tip), tips.end()) << tip;
    seen.push_back(tip);
    board.setActive(false);
  }
  // std::unique drops only neighbouring duplicates, so the thirty tips are sorted first; what
  // remains is one entry for each different tip shown.
  std::sort(seen.begin(), seen.end());
  seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
  EXPECT_EQ(seen.size(), tips.size()) << "every tip turns up";
}

TEST(anthem, ShowsTheBannerAndLeavesForTheWalkOutWhenSkippedOrAfterItsLength) {
  for (const bool skip : {true, false}) {
    MenuWorld w;
    auto& ceremony = w.shell.test.create("Anthem").addComponent<anthem>();
    w.shell.test.step();
    // Comparing the whole list also checks that the banner was asked for once and no other advert
    // was.
    EXPECT_EQ(w.shell.advertsAsked(), std::vector<std::string>{"banner:anthem"});
    if (skip) {
      ceremony.Skip();
      w.shell.test.step();
    } else {
      // Quarter-second frames keep the long wait to few steps. The margins are wider than a frame:
      // the first check falls a second before the end, the second half a second after it.
      w.shell.test.setFrameSeconds(0.25);
      w.shell.test.stepRealSeconds(anthem::kAnthemSeconds - 1.0);
      EXPECT_TRUE(w.shell.scenesLoaded().empty());
      w.shell.test.stepRealSeconds(1.5);
    }
    EXPECT_EQ(w.shell.scenesLoaded(), std::vector<std::string>{"PlayerEntry"}) << skip;
  }
}

TEST(AskVisitShield, ShowsALaterChangeOfTheOpponentWithinASecond) {
  MenuWorld w;
  engine::PreferenceStore::global().setString("Visit", "Brazil");
  engine::GameObject& object = w.shell.test.create("Visit shield");
  auto& image = object.addComponent<engine::Image>();
  object.addComponent<AskVisitShield>().shields = NationalKits::shields();
  w.shell.test.step();
  EXPECT_EQ(image.sprite()->name, "Brazil");
  engine::PreferenceStore::global().setString("Visit", "Italy");
  // No method is called after the store changes, so the component has to notice by itself; 1.05
  // seconds is one second plus a small margin.
  w.shell.test.stepRealSeconds(1.05);
  EXPECT_EQ(image.sprite()->name, "Italy");
  engine::PreferenceStore::global().setString("Visit", "");
  w.shell.test.stepRealSeconds(1.05);
  EXPECT_EQ(image.sprite()->name, "Italy") << "an empty choice leaves the shield";
}

TEST(Dummylocal_manager, ShowsTheCompetitionsOpponentNeverThePlayersOwnTeam) {
  MenuWorld w;
  engine::PreferenceStore::global().setString("Local", "Brazil");
  engine::GameObject& object = w.shell.test.create("Opponent");
  auto& image = object.addComponent<engine::Image>();
  object.addComponent<Dummylocal_manager>().shields = NationalKits::shields();
  // Stage index 3 is Argentina in the team list, which is not the player's team and so is shown as
  // it is.
  SelectTeamManager::myIndex = 3;
  w.shell.test.step();
  EXPECT_EQ(image.sprite()->name, "Argentina");
  // Index 2 is Brazil, the player's own team, so France stands in. The change shows on the next
  // frame, without a restart.
  SelectTeamManager::myIndex = 2;
  w.shell.test.step();
  EXPECT_EQ(image.sprite()->name, "France");
}

TEST(DifficultyChoice, StoresTheWordTheDirectorReadsAndMarksIt) {
  MenuWorld w;
  engine::GameObject& row = w.shell.test.create("Difficulty");
  auto& choice = row.addComponent<DifficultyChoice>();
  choice.chosenColour = engine::Color(1, 0, 0);
  choice.otherColour = engine::Color(0, 0, 1);
  std::vector<engine::Image*> faces;
  for (std::size_t i = 0; i < 3; ++i) {
    faces.push_back(&w.shell.test.create("Face").addComponent<engine::Image>());
    // The position in the array is the difficulty: choose(2) stores "Hard" and marks faces[2], and
    // faces[1] is Medium.
    choice.faces[i] = faces.back();
  }
  w.shell.test.step();
  EXPECT_EQ(faces[1]->color(), choice.chosenColour) << "Medium until chosen";
  choice.choose(2);
  EXPECT_EQ(w.stored("LevelOfDifficulty"), "Hard");
  EXPECT_EQ(faces[2]->color(), choice.chosenColour);
  // Choosing must also take the mark off the earlier face, or two would look chosen.
  EXPECT_EQ(faces[1]->color(), choice.otherColour);
}

// Each five seconds the showcase's figure fades into the next team's kit, and the one behind walks up
// in it and goes back unseen.
TEST(MenuPlayerFadeControl, ChangesIntoTheNextKitEveryFiveSeconds) {
  MenuWorld w;
  engine::GameObject& front = w.shell.test.create("Front");
  engine::GameObject& back = w.shell.test.create("Back");
  front.transform().setPosition({0, 0, 5});
  auto& showcase = front.addComponent<MenuPlayerFadeControl>();
  showcase.front = KitFigure::make(front, NationalKits::kitTexture("Argentina"));
  // The figure behind starts with no kit texture; the showcase dresses it when the change begins.
  showcase.back = KitFigure::make(back, nullptr);
  showcase.backGuy = &back;
  w.shell.test.step();
  EXPECT_FLOAT_EQ(back.transform().position().z, 4.0f) << "a unit behind, against the facing";
  EXPECT_FLOAT_EQ(showcase.back.skin->color().a, 0.0f);
  // The showcase keeps its own order: EEUU follows Argentina here, while in the team list Italy
  // does.
  EXPECT_EQ(showcase.nextTeam(), "EEUU");

  // At 3.5 seconds the change is under way: the back figure already wears the new kit and is
  // fading in while the front one fades out.
  w.shell.test.stepRealSeconds(3.5);
  EXPECT_EQ(showcase.back.shirt->mainTexture(), NationalKits::kitTexture("EEUU"));
  EXPECT_GT(showcase.back.skin->color().a, 0.3f);
  EXPECT_LT(showcase.front.skin->color().a, 0.7f);
  EXPECT_GT(back.transform().position().z, 4.2f) << "walking up";
  // By 4.5 seconds the front figure has taken the new kit as well, so the back one can vanish
  // without the kit seeming to change back.
  w.shell.test.stepRealSeconds(1.0);
  EXPECT_EQ(showcase.front.shirt->mainTexture(), NationalKits::kitTexture("EEUU"));
  // At 5.2 seconds the cycle has closed: the front is opaque again, the back is invisible at its
  // starting place, and the next team has moved on.
  w.shell.test.stepRealSeconds(0.7);
  EXPECT_EQ(showcase.nextTeam(), "England");
  EXPECT_FLOAT_EQ(showcase.front.skin->color().a, 1.0f);
  EXPECT_EQ(showcase.front.shirt->shaderName(), engine::Material::kMobileDiffuse);
  EXPECT_FLOAT_EQ(showcase.back.skin->color().a, 0.0f);
  EXPECT_FLOAT_EQ(back.transform().position().z, 4.0f);
}

}  // namespace
}  // namespace football
