/*
 * Assembles the cricket scene from separate builders that share one CricketScene record. The
 * field, scoreboard, panels and chooser come first, then the pause screen, which is connected to
 * the chooser and the director found in that record. The services come last, because the autoplay
 * pilot copies its references out of the finished record.
 */
#include "scenes/Cricket.h"

#include "cricket/match/CricketPilot.h"
#include "cricket/match/GameManager1.h"
#include "cricket/match/TeamChooser.h"
#include "engine/app/LaunchOptions.h"
#include "scenes/cricket/ChooserBuilder.h"
#include "scenes/cricket/CricketCast.h"
#include "scenes/cricket/CricketScene.h"
#include "scenes/cricket/FieldBuilder.h"
#include "scenes/cricket/PanelsBuilder.h"
#include "scenes/cricket/ScoreboardBuilder.h"
#include "scenes/football/PauseScreen.h"
#include "shell/AdsManager.h"
#include "shell/AdvertCloser.h"
#include "shell/SceneTable.h"
#include "shell/SoundSettings.h"
#include "shell/adInitialize.h"

namespace scenes {

namespace {

using cricketmatch::CricketScene;

void buildServices(CricketScene& scene) {
  engine::World& world = scene.world;
  // The ad service keeps its object across scenes; the scene's own gives way to it.
  world.createObject("AdsManager").addComponent<shell::AdsManager>();
  world.createObject("Ad set-up").addComponent<shell::adInitialize>();
  world.createObject("Sound settings").addComponent<shell::SoundSettings>();
  // What follows is the computer player; an ordinary launch stops here with the three service
  // objects made.
  if (!engine::launchOptions().autoplay) return;
  engine::GameObject& autoplay = world.createObject("Autoplay");
  auto& pilot = autoplay.addComponent<cricket::CricketPilot>();
  pilot.director = scene.director;
  pilot.chooser = scene.chooser;
  pilot.tileScroller = scene.tileScroller;
  pilot.singleMatch = scene.singleMatch;
  pilot.tournament = scene.tournamentButton;
  pilot.home = scene.home;
  // The pilot is told how long the cast's swing takes to lead in, so it need not know the sprites
  // itself.
  pilot.swingLead = cricketmatch::CricketCast::swingLead();
  autoplay.addComponent<shell::AdvertCloser>();
}

}  // namespace

void buildCricket(engine::World& world) {
  CricketScene scene(world);
  cricketmatch::buildField(scene);
  cricketmatch::buildScoreboard(scene);
  cricketmatch::buildPanels(scene);
  cricketmatch::buildChooser(scene);
  shell::PauseScript& pause = match::buildPauseScreen(world, shell::SceneTable::Cricket.name);
  // The chooser and the director are both optional here; each is connected to the same pause
  // script when present.
  if (cricket::TeamChooser* chooser = scene.chooser.get()) chooser->matchControls = match::pauseCorner(pause);
  if (cricket::GameManager1* director = scene.director.get()) director->pauseScript = &pause;
  buildServices(scene);
}

}  // namespace scenes
