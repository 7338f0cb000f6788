#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/GuiSize.h"
#include "engine/ui/GuiStyle.h"
#include "engine/ui/ImmediateGui.h"
#include "lib/debug/ArrowDrawing.h"

namespace lib {

// The library's immediate-mode helpers over the engine's controls: pass bookkeeping, layout scopes,
// buttons, cached styles, labelled fields, foldouts and icons. Call them inside an overlay pass:
//
//   engine::ImmediateGui gui(overlay);
//   GUIUtils::BeginGUI(gui);
//   GUIUtils::Vertical column(gui);
//   counter = GUIUtils::LayoutIntField(gui, "Counter", counter);
namespace GUIUtils {

// Pixels an Indent scope moves its content right.
inline constexpr float kIndentWidth = 15.0f;
// The fixed label width a pass starts with, and the one before the first pass.
inline constexpr float kPassLabelWidth = 120.0f;
inline constexpr float kFirstLabelWidth = 80.0f;
// A control count past this in one pass means passes are not being begun.
inline constexpr int kControlWarningCount = 10000;

// Starts a pass: no controls counted, the fixed label width back to 120, and whether the pointer
// came up or went down this frame.
void BeginGUI(engine::ImmediateGui& gui);
// Counts one control; past 10000 since BeginGUI it logs each new highest count.
void NextControl();
// The controls counted since BeginGUI.
int ControlCount();
bool EventIsMouseUp();
bool EventIsMouseDown();
// The width labelled fields give their label.
float FixedLabelWidth();

using Horizontal = engine::ImmediateGui::Horizontal;
using Vertical = engine::ImmediateGui::Vertical;
using Area = engine::ImmediateGui::Area;
using Scroll = engine::ImmediateGui::ScrollView;

// Indents what is drawn while it lives by kIndentWidth.
class Indent : public engine::ImmediateGui::Indent {
 public:
  explicit Indent(engine::ImmediateGui& gui) : engine::ImmediateGui::Indent(gui, kIndentWidth) {}
};

// Sets the fixed label width while it lives: to a width, or to the measured width of `sizer` (with
// `onlyExpand`, never below the current width).
class LabelWidth {
 public:
  LabelWidth(engine::ImmediateGui& gui, std::string_view sizer, bool onlyExpand = false);
  explicit LabelWidth(float width);
  ~LabelWidth();
  LabelWidth(const LabelWidth&) = delete;
  LabelWidth& operator=(const LabelWidth&) = delete;

 private:
  float old_;
};

// Tints what is drawn while it lives, only when `check` is true.
class ColoredRegion {
 public:
  static constexpr engine::Color kDefaultTint{1.0f, 0.8f, 0.8f, 1.0f};

  ColoredRegion(engine::ImmediateGui& gui, bool check, engine::Color color = kDefaultTint);
  ~ColoredRegion();
  ColoredRegion(const ColoredRegion&) = delete;
  ColoredRegion& operator=(const ColoredRegion&) = delete;

 private:
  engine::ImmediateGui& gui_;
  engine::Color old_;
};

// Buttons, counted as controls: true when clicked.
bool Button(engine::ImmediateGui& gui, std::string_view text, engine::GuiSize size = {});
bool Button(engine::ImmediateGui& gui, std::string_view text, const engine::GuiStyle& style,
            engine::GuiSize size = {});
// A width x height button (pressed-looking when `isDepressed`) showing the sprite's region of
// `sourceTexture` inset by 3 pixels; false without a texture.
bool SpriteButton(engine::ImmediateGui& gui, float width, float height,
                  const std::shared_ptr<engine::Texture>& sourceTexture, const engine::Sprite& sprite,
                  bool isDepressed);
// A column of buttons: the index of the one clicked, or -1.
int ButtonList(engine::ImmediateGui& gui, const std::vector<std::string>& labels);

// Styles made from the pass's skin on first use and kept: a button whose normal look is its pressed
// look, a word-wrapping label that does not stretch, a button with its text at the middle left, a
// word-wrapping text area that does not stretch.
const engine::GuiStyle& StyleDepressedButton(const engine::ImmediateGui& gui);
const engine::GuiStyle& StyleWrappingLabel(const engine::ImmediateGui& gui);
const engine::GuiStyle& StyleLeftButton(const engine::ImmediateGui& gui);
const engine::GuiStyle& StyleWrappingTextArea(const engine::ImmediateGui& gui);
// Makes the styles below once: bold, height-stretching foldouts open and closed, and a box and a text
// area with no room on their right and bottom.
void Init(const engine::ImmediateGui& gui);
const engine::GuiStyle& StyleFoldout(const engine::ImmediateGui& gui, bool open);
const engine::GuiStyle& StyleFlushBox(const engine::ImmediateGui& gui);
const engine::GuiStyle& StyleFlushTextArea(const engine::ImmediateGui& gui);

// Labels and number fields at the fixed label width.
void WrappedLabel(engine::ImmediateGui& gui, std::string_view text);
void FixedWidthLabel(engine::ImmediateGui& gui, std::string_view text);
int LayoutIntField(engine::ImmediateGui& gui, std::string_view label, int value);
float LayoutFloatField(engine::ImmediateGui& gui, std::string_view label, float value);

// A heading that opens and closes what follows: the new open state.
bool Foldout(engine::ImmediateGui& gui, bool open, std::string_view text);
bool StyledFoldout(engine::ImmediateGui& gui, bool open, std::string_view text);

// The texture "Icons/" + name, kept once loaded; one that cannot be loaded is logged and stands in
// as a 1 x 1 red texture named "%%%#".
std::shared_ptr<engine::Texture> Icon(std::string_view name);

}  // namespace GUIUtils

}  // namespace lib
