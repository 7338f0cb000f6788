#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// The build's scenes: each has a name, a build position and the function that builds it.
class SceneList {
 public:
  using Builder = std::function<void(World&)>;
  struct Entry {
    int buildIndex;
    std::string name;
    Builder build;
  };

  // Positions below this are the game's fixed ones; development scenes come after them.
  static constexpr int kFirstDevelopmentIndex = 9;

  void add(int buildIndex, std::string name, Builder build);
  // Registers a development scene by name at the next free position after the game's own.
  void addDevelopment(std::string name, Builder build);

  const Entry* find(std::string_view name) const;
  const Entry* find(int buildIndex) const;
  // The built scene at the lowest position: the one a run starts with.
  const Entry* first() const;
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
