/*
 * Lists a skin's custom styles as rows in a scroll view, each name beside a sample.
 */
#include "lib/extensions/GuiExtensions.h"

#include <map>
#include <string>

#include "engine/ui/GuiSkin.h"
#include "engine/ui/ImmediateGui.h"

namespace lib {

void PreviewStyles(engine::ImmediateGui& gui, const engine::GuiSkin& skin) {
  // The scroll position must outlast the call, so it is kept here; skins with the same name share
  // one.
  static std::map<std::string, engine::Vector2, std::less<>> scrollBySkin;
  engine::Vector2& scroll = scrollBySkin[skin.name];
  engine::ImmediateGui::IdScope scope(gui, skin.name);
  engine::ImmediateGui::ScrollView view(gui, scroll, {0, kStylePreviewHeight});
  for (const engine::GuiStyle& style : skin.customStyles) {
    engine::ImmediateGui::Horizontal row(gui);
    gui.textField(style.name, {kStyleNameWidth});
    gui.label(kStyleSample, style, {0, 0, true});
  }
}

}  // namespace lib
