#include "football/menus/TeamNameLabel.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Text.h"

namespace football {

std::string TeamNameLabel::displayName(std::string_view team) {
  std::string name = team == "EEUU" ? "USA" : std::string(team);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return name;
}

void TeamNameLabel::onLateFrame() {
  if (engine::Text* text = getComponent<engine::Text>())
    text->setText(displayName(engine::PreferenceStore::global().getString(key)));
}

}  // namespace football
