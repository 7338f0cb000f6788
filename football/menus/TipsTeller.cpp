/*
 * Picks a fresh tip on every enable and writes it to the text after a fixed prefix.
 */
#include "football/menus/TipsTeller.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"

namespace football {

void TipsTeller::onEnable() {
  assert(!s.empty() && "a tip teller needs at least one tip");
  engine::Text* text = getComponent<engine::Text>();
  // Where asserts are compiled out, this check still keeps an empty list from being indexed.
  if (!text || s.empty()) return;
  const int pick = engine::Random::global().range(0, static_cast<int>(s.size()));
  text->setText(kPrefix + s[static_cast<std::size_t>(pick)]);
}

}  // namespace football
