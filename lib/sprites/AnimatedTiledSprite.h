#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "lib/sprites/AnimatedSprite.h"

namespace lib {

// An animated sprite repeated along its right axis, `tileCount` sprite widths long: whole tiles, then
// a cut-down last one. The tiles are child objects that copy this sprite's animation every frame.
class AnimatedTiledSprite : public AnimatedSprite {
 public:
  // The placing point of the cut-down last tile: its left edge.
  static constexpr engine::Vector2 leftPivot{0.0f, 0.5f};

  // The length of the strip in sprite widths.
  float tileCount = 1.0f;
  // This sprite first, then its extenders.
  std::vector<engine::Ref<AnimatedSprite>> cache;
  float lastSize = 1.0f;
  std::shared_ptr<engine::Sprite> endSprite;
  std::shared_ptr<engine::Sprite> originalSprite;

  // Lays the strip from `from` to `to`.
  void SetEndpoints(engine::Vector3 from, engine::Vector3 to);
  // The first tile's colour; setting it colours every tile.
  engine::Color color() const;
  void setColor(engine::Color color);

  void onCreate() override;
  void onLateFrame() override;

 private:
  // One sprite width in this object's own units.
  float tileWidth() const;
  void addExtender();
};

}  // namespace lib
