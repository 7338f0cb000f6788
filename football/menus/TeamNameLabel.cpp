#include "football/menus/TeamNameLabel.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace football {

std::string TeamNameLabel::displayName(std::string_view team) {
  std::string name = team == "EEUU" ? "USA" : std::string(team);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return name;
}

void TeamNameLabel::onLateFrame() {
  engine::Text* text = getComponent<engine::Text>();
  if (!text) return;
  std::string name = displayName(engine::PreferenceStore::global().getString(key));
  if (fullSize_ > 0 && name == shown_) return;
  if (fullSize_ == 0) fullSize_ = text->fontSize();
  shown_ = name;
  text->setText(std::move(name));
  // The label is placed at a point of its card, so its size is its width. The largest size that fits is
  // looked for one step at a time: a font's widths do not scale exactly with its size.
  const engine::RectTransform* box = getComponent<engine::RectTransform>();
  const float room = box ? box->sizeDelta().x : 0.0f;
  int size = fullSize_;
  text->setFontSize(size);
  while (room > 0.0f && size > 1 && text->preferredSize().x > room) text->setFontSize(--size);
}

}  // namespace football
