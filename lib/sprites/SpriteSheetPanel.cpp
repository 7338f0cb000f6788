/*
 * Draws a folding panel on each overlay pass and applies its input to the target sprite at once.
 * Both pickers read picked_ and report through pick, so a choice made in one is the current sprite
 * of the other. Without a sheet nothing is drawn; the controls, and the title field within them,
 * also need a target.
 */
#include "lib/sprites/SpriteSheetPanel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Overlay.h"
#include "lib/debug/GUIUtils.h"
#include "lib/extensions/GuiExtensions.h"

namespace lib {

void SpriteSheetPanel::onOverlay(engine::Overlay& overlay) {
  SpriteSheet* shown = sheet.get();
  if (!shown) return;
  engine::ImmediateGui gui(overlay);
  GUIUtils::BeginGUI(gui);
  // The vertical position counts up from the bottom of the screen. With an offset of 12, a screen
  // 480 high cuts the panel from 590 to 456 and places it at 12; a screen 800 high leaves 590 and
  // places it at 198.
  const float height = std::min(size.y, overlay.screenHeight() - 2 * offset.y);
  const engine::Rect place(offset.x, overlay.screenHeight() - offset.y - height, size.x, height);
  engine::ImmediateGui::Area panel(gui, place, &gui.skin().box);

  showFrames_ = GUIUtils::StyledFoldout(gui, showFrames_, "Frames");
  if (showFrames_) drawFrames(gui);
  showSheet_ = GUIUtils::StyledFoldout(gui, showSheet_, "Whole sheet");
  if (showSheet_ && shown->sourceTexture) {
    // The scale fits the texture's width into the panel less its padding: 432 of room for 864
    // texels gives 0.5. The lower bound of 1 keeps a texture of width 0 from dividing by zero.
    const float room = size.x - gui.skin().box.padding.horizontal();
    pick(shown->PickSpriteFromFullImage(gui, picked_,
                                        room / float(std::max(1, shown->sourceTexture->width()))));
  }
  if (target) {
    showControls_ =
        GUIUtils::StyledFoldout(gui, showControls_, fmt::format("{} ball", target->gameObject().name()));
    if (showControls_) drawControls(gui);
  }
  if (previewSkin) {
    showStyles_ = GUIUtils::StyledFoldout(gui, showStyles_, fmt::format("Styles of {}", previewSkin->name));
    if (showStyles_) PreviewStyles(gui, *previewSkin);
  }
}

void SpriteSheetPanel::drawFrames(engine::ImmediateGui& gui) {
  pick(sheet->PickSprite(gui, picked_, kPickerShows));
  GUIUtils::WrappedLabel(gui, fmt::format("Frame {} of {}: a picked frame holds the ball on it.", picked_ + 1,
                                          sheet->sprites.size()));
}

void SpriteSheetPanel::drawControls(engine::ImmediateGui& gui) {
  const bool paused = target->paused;
  if (gui.toggle(paused, "Paused") != paused) paused ? target->UnPause() : target->Pause();
  {
    GUIUtils::Horizontal row(gui);
    GUIUtils::FixedWidthLabel(gui, "Speed");
    const float speed = gui.horizontalSlider(speed_, kSlowest, kFastest, {0, 0, true});
    gui.label(fmt::format("{:.1f}", speed));
    // The target is touched just when the slider moves, so a rate set elsewhere survives the other
    // passes. A direction of 0 is left alone, and copysign keeps a backward animation running
    // backward.
    if (speed != speed_ && target->frameDirection != 0.0f) {
      target->frameDirection = std::copysign(AnimatedSprite::globalFramerate * speed, target->frameDirection);
    }
    speed_ = speed;
  }
  std::vector<std::string> names;
  for (const SpriteAnimation& animation : sheet->animations) {
    // An animation that ends its object would take the panel's target with it.
    if (animation.repeat != SpriteAnimation::RepeatStyle::DieAtEnd) names.push_back(animation.name);
  }
  {
    GUIUtils::Horizontal row(gui);
    // The index counts within the filtered names, not the sheet's animations, so the animation is
    // started by name.
    const int chosen = GUIUtils::ButtonList(gui, names);
    if (chosen >= 0) target->PlayAnimation(names[std::size_t(chosen)], 0, speed_);
  }
  if (title) {
    GUIUtils::Horizontal row(gui);
    GUIUtils::FixedWidthLabel(gui, "Title");
    title->setText(gui.textField(title->text(), {0, 0, true}));
  }
}

void SpriteSheetPanel::pick(int index) {
  // The pickers answer the current index when nothing is pressed; without this return the target
  // would be paused on every pass.
  if (index == picked_) return;
  picked_ = index;
  if (!target) return;
  target->Pause();
  target->SetSprite(sheet->spriteAt(index));
}

}  // namespace lib
