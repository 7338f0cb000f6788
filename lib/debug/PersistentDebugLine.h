#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace lib {

// Lines, boxes and arrows that stay drawn in the development view frame after frame until removed.
// The lines live in one list for the whole program, drawn by a host object "Line Drawer" made on
// demand; a new host starts with an empty list.
class PersistentDebugLine : public engine::Behaviour {
 public:
  // One registered line; its handle is what removes it.
  struct Segment {
    engine::Vector3 from;
    engine::Vector3 to;
    engine::Color color;
  };
  using Handle = std::shared_ptr<Segment>;

  static Handle RegisterLine(engine::Vector3 from, engine::Vector3 to,
                             engine::Color color = engine::Color::white());
  // The three edges meeting at the lowest corner, then the three meeting at the highest.
  static std::array<Handle, 6> RegisterBounds(const engine::Bounds& bounds,
                                              engine::Color color = engine::Color::white());
  // An arrow with a 12-line head a fifth of its length, 15 degrees off the shaft; only Clear removes it.
  static void RegisterArrow(engine::Vector3 from, engine::Vector3 to,
                            engine::Color color = engine::Color::white());
  // Removes the given lines; lines not registered are ignored.
  static void UnregisterLine(std::initializer_list<Handle> lines);
  static void Clear();

  // The registered lines, in order.
  static const std::vector<Handle>& segments();

  void onCreate() override;
  void onFrame() override;
};

}  // namespace lib
