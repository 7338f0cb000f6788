#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Font.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/Texture.h"

namespace engine {

// Text drawn in the world, in the xy plane of its object, readable from in front (from -z). Lines are
// split at '\n'. A line is characterSize * fontSize / 10 world units tall.
class TextMesh : public RenderComponent {
 public:
  // Which point of the text block sits at the object's position.
  using Anchor = TextAnchor;
  // How lines of different widths line up with each other.
  enum class Alignment { Left, Center, Right };

  TextMesh() = default;
  explicit TextMesh(std::string text) : text_(std::move(text)) {}
  TextMesh(const TextMesh& other) = default;

  // The text, in UTF-8.
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  // The font size and the world size of a character; together they give the line height.
  int fontSize() const { return fontSize_; }
  void setFontSize(int size) { fontSize_ = size; }
  float characterSize() const { return characterSize_; }
  void setCharacterSize(float size) { characterSize_ = size; }
  // Baseline to baseline, as a multiple of the font's line height.
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float spacing) { lineSpacing_ = spacing; }
  // Where the block sits, how its lines line up, its colour and its face.
  Anchor anchor() const { return anchor_; }
  void setAnchor(Anchor anchor) { anchor_ = anchor; }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment) { alignment_ = alignment; }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  Font::Style fontStyle() const { return fontStyle_; }
  void setFontStyle(Font::Style style) { fontStyle_ = style; }

  Bounds bounds() const override;
  void submit(RenderQueue& queue, const CameraView& view) override;

 protected:
  std::shared_ptr<Material> defaultMaterial() const override;

 private:
  // One laid-out line: its glyphs and where its bottom-left corner sits in the object's xy plane.
  struct Line {
    std::shared_ptr<Texture> texture;
    Vector2 origin;
    Vector2 size;
  };
  // Rasterises and places the lines again when the text or its look changed since the last time.
  void layout() const;

  std::string text_;
  int fontSize_ = 32;
  float characterSize_ = 0.1f;
  float lineSpacing_ = 1.0f;
  Anchor anchor_ = Anchor::MiddleCenter;
  Alignment alignment_ = Alignment::Center;
  Color color_ = Color::white();
  Font::Style fontStyle_ = Font::Style::Regular;

  // The layout is a cache of the text and its look, redone on first use after a change.
  mutable std::vector<Line> lines_;
  mutable std::string laidOutText_;
  mutable int laidOutSize_ = -1;
  mutable float laidOutCharacterSize_ = 0.0f;
  mutable float laidOutSpacing_ = 0.0f;
  mutable Anchor laidOutAnchor_ = Anchor::MiddleCenter;
  mutable Alignment laidOutAlignment_ = Alignment::Center;
  mutable Font::Style laidOutStyle_ = Font::Style::Regular;
  mutable const Font* laidOutFont_ = nullptr;
};

}  // namespace engine
