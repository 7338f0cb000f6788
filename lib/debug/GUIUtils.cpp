/*
 * Wraps the engine's immediate-mode controls with counting, scoped label width and tint, cached
 * styles and icons. BeginGUI resets the shared pass state at the start of a pass; the helpers then
 * report each control through NextControl and read the label width from that state. LabelWidth and
 * ColoredRegion change a setting for their lifetime and put the old one back when destroyed.
 * Styles are copied from the current skin and altered on first request, then served from a cache.
 */
#include "lib/debug/GUIUtils.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/ui/GuiSkin.h"
#include "engine/ui/Overlay.h"

namespace lib::GUIUtils {

namespace {

constexpr float kSpriteInset = 3.0f;

// Bookkeeping of the current pass, shared by every gui that uses these helpers.
struct PassState {
  int controls = 0;
  // Not reset by BeginGUI, so a count already reported is not logged again in a later pass.
  int highestReported = 0;
  float labelWidth = kFirstLabelWidth;
  bool mouseUp = false;
  bool mouseDown = false;
};

// Created on first use, which lets the label width be read before any BeginGUI.
PassState& pass() {
  static PassState state;
  return state;
}

using StyleCache = std::map<const engine::GuiSkin*, engine::GuiStyle>;

// A style made once per skin.
template <class Make>
const engine::GuiStyle& cached(StyleCache& cache, const engine::ImmediateGui& gui, Make make) {
  // The key is the skin's address, and the style is built only when the entry is new. Later
  // changes to that skin do not reach the cached style. Map entries do not move, so returned
  // references stay valid as other skins are added.
  auto [entry, added] = cache.try_emplace(&gui.skin());
  if (added) entry->second = make(gui.skin());
  return entry->second;
}

engine::GuiStyle withoutRightAndBottomRoom(engine::GuiStyle style) {
  style.margin.right = style.margin.bottom = 0.0f;
  style.padding.right = style.padding.bottom = 0.0f;
  return style;
}

// A heading button with an arrow that points down when open: the new open state.
bool foldout(engine::ImmediateGui& gui, bool open, std::string_view text, const engine::GuiStyle& style) {
  const std::string heading = fmt::format("{} {}", open ? "\u25bc" : "\u25ba", text);
  NextControl();
  // A click flips the state. The caller must store the result and pass it back in the next pass,
  // as nothing here remembers it; the arrow follows on the next draw.
  return gui.button(heading, style) ? !open : open;
}

}  // namespace

void BeginGUI(engine::ImmediateGui& gui) {
  PassState& state = pass();
  state.controls = 0;
  state.labelWidth = kPassLabelWidth;
  // The pointer's state is copied here, so the two mouse queries give the same answer for the
  // whole pass.
  state.mouseUp = gui.pointer().released;
  state.mouseDown = gui.pointer().pressed;
}

void NextControl() {
  PassState& state = pass();
  ++state.controls;
  // The first warning comes at 10001. If a later pass reaches 10001 again it stays quiet, and only
  // 10002 logs the next one.
  if (state.controls > kControlWarningCount && state.controls > state.highestReported) {
    state.highestReported = state.controls;
    engine::log::warning(fmt::format("{} GUIUtils controls! Did you GUIUtils.BeginGUI?", state.controls));
  }
}

int ControlCount() {
  return pass().controls;
}

bool EventIsMouseUp() {
  return pass().mouseUp;
}

bool EventIsMouseDown() {
  return pass().mouseDown;
}

float FixedLabelWidth() {
  return pass().labelWidth;
}

LabelWidth::LabelWidth(engine::ImmediateGui& gui, std::string_view sizer, bool onlyExpand)
    : old_(pass().labelWidth) {
  const engine::GuiStyle& style = gui.skin().label;
  const float measured =
      gui.overlay().measureLabel(sizer, style.fontSize, style.bold).x + style.padding.horizontal();
  // With a current width of 120 and a measured 90, onlyExpand keeps 120; without it the width
  // drops to 90.
  pass().labelWidth = onlyExpand ? std::max(old_, measured) : measured;
}

LabelWidth::LabelWidth(float width) : old_(pass().labelWidth) {
  pass().labelWidth = width;
}

// Nested scopes must end in reverse order for the outer width to return, which local variables do
// by themselves.
LabelWidth::~LabelWidth() {
  pass().labelWidth = old_;
}

ColoredRegion::ColoredRegion(engine::ImmediateGui& gui, bool check, engine::Color color)
    : gui_(gui), old_(gui.color()) {
  // The old color is saved even when check is false, so the destructor can restore it
  // unconditionally.
  if (check) gui.setColor(color);
}

ColoredRegion::~ColoredRegion() {
  gui_.setColor(old_);
}

bool Button(engine::ImmediateGui& gui, std::string_view text, engine::GuiSize size) {
  return Button(gui, text, gui.skin().button, size);
}

bool Button(engine::ImmediateGui& gui, std::string_view text, const engine::GuiStyle& style,
            engine::GuiSize size) {
  NextControl();
  return gui.button(text, style, size);
}

bool SpriteButton(engine::ImmediateGui& gui, float width, float height,
                  const std::shared_ptr<engine::Texture>& sourceTexture, const engine::Sprite& sprite,
                  bool isDepressed) {
  // Leaves before counting or laying out, so a missing texture takes no space.
  if (!sourceTexture) return false;
  NextControl();
  const engine::GuiStyle& style = isDepressed ? StyleDepressedButton(gui) : gui.skin().button;
  const engine::Rect place = gui.layoutRect(engine::Vector2::zero(), style, {width, height});
  // The button is drawn blank first, as the sprite is painted over it afterwards.
  const bool clicked = gui.button(place, "", style);
  // A 40 x 40 place leaves a 34 x 34 picture; the lower bound keeps a place under 6 pixels from
  // giving a negative size.
  const engine::Rect picture(place.x + kSpriteInset, place.y + kSpriteInset,
                             std::max(0.0f, place.width - 2 * kSpriteInset),
                             std::max(0.0f, place.height - 2 * kSpriteInset));
  // At least 1, to avoid dividing by zero below.
  const float textureWidth = float(std::max(1, sourceTexture->width()));
  const float textureHeight = float(std::max(1, sourceTexture->height()));
  // Pixels to texture fractions: a 16 x 16 sprite at x 32 in a 64 x 64 texture has u 0.5 and a
  // width of 0.25.
  const engine::Rect uv(sprite.rect.x / textureWidth, sprite.rect.y / textureHeight,
                        sprite.rect.width / textureWidth, sprite.rect.height / textureHeight);
  gui.overlay().drawTexture(picture, sourceTexture, gui.color(), uv);
  return clicked;
}

int ButtonList(engine::ImmediateGui& gui, const std::vector<std::string>& labels) {
  int clicked = -1;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    // The loop goes on after a click, so the remaining buttons are still drawn and counted.
    if (Button(gui, labels[i])) clicked = int(i);
  }
  return clicked;
}

const engine::GuiStyle& StyleDepressedButton(const engine::ImmediateGui& gui) {
  static StyleCache cache;
  return cached(cache, gui, [](const engine::GuiSkin& skin) {
    engine::GuiStyle style = skin.button;
    style.name = "DepressedButton";
    // Copying the pressed look over the normal one makes the button look held down without a
    // click.
    style.normal = style.active;
    return style;
  });
}

const engine::GuiStyle& StyleWrappingLabel(const engine::ImmediateGui& gui) {
  static StyleCache cache;
  return cached(cache, gui, [](const engine::GuiSkin& skin) {
    engine::GuiStyle style = skin.label;
    style.name = "WrappingLabel";
    style.wordWrap = true;
    style.stretchWidth = false;
    return style;
  });
}

const engine::GuiStyle& StyleLeftButton(const engine::ImmediateGui& gui) {
  static StyleCache cache;
  return cached(cache, gui, [](const engine::GuiSkin& skin) {
    engine::GuiStyle style = skin.button;
    style.name = "LeftButton";
    style.alignment = engine::TextAnchor::MiddleLeft;
    return style;
  });
}

const engine::GuiStyle& StyleWrappingTextArea(const engine::ImmediateGui& gui) {
  static StyleCache cache;
  return cached(cache, gui, [](const engine::GuiSkin& skin) {
    engine::GuiStyle style = skin.textArea;
    style.name = "WrappingTextArea";
    style.wordWrap = true;
    style.stretchWidth = false;
    return style;
  });
}

// Building these ahead is optional, because each getter makes its style on demand; repeated calls
// for the same skin only look them up.
void Init(const engine::ImmediateGui& gui) {
  StyleFoldout(gui, true);
  StyleFoldout(gui, false);
  StyleFlushBox(gui);
  StyleFlushTextArea(gui);
}

const engine::GuiStyle& StyleFoldout(const engine::ImmediateGui& gui, bool open) {
  // The cache key holds only the skin, so each state needs its own cache; sharing one would return
  // whichever style was made first for both.
  static StyleCache openCache;
  static StyleCache closedCache;
  return cached(open ? openCache : closedCache, gui, [open](const engine::GuiSkin& skin) {
    engine::GuiStyle style = skin.button;
    style.name = open ? "FoldoutOpen" : "FoldoutClosed";
    style.bold = true;
    style.alignment = engine::TextAnchor::MiddleLeft;
    // An open heading keeps the pressed background, while a closed one has none.
    style.normal.background = open ? skin.button.active.background : engine::Color::clear();
    style.outline = engine::Color::clear();
    return style;
  });
}

const engine::GuiStyle& StyleFlushBox(const engine::ImmediateGui& gui) {
  static StyleCache cache;
  return cached(cache, gui, [](const engine::GuiSkin& skin) { return withoutRightAndBottomRoom(skin.box); });
}

const engine::GuiStyle& StyleFlushTextArea(const engine::ImmediateGui& gui) {
  static StyleCache cache;
  return cached(cache, gui,
                [](const engine::GuiSkin& skin) { return withoutRightAndBottomRoom(skin.textArea); });
}

void WrappedLabel(engine::ImmediateGui& gui, std::string_view text) {
  NextControl();
  gui.label(text, StyleWrappingLabel(gui));
}

void FixedWidthLabel(engine::ImmediateGui& gui, std::string_view text) {
  NextControl();
  gui.label(text, {FixedLabelWidth()});
}

int LayoutIntField(engine::ImmediateGui& gui, std::string_view label, int value) {
  // The row lasts until the function returns, which puts the label and the field side by side.
  // They count as two controls.
  Horizontal row(gui);
  FixedWidthLabel(gui, label);
  NextControl();
  return gui.intField(value, {0, 0, true});
}

float LayoutFloatField(engine::ImmediateGui& gui, std::string_view label, float value) {
  Horizontal row(gui);
  FixedWidthLabel(gui, label);
  NextControl();
  return gui.floatField(value, {0, 0, true});
}

bool Foldout(engine::ImmediateGui& gui, bool open, std::string_view text) {
  return foldout(gui, open, text, StyleLeftButton(gui));
}

bool StyledFoldout(engine::ImmediateGui& gui, bool open, std::string_view text) {
  // The style follows the state before the click, whereas Foldout uses one style for both states.
  return foldout(gui, open, text, StyleFoldout(gui, open));
}

std::shared_ptr<engine::Texture> Icon(std::string_view name) {
  static std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> icons;
  if (const auto known = icons.find(name); known != icons.end()) return known->second;
  auto texture = engine::Resources::global().get<engine::Texture>(fmt::format("Icons/{}", name));
  if (!texture) {
    engine::log::warning(fmt::format("Couldn't load icon {} from a Resources folder", name));
    texture = engine::Texture::create(1, 1, engine::Color::red());
    texture->setName("%%%#");
  }
  // The red substitute is stored as well, so a missing icon is logged once per name and not looked
  // up again.
  icons.emplace(std::string(name), texture);
  return texture;
}

}  // namespace lib::GUIUtils
