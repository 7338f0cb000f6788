#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
}  // namespace engine

namespace scenes::shootout {

// The screen layer of a penalty scene: a canvas laid out for 1280 x 720 that scales with the window,
// and the pieces both penalty scenes show on it.
struct PenaltyScreen {
  static constexpr engine::Color kPanel{0.05f, 0.07f, 0.13f, 0.86f};
  static constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kSubtle{0.78f, 0.84f, 0.95f};
  static constexpr engine::Color kGreen{0.16f, 0.68f, 0.36f};
  static constexpr engine::Color kBlue{0.20f, 0.50f, 0.92f};
  static constexpr float kMargin = 18.0f;
  // The keys' card for a kick.
  static inline const std::vector<std::string> kShotKeys = {"KEYS", "\u25C0 \u25B6 \u25B2 \u25BC  AIM",
                                                            "SPACE  SHOOT", "HOLD \u25C0 \u25B6  BEND"};

  struct CornerButtons {
    engine::Button& pause;
    engine::Button& home;
  };

  static engine::GameObject& canvas(engine::World& world, std::string name);
  // The pause and home buttons in the top left corner. Escape or P pauses and resumes too, and while the
  // game is paused a card in the middle offers RESUME and HOME to the pointer and the keys.
  static CornerButtons cornerButtons(engine::GameObject& canvas,
                                     const std::shared_ptr<engine::Sprite>& sprite);
  // The hint for one of the player's roles, over the whole screen: what to do with a pointer in a panel
  // `top` pixels below the top of the screen, and what the keys do in a card at the right (its first
  // line is its title).
  static engine::GameObject& hint(engine::GameObject& canvas, const std::string& name, float top, float width,
                                  const std::shared_ptr<engine::Sprite>& sprite,
                                  const std::string& pointerLine, const std::vector<std::string>& keyLines);
};

}  // namespace scenes::shootout
