#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/GuiSkin.h"
#include "lib/sprites/AnimatedSprite.h"
#include "lib/sprites/SpriteSheet.h"

namespace lib {

// A development panel drawn over the screen for looking into a sprite sheet while it plays: both
// sprite pickers (a picked frame holds the target sprite on it; the whole sheet as wide as the panel), the
// target's pause, speed and animations, a field for a title text and a preview of a skin's custom styles,
// each section folding.
class SpriteSheetPanel : public engine::Behaviour {
 public:
  // Frames the row picker shows after the first.
  static constexpr int kPickerShows = 2;
  // The speeds the slider reaches.
  static constexpr float kSlowest = 0.1f;
  static constexpr float kFastest = 3.0f;

  engine::Ref<SpriteSheet> sheet;
  // The sprite the controls work on; the panel shows the sheet alone without one.
  engine::Ref<AnimatedSprite> target;
  // A text the title field edits; no field without one.
  engine::Ref<engine::TextMesh> title;
  // The skin whose custom styles the last section previews; no section without one.
  std::shared_ptr<const engine::GuiSkin> previewSkin;
  // Pixels from the screen's top-left corner, and the panel's size (no taller than the screen).
  engine::Vector2 offset{12.0f, 12.0f};
  engine::Vector2 size{440.0f, 590.0f};

  void onOverlay(engine::Overlay& overlay) override;

 private:
  void drawFrames(engine::ImmediateGui& gui);
  void drawControls(engine::ImmediateGui& gui);
  void pick(int index);

  int picked_ = 0;
  float speed_ = 1.0f;
  bool showFrames_ = true;
  bool showSheet_ = true;
  bool showControls_ = true;
  bool showStyles_ = true;
};

}  // namespace lib
