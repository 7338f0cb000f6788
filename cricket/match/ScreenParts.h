#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextAnchor.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine

namespace cricket {

// The pieces the cricket mode's boards are built from: screen elements placed by anchor fractions of
// their parent, so a board fits whatever rectangle the scene gives it. The elements are the engine's
// screen builder's; these add the boards' anchor-box placing.
struct ScreenParts {
  // An element spanning the anchor box, its edges moved in by `inset` canvas units.
  static engine::RectTransform& area(engine::GameObject& parent, const std::string& name,
                                     engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                     float inset = 0.0f);
  // A (sliced, when the sprite has borders) picture over the anchor box.
  static engine::Image& image(engine::GameObject& parent, const std::string& name, engine::Vector2 anchorMin,
                              engine::Vector2 anchorMax, std::shared_ptr<engine::Sprite> sprite,
                              engine::Color colour);
  // A text over the anchor box that lets pointers through.
  static engine::Text& label(engine::GameObject& parent, const std::string& name, engine::Vector2 anchorMin,
                             engine::Vector2 anchorMax, const std::string& words, int size,
                             engine::TextAnchor alignment, engine::Color colour, bool bold = false);
};

}  // namespace cricket
