/*
 * Finds a sheet's animations and sprites and draws two pickers for choosing a sprite. Each picker
 * is handed the current index and gives back either that or the index whose button was pressed, so
 * the caller keeps the selection between passes. The one thing remembered here is the scroll
 * position of the full picture.
 */
#include "lib/sprites/SpriteSheet.h"

#include <algorithm>

#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Overlay.h"
#include "lib/debug/GUIUtils.h"
#include "lib/extensions/ArrayExtensions.h"

namespace lib {

namespace {

constexpr int kPickBefore = 4;
constexpr const char* kNothingToPick = "No sprites to pick...";

// A frame over a sprite of the full picture: only its outline until the pointer is over it.
engine::GuiStyle overPictureStyle(const engine::GuiSkin& skin, bool selected) {
  engine::GuiStyle style = skin.button;
  // The see-through colours matter because these buttons are drawn after the picture and would
  // otherwise cover it.
  style.normal.background =
      selected ? skin.button.active.background.withAlpha(0.45f) : engine::Color::clear();
  style.hover.background = skin.button.hover.background.withAlpha(0.35f);
  style.active.background = skin.button.active.background.withAlpha(0.55f);
  style.outline = selected ? engine::Color::white() : skin.button.outline;
  return style;
}

}  // namespace

engine::Vector2 SpriteSheet::pickerScroll;

int SpriteSheet::indexOf(const std::string& name) const {
  for (int i = static_cast<int>(animations.size()) - 1; i >= 0; --i) {
    if (animations[std::size_t(i)].name == name) return i;
  }
  return -1;
}

std::shared_ptr<engine::Sprite> SpriteSheet::spriteAt(int index) const {
  return IsValidIndexFor(index, sprites) ? sprites[std::size_t(index)] : nullptr;
}

int SpriteSheet::PickSprite(engine::ImmediateGui& gui, int current, int show) const {
  if (!sourceTexture || sprites.empty()) {
    gui.label(kNothingToPick);
    return 0;
  }
  int picked = current;
  // With 20 sprites, current 6 and show 5 the row runs from 2 to 7; with current 1 it is cut off
  // at the start and runs from 0 to 5.
  const int first = std::max(0, current - kPickBefore);
  const int last = std::min(int(sprites.size()) - 1, first + std::max(0, show));
  engine::ImmediateGui::Horizontal row(gui);
  for (int i = first; i <= last; ++i) {
    const engine::Sprite& sprite = *sprites[std::size_t(i)];
    const float width = sprite.rect.width * spriteDrawingSize + buttonPad;
    const float height = sprite.rect.height * spriteDrawingSize + buttonPad;
    if (GUIUtils::SpriteButton(gui, width, height, sourceTexture, sprite, i == current)) picked = i;
  }
  return picked;
}

int SpriteSheet::PickSpriteFromFullImage(engine::ImmediateGui& gui, int current, float size) const {
  if (!sourceTexture || sprites.empty()) {
    gui.label(kNothingToPick);
    return 0;
  }
  // A 512 by 1024 texture at size 0.5 makes a 256 by 512 picture; the view below is then held to
  // 260 in height and scrolls.
  const engine::Vector2 picture{float(sourceTexture->width()) * size, float(sourceTexture->height()) * size};
  int picked = current;
  engine::ImmediateGui::ScrollView view(gui, pickerScroll, {0, std::min(picture.y, kPickerHeight)});
  engine::GuiStyle plain;
  plain.stretchWidth = false;
  const engine::Rect whole = gui.layoutRect(picture, plain);
  gui.overlay().drawTexture(whole, sourceTexture, gui.color());
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const engine::Rect& cut = sprites[i]->rect;
    // A sprite's cut is in texture pixels, so it takes the same scale as the picture and is moved
    // by the picture's corner; a different factor here would shift the buttons off their sprites.
    const engine::Rect over(whole.x + cut.x * size, whole.y + cut.y * size, cut.width * size,
                            cut.height * size);
    const bool selected = int(i) == current;
    if (gui.button(over, "", overPictureStyle(gui.skin(), selected))) picked = int(i);
  }
  return picked;
}

}  // namespace lib
