#include "engine/ui/internal/LabelCache.h"

#include <tuple>

#include "engine/render/Font.h"

namespace engine {

const TextBlock* LabelCache::get(std::string_view text, int pixelSize, bool bold, float wrapWidth) {
  std::shared_ptr<Font> font = Font::get(bold ? Font::Style::Bold : Font::Style::Regular);
  if (!font && bold) font = Font::get(Font::Style::Regular);
  if (!font || pixelSize <= 0) return nullptr;
  // Looked up by a view of the text: a label drawn every frame allocates nothing once it is kept.
  auto found = entries_.find(std::make_tuple(text, pixelSize, bold, wrapWidth));
  if (found == entries_.end()) {
    found = entries_
                .emplace(Key{std::string(text), pixelSize, bold, wrapWidth},
                         Entry{TextBlock::build(*font, text, pixelSize, wrapWidth, 1.0f)})
                .first;
  }
  found->second.used = true;
  return &found->second.block;
}

void LabelCache::endFrame() {
  std::erase_if(entries_, [](const auto& entry) { return !entry.second.used; });
  for (auto& [key, entry] : entries_) entry.used = false;
}

}  // namespace engine
