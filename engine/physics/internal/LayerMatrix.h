#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

namespace engine::internal {

// Which of the 32 layers collide with which; every pair collides until told otherwise.
class LayerMatrix {
 public:
  static constexpr int kLayers = 32;

  LayerMatrix() { masks_.fill(0xffffffffu); }

  static std::uint32_t bit(int layer) {
    assert(layer >= 0 && layer < kLayers && "an object's layer is 0 to 31");
    return 1u << (static_cast<unsigned>(layer) & 31u);
  }

  bool collide(int a, int b) const { return (masks_[index(a)] & bit(b)) != 0; }

  void setIgnored(int a, int b, bool ignored) {
    if (ignored) {
      masks_[index(a)] &= ~bit(b);
      masks_[index(b)] &= ~bit(a);
    } else {
      masks_[index(a)] |= bit(b);
      masks_[index(b)] |= bit(a);
    }
  }

  // True when some layer of the set `a` collides with some layer of the set `b`.
  bool anyCollide(std::uint32_t a, std::uint32_t b) const {
    while (a != 0) {
      const int layer = std::countr_zero(a);
      if ((masks_[static_cast<std::size_t>(layer)] & b) != 0) return true;
      a &= a - 1;
    }
    return false;
  }

 private:
  static std::size_t index(int layer) { return static_cast<std::size_t>(std::countr_zero(bit(layer))); }

  std::array<std::uint32_t, kLayers> masks_;
};

}  // namespace engine::internal
