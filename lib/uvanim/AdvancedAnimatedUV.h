#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Material.h"

namespace lib {

// Steps a texture property through a grid of equal cells packed into one texture, row by row, like a
// flip-book; at the end of the grid it loops, stops, or leaves the last cell (Die).
class AdvancedAnimatedUV : public engine::Behaviour {
 public:
  enum class Action { Loop = 0, Stop = 1, Die = 2 };

  // Empty: the own renderer's material, taken at the start.
  std::shared_ptr<engine::Material> material;
  std::string targetTextureProperty = "_MainTex";
  // The first cell in texture space; its size is every cell's size.
  engine::Rect frameZero{0.0f, 0.0f, 1.0f, 1.0f};
  // 0: continuous movement; else the length of one step in seconds.
  float timePerFrame = 0.0f;
  Action atEnd = Action::Loop;
  bool startAtTopRow = true;
  // Raised each time the animation runs past the last row.
  engine::Event<> onReachedEnd;

  void onStart() override;
  void onFrame() override;

  engine::Vector2 currentOffset() const { return offset; }

 private:
  engine::Vector2 speed;
  engine::Vector2 offset;
  float timer = 0.0f;
};

}  // namespace lib
