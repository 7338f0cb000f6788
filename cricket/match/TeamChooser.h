#pragma once

#include "cricket/match/TeamListPanel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/KeyboardNavigator.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace cricket {

class GameManager1;

// The way into a match: the player picks his team from the chooser's tiles, then a single match or a
// tournament, and the match starts. The tiles' own buttons choose their team.
class TeamChooser final : public engine::Behaviour {
 public:
  engine::Ref<TeamListPanel> tiles;
  // The screen of tiles, and the screen that offers the two ways to play.
  engine::Ref<engine::GameObject> teamChoice;
  engine::Ref<engine::GameObject> modeChoice;
  // Shows the chosen team on the second screen.
  engine::Ref<engine::Text> chosenTeamName;
  engine::Ref<GameManager1> director;
  // The controls of a match in play (the pause corner): hidden while the player chooses, there being
  // nothing to pause yet.
  engine::Ref<engine::GameObject> matchControls;
  // Works the tiles with the keys; it offers the first tile once the tiles are made.
  engine::Ref<engine::KeyboardNavigator> keys;

  // The chosen team, -1 before a choice.
  int chosenTeam() const { return chosenTeam_; }
  // True once the tiles are built and answer presses.
  bool ready() const { return wired_; }

  // For the second screen's buttons.
  void PlaySingleMatch() { play(false); }
  void PlayTournament() { play(true); }
  void BackToTeams();

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

  static void reflect(engine::TypeBuilder<TeamChooser>& t);

 private:
  void teamChosen(int index);
  void play(bool tournament);

  int chosenTeam_ = -1;
  bool wired_ = false;
  engine::SubscriptionToken chosenToken_ = 0;
};

}  // namespace cricket
