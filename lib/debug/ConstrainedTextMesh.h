#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

namespace lib {

// A 3D text kept within a width: a text set wider than `targetWidth` is word-wrapped to it.
class ConstrainedTextMesh : public engine::Behaviour {
 public:
  // World units.
  float targetWidth = 1.0f;
  engine::Ref<engine::TextMesh> mesh;
  // The world width of one text as `mesh` shows it; by default it lays the text out and measures it.
  std::function<float(std::string_view)> sizer;

  std::string text() const { return mesh ? mesh->text() : std::string{}; }
  // Sets the text, wrapping each of its lines at word gaps where it is wider than `targetWidth`. A word
  // wider than the width on its own keeps a line of its own.
  void setText(std::string value);

  void onCreate() override;
};

}  // namespace lib
