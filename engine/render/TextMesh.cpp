/*
 * Lays text out as one textured quad per line and queues those quads for drawing. bounds() and
 * submit() both call layout() first, which rebuilds lines_ only when the text, the font or a
 * layout setting differs from the laidOut values of the last run. Colour, material and transform
 * are left out of that check because they are read afresh on use. Line positions are in the
 * object's local units, and the world matrix is applied afterwards.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/internal/RenderQueue.h"
#include "engine/render/internal/UnitQuad.h"

namespace engine {

namespace {

// Glyphs are rasterised at least this big so that text seen close up stays sharp.
constexpr int kMinimumRasterSize = 48;

// Starts with one line, so empty text still gives one empty line, and a trailing newline adds
// another. layout() relies on this when it subtracts 1 from the unsigned line count.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      lines.back().push_back(c);
    }
  }
  return lines;
}

}  // namespace

std::shared_ptr<Material> TextMesh::defaultMaterial() const {
  static const std::shared_ptr<Material> kDefault = Material::create(Material::kSpritesDefault);
  return kDefault;
}

void TextMesh::layout() const {
  const std::shared_ptr<Font> font = Font::get(fontStyle_);
  if (text_ == laidOutText_ && fontSize_ == laidOutSize_ && characterSize_ == laidOutCharacterSize_ &&
      lineSpacing_ == laidOutSpacing_ && anchor_ == laidOutAnchor_ && alignment_ == laidOutAlignment_ &&
      fontStyle_ == laidOutStyle_ && font.get() == laidOutFont_) {
    return;
  }
  // Recorded before the early return below, so a missing font or a size of 0 leaves an empty
  // result that is kept until some value changes. A new layout setting must be added both to the
  // comparison and here.
  laidOutText_ = text_;
  laidOutSize_ = fontSize_;
  laidOutCharacterSize_ = characterSize_;
  laidOutSpacing_ = lineSpacing_;
  laidOutAnchor_ = anchor_;
  laidOutAlignment_ = alignment_;
  laidOutStyle_ = fontStyle_;
  laidOutFont_ = font.get();
  lines_.clear();
  if (!font || fontSize_ <= 0) return;

  const int rasterSize = std::max(fontSize_, kMinimumRasterSize);
  // Cancels the enlarged raster size, so that only sharpness changes: font size 20 with character
  // size 1 is rasterised at 48, and 48 raster pixels measure 48 * 0.1 * 20 / 48 = 2 units, the
  // same as 20 pixels at 0.1.
  const float unitsPerPixel = characterSize_ * 0.1f * float(fontSize_) / float(rasterSize);
  const float lineStep = font->lineHeight(rasterSize) * lineSpacing_ * unitsPerPixel;
  const std::vector<std::string> texts = splitLines(text_);

  float blockWidth = 0.0f;
  std::vector<Line> laid;
  for (const std::string& text : texts) {
    Line line;
    line.texture = font->rasterize(text, rasterSize);
    const Vector2 pixels = font->measure(text, rasterSize);
    line.size = pixels * unitsPerPixel;
    blockWidth = std::max(blockWidth, line.size.x);
    laid.push_back(line);
  }
  // Line spacing counts only between lines. Three lines of height 2 with spacing 1.5 step by 3 and
  // give 3 * 2 + 2 = 8.
  const float blockHeight = lineStep * float(laid.size() - 1) + font->lineHeight(rasterSize) * unitsPerPixel;

  // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, so column 2 and
  // row 1.
  const int column = static_cast<int>(anchor_) % 3;
  const int row = static_cast<int>(anchor_) / 3;
  // The block starts at x = 0 for column 0, is centred on it for column 1 and ends there for
  // column 2.
  const float left = -blockWidth * 0.5f * float(column);
  const float top = blockHeight * (1.0f - 0.5f * float(row));
  for (std::size_t i = 0; i < laid.size(); ++i) {
    Line& line = laid[i];
    const float spare = blockWidth - line.size.x;
    const float shift =
        alignment_ == Alignment::Left ? 0.0f : (alignment_ == Alignment::Center ? spare * 0.5f : spare);
    // The origin is the quad's bottom-left corner, hence the line's own height is taken off as
    // well.
    line.origin = {left + shift, top - lineStep * float(i) - line.size.y};
    // A line without a texture is not drawn, but the index still counts it, so the lines below
    // keep their place.
    if (line.texture) lines_.push_back(line);
  }
}

Bounds TextMesh::bounds() const {
  layout();
  Bounds local;
  bool first = true;
  for (const Line& line : lines_) {
    const Bounds b =
        Bounds::fromCenterSize({line.origin.x + line.size.x * 0.5f, line.origin.y + line.size.y * 0.5f, 0},
                               {line.size.x, line.size.y, 0});
    // The first box replaces the default one, which would otherwise become part of the result.
    if (first) {
      local = b;
      first = false;
    } else {
      local.encapsulate(b);
    }
  }
  return local.transformed(transform().localToWorldMatrix());
}

void TextMesh::submit(RenderQueue& queue, const CameraView& view) {
  layout();
  const Matrix4 world = transform().localToWorldMatrix();
  DrawItem item;
  item.mesh = &unitQuad();
  item.material = sharedMaterial() ? sharedMaterial().get() : defaultMaterial().get();
  item.tint = color_;
  item.sortingOrder = sortingOrder();
  // One depth serves all the lines, taken at the object's position.
  item.depth = Vector3::dot(transform().position() - view.position, view.forward);
  item.twoSided = true;
  for (const Line& line : lines_) {
    item.mainTexture = line.texture.get();
    item.model = world * Matrix4::translation({line.origin.x, line.origin.y, 0}) *
                 Matrix4::scale({line.size.x, line.size.y, 1});
    queue.add(item);
  }
}

}  // namespace engine
