/*
 * Creates the shared match-ball material and picks its first texture from the saved choice. That
 * choice is read once, when the material is made; a later change has to go through the material
 * itself.
 */
#include "shell/MatchBall.h"

#include "engine/platform/PreferenceStore.h"
#include "shell/BallCatalogue.h"
#include "shell/PreferenceKeys.h"

namespace shell {

const std::shared_ptr<engine::Material>& MatchBall::material() {
  static const std::shared_ptr<engine::Material> shared = [] {
    auto made = engine::Material::create(engine::Material::kDiffuse, engine::Color::white());
    made->setMainTexture(BallCatalogue::texture(startingBall()));
    return made;
  }();
  return shared;
}

std::size_t MatchBall::startingBall() {
  const engine::PreferenceStore& prefs = engine::PreferenceStore::global();
  // The stored text is only ever compared with the catalogue's own names.
  const std::string chosen = prefs.getString(PreferenceKeys::BallInUse);
  const auto balls = BallCatalogue::balls();
  for (std::size_t i = 0; i < balls.size(); ++i) {
    if (balls[i].name != chosen) continue;
    // A free ball needs no purchase record; a priced one counts as owned only when its stored
    // value is exactly 1.
    const bool owned = balls[i].price == 0 || prefs.getInt(balls[i].name) == 1;
    return owned ? i : 0;
  }
  // Reached when the stored name is empty or matches no catalogue entry.
  return 0;
}

}  // namespace shell
