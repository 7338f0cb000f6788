#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/ui/internal/TextBlock.h"

namespace engine {

// The rasterised overlay labels, kept while they are drawn every frame and dropped the first frame
// they are not, so a changing score does not pile up textures.
class LabelCache {
 public:
  // The block for this label, made on first use; null with no font installed.
  const TextBlock* get(std::string_view text, int pixelSize, bool bold, float wrapWidth);
  // Drops the labels not asked for since the last call.
  void endFrame();
  std::size_t size() const { return entries_.size(); }

 private:
  using Key = std::tuple<std::string, int, bool, float>;
  struct Entry {
    TextBlock block;
    bool used = true;
  };
  std::map<Key, Entry, std::less<>> entries_;
};

}  // namespace engine
