#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace football {

// A team selector: one per side, paged with up and down controls, showing the chosen team's shield and
// dressing a presentation figure in its kit, and storing the choice under "Local" or "Visit". It also
// carries the competition's opponent counter and names the stage the counter has reached.
class SelectTeamManager : public engine::Behaviour {
 public:
  // The competition opponent counter: the index, in the team list, of the next competition opponent.
  // It starts at 1 when the application starts, survives scene loads and wraps from 7 back to 1.
  static inline int myIndex = 1;
  // The competition's stages: group stage matches 1 and 2, the quarter final, the two semi finals and
  // the final, one per opponent of the list after France.
  static constexpr int kFirstStage = 1;
  static constexpr int kLastStage = 6;

  static void reflect(engine::TypeBuilder<SelectTeamManager>& t);

  // The preference key this selector writes: "Local" or "Visit".
  std::string localOrVisiting_PlayerSetting;
  // The selected team's position in the team list.
  int index = 0;
  // The shield sprites, each named exactly like its team, in team-list order.
  std::vector<std::shared_ptr<engine::Sprite>> shields;
  // The selector's own image, found before the first frame: the selected shield.
  engine::Ref<engine::Image> escudo;
  // A second display of the selected shield; optional.
  engine::Ref<engine::Image> um_Team;
  // Played at every change of selection; optional.
  engine::Ref<engine::ParticleSystem> ps;
  // The presentation figure's shirt (optional), sleeve and shorts materials; their "_MainTex" takes the
  // team's kit texture.
  std::shared_ptr<engine::Material> Shirt;
  std::shared_ptr<engine::Material> NUm;
  std::shared_ptr<engine::Material> num1;
  // The kit texture of each team.
  std::shared_ptr<engine::Texture> France;
  std::shared_ptr<engine::Texture> England;
  std::shared_ptr<engine::Texture> Brazil;
  std::shared_ptr<engine::Texture> Argentina;
  std::shared_ptr<engine::Texture> Italy;
  std::shared_ptr<engine::Texture> EEUU;
  std::shared_ptr<engine::Texture> Germany;
  // The competition stage's name, and the decorations shown with it; each optional.
  engine::Ref<engine::Text> Matchname;
  engine::Ref<engine::GameObject> Group_Shields;
  engine::Ref<engine::GameObject> Group_Shields1;
  engine::Ref<engine::GameObject> SemiFinal_Shields;
  engine::Ref<engine::GameObject> Final_Shields;
  // The selector of the other side.
  engine::Ref<SelectTeamManager> otherManager;

  // The stage name the counter `stage` shows; empty for a counter outside the stages.
  static std::string stageName(int stage);
  // The team the competition plays at the counter's stage: the team at `myIndex`, or France, whom the
  // competition otherwise never meets, when that team is the player's own.
  static std::string competitionOpponent();
  // Stores the competition's current opponent under "Visit", before the match that plays it loads.
  static void storeCompetitionOpponent();

  // Bound to the controls.
  void Up();
  void Down();
  void MyDown();
  void checkLEvel();

  // Shows and stores the selection at `index`, wrapped into the team list.
  void IndexChanged();
  // The kit texture of a team of the list; null for any other name.
  std::shared_ptr<engine::Texture> kitOf(const std::string& team) const;

  void onStart() override;
  void onFrame() override;

 private:
  void page(int step);
  void showCompetitionOpponent();
  void showShield(const std::shared_ptr<engine::Sprite>& shield);
  void wearKit(const std::shared_ptr<engine::Texture>& kit);
  std::shared_ptr<engine::Sprite> shieldNamed(const std::string& team) const;

  // The name of the last shield shown.
  std::string S;
};

}  // namespace football
