#pragma once

#include <string>
#include <vector>

#include "engine/ui/GuiStyle.h"

namespace engine {

// The styles of the immediate-mode controls, one per kind of control, with any number of custom
// styles a screen adds by name.
struct GuiSkin {
  std::string name;
  GuiStyle label;
  GuiStyle box;
  GuiStyle button;
  GuiStyle toggle;
  GuiStyle textField;
  GuiStyle textArea;
  GuiStyle horizontalSlider;
  GuiStyle horizontalSliderThumb;
  GuiStyle verticalScrollbar;
  GuiStyle verticalScrollbarThumb;
  std::vector<GuiStyle> customStyles;

  // The development look: light text on dark, translucent panels, blue buttons.
  static const GuiSkin& standard();
};

}  // namespace engine
