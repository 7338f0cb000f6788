#include "scenes/FootballMatch.h"

#include <string>

#include "engine/app/LaunchOptions.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "football/match/CoreGame.h"
#include "football/match/TeamFile.h"
#include "football/menus/SelectTeamManager.h"
#include "football/players/AutoplayPilot.h"
#include "football/players/Ball.h"
#include "football/players/MyCamera.h"
#include "scenes/football/BallBuilder.h"
#include "scenes/football/ControlsBuilder.h"
#include "scenes/football/HudBuilder.h"
#include "scenes/football/MatchMenus.h"
#include "scenes/football/MatchScene.h"
#include "scenes/football/MatchSounds.h"
#include "scenes/football/PauseScreen.h"
#include "scenes/football/PitchBuilder.h"
#include "scenes/football/TeamBuilder.h"
#include "scenes/football/TriggerBuilder.h"
#include "shell/AdsManager.h"
#include "shell/AdvertCloser.h"
#include "shell/MenuAutoplay.h"
#include "shell/SoundSettings.h"
#include "shell/Tournament_Manager.h"
#include "shell/adInitialize.h"

namespace scenes {

namespace {

using engine::Vector3;
using match::MatchScene;

// The end screen's ways on, and how long the autoplayer looks at the result before taking it.
constexpr const char* kHomeButton = "homeButton";
constexpr const char* kNextButton = "nextButton";
constexpr double kEndScreenLook = 3.0;

// The match camera stands beside the west touchline, above and to the side of the ball, and looks across
// the pitch at it: the pitch runs left to right on the screen.
constexpr Vector3 kCameraOffset{-15.0f, 12.5f, 0.0f};
constexpr float kFieldOfView = 44.0f;
constexpr float kNearClip = 0.3f;
constexpr float kFarClip = 320.0f;

// A team without a file is the director's to report; the art just dresses it plainly.
void takeTeam(const football::TeamFile& file, std::string& team, football::TeamSheet& sheet,
              football::TeamKit& kit) {
  team = file.team;
  sheet = file.sheet.value_or(football::TeamSheet{});
  kit = football::TeamKit::from(sheet.colors);
}

void buildCamera(MatchScene& scene) {
  engine::GameObject& camera = scene.world.createObject("InGame");
  camera.setTag("MainCamera");
  camera.transform().setPosition(kCameraOffset);
  camera.transform().lookAt(Vector3::zero());
  auto& lens = camera.addComponent<engine::Camera>();
  lens.setFieldOfView(kFieldOfView);
  lens.setNearClipPlane(kNearClip);
  lens.setFarClipPlane(kFarClip);
  // The director's own source plays the crowd's whistles near the end.
  camera.addComponent<engine::AudioSource>().setPlayOnAwake(false);
  auto& director = camera.addComponent<football::CoreGame>();
  camera.addComponent<football::MyCamera>().targetOffsetPos = kCameraOffset;
  scene.camera = &camera;
  scene.director = &director;
}

void buildServices(MatchScene& scene) {
  engine::World& world = scene.world;
  // The ad service keeps its object across scenes; a second one, made when the match is played again,
  // gives way to the first.
  world.createObject("AdsManager").addComponent<shell::AdsManager>();
  world.createObject("Ad set-up").addComponent<shell::adInitialize>();
  world.createObject("Sound settings").addComponent<shell::SoundSettings>();
  if (engine::launchOptions().autoplay) {
    engine::GameObject& autoplay = world.createObject("Autoplay");
    autoplay.addComponent<football::AutoplayPilot>();
    autoplay.addComponent<shell::AdvertCloser>();
    // At the end screen the autoplayer goes home to the menu, as a player would; after a won
    // competition match, which offers no way home, on to the next match.
    engine::GameObject* home = world.find(kHomeButton);
    engine::GameObject* next = world.find(kNextButton);
    if (home && next) {
      auto& leave = autoplay.addComponent<shell::MenuAutoplay>();
      leave.script.push_back(
          {kEndScreenLook, home->getComponent<engine::Button>(), {}, next->getComponent<engine::Button>()});
    }
  }
}

}  // namespace

void buildFootballMatch(engine::World& world) {
  // A competition match fields the stage's opponent whatever was stored before it: the teams are read
  // now, before any of the scene's components runs.
  if (shell::Tournament_Manager::Tournament) football::SelectTeamManager::storeCompetitionOpponent();
  MatchScene scene(world);
  takeTeam(football::TeamFile::stored(football::TeamFile::kLocalKey), scene.localTeam, scene.localSheet,
           scene.localKit);
  takeTeam(football::TeamFile::stored(football::TeamFile::kVisitKey), scene.visitTeam, scene.visitSheet,
           scene.visitKit);

  buildCamera(scene);
  match::buildBall(scene);
  if (football::Ball* ball = scene.ball.get()) {
    if (auto* follow = scene.camera->getComponent<football::MyCamera>()) follow->Ball = ball;
  }
  match::buildPitch(scene);
  match::buildTeams(scene);
  match::buildTriggers(scene);
  match::buildControls(scene);
  match::buildHud(scene);
  shell::PauseScript& pause =
      match::buildPauseScreen(world, shell::SceneTable::Football_Match.name, match::PauseButton::ByScene);
  match::buildMatchMenus(scene, pause);
  buildServices(scene);
  if (football::CoreGame* director = scene.director.get()) director->center = scene.centre;
}

}  // namespace scenes
