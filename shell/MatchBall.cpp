#include "shell/MatchBall.h"

#include "shell/BallCatalogue.h"

namespace shell {

const std::shared_ptr<engine::Material>& MatchBall::material() {
  static const std::shared_ptr<engine::Material> shared = [] {
    auto made = engine::Material::create(engine::Material::kDiffuse, engine::Color::white());
    made->setMainTexture(BallCatalogue::texture(0));
    return made;
  }();
  return shared;
}

}  // namespace shell
