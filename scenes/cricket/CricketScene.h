#pragma once

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollStrip.h"
#include "scenes/menus/MenuScreen.h"

namespace lib {
class SpriteSheet;
}  // namespace lib

namespace cricket {
class GameManager1;
class TeamChooser;
class TournamentManager;
}  // namespace cricket

namespace scenes::cricketmatch {

// What the builders of the cricket scene hand on to each other while the scene is made.
struct CricketScene {
  explicit CricketScene(engine::World& w) : world(w), screen(w) {}

  engine::World& world;
  // The screen canvas every board and control of the match hangs under.
  menus::MenuScreen screen;
  engine::Ref<cricket::GameManager1> director;
  engine::Ref<cricket::TournamentManager> tournament;
  engine::Ref<engine::Camera> camera;
  // The batter's sheet: the autoplayer reads its swing's contact frame.
  engine::Ref<lib::SpriteSheet> batterSheet;
  // The batters' figures: the striker at the near end, his partner at the bowler's.
  engine::Ref<engine::GameObject> striker;
  engine::Ref<engine::GameObject> nonStriker;
  engine::Ref<cricket::TeamChooser> chooser;
  // The strip of team tiles scrolls; the autoplayer brings the tile it wants into view as a player would.
  engine::Ref<engine::ScrollStrip> tileScroller;
  // The controls a player presses, for the autoplayer.
  engine::Ref<engine::Button> singleMatch;
  engine::Ref<engine::Button> tournamentButton;
  engine::Ref<engine::Button> home;
};

}  // namespace scenes::cricketmatch
