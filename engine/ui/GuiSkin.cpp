/*
 * Builds the standard skin in code from a small palette. makeStyle() gives each control its shared
 * text colour, padding and margin, and makeStandard() then sets only what differs for that
 * control. standard() runs this once and hands the same constant skin to every caller.
 */
#include "engine/ui/GuiSkin.h"

namespace engine {

namespace {

constexpr Color kText{0.93f, 0.95f, 0.98f, 1.0f};
// The alpha below 1 lets what lies behind a panel show through.
constexpr Color kPanel{0.08f, 0.10f, 0.14f, 0.86f};
constexpr Color kPanelOutline{0.32f, 0.38f, 0.48f, 1.0f};
constexpr Color kButton{0.20f, 0.34f, 0.56f, 1.0f};
constexpr Color kButtonHover{0.27f, 0.44f, 0.70f, 1.0f};
constexpr Color kButtonPressed{0.12f, 0.22f, 0.38f, 1.0f};
constexpr Color kField{0.03f, 0.04f, 0.06f, 0.92f};
constexpr Color kFieldFocused{0.05f, 0.08f, 0.14f, 1.0f};
constexpr Color kThumb{0.62f, 0.72f, 0.88f, 1.0f};

// Backgrounds and outline keep GuiStyle's clear default, so a control paints nothing behind its
// text until makeStandard() gives it colours.
GuiStyle makeStyle(std::string name) {
  GuiStyle style;
  style.name = std::move(name);
  style.normal.text = style.hover.text = style.active.text = style.focused.text = style.onNormal.text = kText;
  style.padding = GuiStyle::Edges::all(4);
  style.margin = GuiStyle::Edges::all(2);
  return style;
}

GuiSkin makeStandard() {
  GuiSkin skin;
  skin.name = "Standard";

  skin.label = makeStyle("label");
  // As tall as a button or a field, so a row of them lines up.
  skin.label.padding = {2, 2, 4, 4};

  skin.box = makeStyle("box");
  skin.box.normal.background = skin.box.hover.background = kPanel;
  skin.box.outline = kPanelOutline;
  skin.box.alignment = TextAnchor::UpperCenter;

  skin.button = makeStyle("button");
  skin.button.normal.background = kButton;
  skin.button.hover.background = kButtonHover;
  // A button that is switched on keeps the pressed look.
  skin.button.active.background = skin.button.onNormal.background = kButtonPressed;
  skin.button.outline = kPanelOutline;
  skin.button.alignment = TextAnchor::MiddleCenter;
  // Edges run left, right, top, bottom. One 14-pixel line plus 4 above and 4 below makes 22, the
  // same as the label.
  skin.button.padding = {8, 8, 4, 4};

  skin.toggle = makeStyle("toggle");
  skin.toggle.normal.background = skin.toggle.hover.background = kField;
  skin.toggle.active.background = kButtonPressed;
  skin.toggle.onNormal.background = kButton;
  skin.toggle.outline = kPanelOutline;
  // The content starts 22 pixels in from the left; one line makes the toggle 14 + 3 + 3 = 20 high.
  skin.toggle.padding = {22, 4, 3, 3};

  skin.textField = makeStyle("textfield");
  skin.textField.normal.background = skin.textField.hover.background = kField;
  skin.textField.active.background = skin.textField.focused.background = kFieldFocused;
  skin.textField.outline = kPanelOutline;
  skin.textField.focused.text = Color::white();

  // Copied once the text field is finished, so the area takes over its colours and outline;
  // changes made to the field after this line would not reach it. The copy brings the field's name
  // along, hence the new one.
  skin.textArea = skin.textField;
  skin.textArea.name = "textarea";
  skin.textArea.wordWrap = true;
  skin.textArea.alignment = TextAnchor::UpperLeft;

  skin.horizontalSlider = makeStyle("horizontalslider");
  skin.horizontalSlider.normal.background = skin.horizontalSlider.hover.background = kField;
  skin.horizontalSlider.outline = kPanelOutline;
  // With 6 pixels of margin above and below, the slider takes 24 in height.
  skin.horizontalSlider.fixedHeight = 12;
  skin.horizontalSlider.margin = {4, 4, 6, 6};

  skin.horizontalSliderThumb = makeStyle("horizontalsliderthumb");
  skin.horizontalSliderThumb.normal.background = kThumb;
  skin.horizontalSliderThumb.hover.background = skin.horizontalSliderThumb.active.background = Color::white();
  // As wide as the slider's fixed height of 12.
  skin.horizontalSliderThumb.fixedWidth = 12;

  skin.verticalScrollbar = makeStyle("verticalscrollbar");
  skin.verticalScrollbar.normal.background = kField;
  skin.verticalScrollbar.fixedWidth = 10;

  skin.verticalScrollbarThumb = makeStyle("verticalscrollbarthumb");
  skin.verticalScrollbarThumb.normal.background = kButton;
  skin.verticalScrollbarThumb.hover.background = skin.verticalScrollbarThumb.active.background = kButtonHover;
  return skin;
}

}  // namespace

const GuiSkin& GuiSkin::standard() {
  // Built on the first call; C++ makes that initialisation happen once even if threads race to it.
  // A screen that wants changes works on its own copy.
  static const GuiSkin skin = makeStandard();
  return skin;
}

}  // namespace engine
