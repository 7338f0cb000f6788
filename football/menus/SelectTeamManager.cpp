/*
 * Keeps one side's team choice in step across its index, the shield images, the figure's kit and
 * the stored preference. Paging moves the index, and IndexChanged then wraps it, refreshes the
 * display and stores the name. The competition takes a separate path: the shared counter picks an
 * opponent, which is stored under "Visit" and shown with its stage. In the match scene that path
 * runs at start and again each frame, so the display follows the counter.
 */
#include "football/menus/SelectTeamManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "football/menus/ShieldLookup.h"
#include "football/menus/TeamList.h"
#include "shell/PreferenceKeys.h"
#include "shell/SceneTable.h"

namespace football {

namespace {

using Keys = shell::PreferenceKeys;

// A new selection scene starts from these teams: EEUU for the player, Germany against him.
constexpr int kDefaultLocalIndex = 5;
constexpr int kDefaultVisitIndex = 6;
// What every selector stores under "CupTeam"; nothing reads it.
constexpr const char* kCupTeam = "Italy";
// The team the competition plays when the counter's team is the player's own.
constexpr int kStandInOpponent = 0;

engine::PreferenceStore& prefs() {
  return engine::PreferenceStore::global();
}

void show(const engine::Ref<engine::GameObject>& object) {
  if (engine::GameObject* o = object.get()) o->setActive(true);
}

}  // namespace

void SelectTeamManager::reflect(engine::TypeBuilder<SelectTeamManager>& t) {
  t.base<engine::Behaviour>()
      .operation("Up", &SelectTeamManager::Up)
      .operation("Down", &SelectTeamManager::Down)
      .operation("MyDown", &SelectTeamManager::MyDown)
      .operation("checkLEvel", &SelectTeamManager::checkLEvel);
}

std::string SelectTeamManager::stageName(int stage) {
  switch (stage) {
    case 1:
      return "group stage match 1";
    case 2:
      return "group stage match 2";
    case 3:
      return "Quater Final Match 1";
    case 4:
      return "Semi Final";
    case 5:
      return "Semi Final Match2";
    case 6:
    case 7:
      return "Final Match";
    default:
      return "";
  }
}

std::string SelectTeamManager::competitionOpponent() {
  // A counter outside the list falls back to the first stage. For example, 3 gives Argentina, but
  // if the player's stored team is Argentina the result is France, at index 0.
  const int at = myIndex >= 0 && myIndex <= TeamList::kLast ? myIndex : kFirstStage;
  const std::string_view team = TeamList::kTeams[static_cast<std::size_t>(at)];
  if (team == prefs().getString(Keys::Local)) return std::string(TeamList::kTeams[kStandInOpponent]);
  return std::string(team);
}

void SelectTeamManager::storeCompetitionOpponent() {
  prefs().setString(Keys::Visit, competitionOpponent());
}

void SelectTeamManager::Up() {
  page(1);
}

void SelectTeamManager::Down() {
  page(-1);
}

void SelectTeamManager::page(int step) {
  // The index may step one past either end here; IndexChanged wraps it before it is used.
  index += step;
  IndexChanged();
  // In a friendly the two sides never show the same team: the paging moves on past the other side's.
  const SelectTeamManager* other = otherManager.get();
  if (!other || prefs().getString(Keys::KindCompetition) != "Friendly") return;
  // One extra step is enough, because the other side holds a single team. With the other side on
  // Germany (6), paging up from 5 lands on 6, matches, moves to 7 and wraps to 0, France.
  if (prefs().getString(localOrVisiting_PlayerSetting) ==
      prefs().getString(other->localOrVisiting_PlayerSetting)) {
    index += step;
    IndexChanged();
  }
}

void SelectTeamManager::IndexChanged() {
  // Wrapping must come before the lookup below, which indexes the team array directly.
  if (index < 0) index = TeamList::kLast;
  if (index > TeamList::kLast) index = 0;
  const std::string team(TeamList::kTeams[static_cast<std::size_t>(index)]);
  if (std::shared_ptr<engine::Sprite> shield = shieldNamed(team)) {
    showShield(shield);
    S = shield->name;
    wearKit(kitOf(S));
  }
  if (engine::ParticleSystem* effect = ps.get()) effect->play();
  // The name is stored even when no shield was found for it, so the choice does not depend on the
  // sprites.
  prefs().setString(localOrVisiting_PlayerSetting, team);
}

void SelectTeamManager::MyDown() {
  if (myIndex < 7) ++myIndex;
  // From 6 the counter goes to 7 and at once back to 1, so this method never leaves it at 7.
  if (myIndex >= 7) myIndex = 1;
  storeCompetitionOpponent();
  // The counter has already moved, so this is the new opponent; without a matching sprite the old
  // shield stays.
  if (std::shared_ptr<engine::Sprite> shield = shieldNamed(competitionOpponent())) showShield(shield);
  checkLEvel();
}

void SelectTeamManager::checkLEvel() {
  const std::string stage = stageName(myIndex);
  if (stage.empty()) return;
  if (engine::Text* text = Matchname.get()) text->setText(stage);
  // Each case only activates its object and hides none of the others. Stage 6 changes the text
  // alone.
  switch (myIndex) {
    case 1:
      show(Group_Shields);
      break;
    case 2:
      show(Group_Shields1);
      break;
    case 3:
      show(SemiFinal_Shields);
      break;
    case 4:
      show(Final_Shields);
      break;
    case 5:
      show(Group_Shields);
      break;
    default:
      break;
  }
}

std::shared_ptr<engine::Texture> SelectTeamManager::kitOf(const std::string& team) const {
  // The case numbers are positions in TeamList, so reordering that list means reordering these
  // cases too.
  switch (TeamList::indexOf(team)) {
    case 0:
      return France;
    case 1:
      return England;
    case 2:
      return Brazil;
    case 3:
      return Argentina;
    case 4:
      return Italy;
    case 5:
      return EEUU;
    case 6:
      return Germany;
    default:
      return nullptr;
  }
}

void SelectTeamManager::onStart() {
  if (auto* own = getComponent<engine::Image>()) escudo = own;
  const std::string& scene = gameObject().world().sceneName();
  // Leaving here keeps the stored teams as they are, since the default selection below would
  // overwrite them.
  if (scene == shell::SceneTable::PenaltyShootOut.name) return;
  // In the match the selector stands for the competition's opponent, never for a default team: the
  // director reads "Visit" as it starts, perhaps after this.
  if (scene == shell::SceneTable::Football_Match.name) {
    showCompetitionOpponent();
    return;
  }
  // The index must be set before IndexChanged, which displays and stores whatever team it points
  // to.
  index = localOrVisiting_PlayerSetting == Keys::Local ? kDefaultLocalIndex : kDefaultVisitIndex;
  prefs().setString(Keys::CupTeam, kCupTeam);
  IndexChanged();
}

void SelectTeamManager::onFrame() {
  if (gameObject().world().sceneName() == shell::SceneTable::Football_Match.name) showCompetitionOpponent();
  // The figure wears the kit of whichever team the image shows, however the image came to show it.
  const engine::Image* image = escudo.get();
  // The sprite's name serves as the team name, which is why each shield must be named exactly like
  // its team.
  if (image && image->sprite()) wearKit(kitOf(image->sprite()->name));
}

void SelectTeamManager::showCompetitionOpponent() {
  storeCompetitionOpponent();
  // Unlike showShield, this writes only to the component's own image, and a team without a shield
  // clears its sprite.
  if (engine::Image* own = getComponent<engine::Image>()) own->setSprite(shieldNamed(competitionOpponent()));
  checkLEvel();
}

void SelectTeamManager::showShield(const std::shared_ptr<engine::Sprite>& shield) {
  if (engine::Image* image = escudo.get()) image->setSprite(shield);
  if (engine::Image* second = um_Team.get()) second->setSprite(shield);
}

void SelectTeamManager::wearKit(const std::shared_ptr<engine::Texture>& kit) {
  // A team without a kit texture leaves the figure in what it already wears.
  if (!kit) return;
  for (const auto* material : {&Shirt, &NUm, &num1}) {
    if (*material) (*material)->setMainTexture(kit);
  }
}

std::shared_ptr<engine::Sprite> SelectTeamManager::shieldNamed(const std::string& team) const {
  return ShieldLookup::named(shields, team);
}

}  // namespace football
