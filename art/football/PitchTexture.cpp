#include "art/football/PitchTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art/football/PitchDimensions.h"
#include "engine/core/Vector2.h"

namespace art {

namespace {

using D = PitchDimensions;
using engine::Color;
using engine::Vector2;

constexpr Color kStripeLight{0.42f, 0.68f, 0.27f};
constexpr Color kStripeDark{0.34f, 0.59f, 0.22f};
constexpr Color kLineWhite{0.95f, 0.97f, 0.93f};
// The run-off is cut less often than the field of play and reads a shade darker.
constexpr float kRunOffShade = 0.92f;
// How far the grass colour wanders from blade to blade and patch to patch.
constexpr float kFineNoise = 0.035f;
constexpr float kPatchNoise = 0.04f;

// One marking: a straight line, a ring (with an optional mask on where it is drawn) or a filled disc.
struct Marking {
  enum class Kind { Segment, Ring, Disc };
  Kind kind;
  Vector2 a;
  Vector2 b;
  float radius = 0.0f;
  // Rings are drawn only where this holds (the penalty arc outside the area, corner arcs inside the field).
  bool (*drawnAt)(Vector2) = nullptr;

  float distance(Vector2 p) const {
    switch (kind) {
      case Kind::Segment: {
        const Vector2 ab = b - a;
        const float t = std::clamp(Vector2::dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
        return Vector2::distance(p, a + ab * t);
      }
      case Kind::Ring:
        if (drawnAt && !drawnAt(p)) return 1e9f;
        return std::fabs(Vector2::distance(p, a) - radius);
      case Kind::Disc:
        // The rim of a disc is where a line's edge would be, so both share one edge rule.
        return Vector2::distance(p, a) - radius + D::kLineWidth / 2.0f;
    }
    return 1e9f;
  }
  // The corners of the box outside which the marking leaves the grass untouched.
  Vector2 boundsMin() const {
    return kind == Kind::Segment ? Vector2{std::min(a.x, b.x), std::min(a.y, b.y)}
                                 : Vector2{a.x - radius, a.y - radius};
  }
  Vector2 boundsMax() const {
    return kind == Kind::Segment ? Vector2{std::max(a.x, b.x), std::max(a.y, b.y)}
                                 : Vector2{a.x + radius, a.y + radius};
  }
};

// Lines belong to the area they bound, so the outer lines sit just inside the field's edge.
constexpr float kLineHalfWidth = D::kHalfWidth - D::kLineWidth / 2.0f;
constexpr float kLineHalfLength = D::kHalfLength - D::kLineWidth / 2.0f;

bool outsidePenaltyArea(Vector2 p) {
  return std::fabs(p.y) < kLineHalfLength - D::kPenaltyAreaDepth;
}
bool insideField(Vector2 p) {
  return std::fabs(p.x) <= kLineHalfWidth && std::fabs(p.y) <= kLineHalfLength;
}

std::vector<Marking> markings() {
  using K = Marking::Kind;
  const float hw = kLineHalfWidth;
  const float hl = kLineHalfLength;
  std::vector<Marking> m = {
      {K::Segment, {-hw, -hl}, {-hw, hl}},
      {K::Segment, {hw, -hl}, {hw, hl}},
      {K::Segment, {-hw, 0.0f}, {hw, 0.0f}},
      {K::Ring, {0.0f, 0.0f}, {}, D::kCentreCircleRadius},
      {K::Disc, {0.0f, 0.0f}, {}, D::kCentreSpotRadius},
  };
  for (const float end : {-1.0f, 1.0f}) {
    const float goalLine = end * hl;
    m.push_back({K::Segment, {-hw, goalLine}, {hw, goalLine}});

    const float areaFront = end * (hl - D::kPenaltyAreaDepth);
    const float areaHalf = D::kPenaltyAreaWidth / 2.0f;
    m.push_back({K::Segment, {-areaHalf, areaFront}, {areaHalf, areaFront}});
    m.push_back({K::Segment, {-areaHalf, areaFront}, {-areaHalf, goalLine}});
    m.push_back({K::Segment, {areaHalf, areaFront}, {areaHalf, goalLine}});

    const float boxFront = end * (hl - D::kGoalAreaDepth);
    const float boxHalf = D::kGoalAreaWidth / 2.0f;
    m.push_back({K::Segment, {-boxHalf, boxFront}, {boxHalf, boxFront}});
    m.push_back({K::Segment, {-boxHalf, boxFront}, {-boxHalf, goalLine}});
    m.push_back({K::Segment, {boxHalf, boxFront}, {boxHalf, goalLine}});

    const Vector2 spot{0.0f, end * (D::kHalfLength - D::kPenaltySpotDistance)};
    m.push_back({K::Disc, spot, {}, D::kCentreSpotRadius * 0.8f});
    m.push_back({K::Ring, spot, {}, D::kPenaltyArcRadius, outsidePenaltyArea});

    for (const float side : {-1.0f, 1.0f}) {
      m.push_back({K::Ring, {side * hw, goalLine}, {}, D::kCornerArcRadius, insideField});
    }
  }
  return m;
}

float coverageAt(const Marking& marking, Vector2 p, float pixelSize) {
  return std::clamp((D::kLineWidth / 2.0f - marking.distance(p)) / pixelSize + 0.5f, 0.0f, 1.0f);
}

// A repeatable pseudo-random value in [0, 1) for an integer lattice point.
float hash(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000u);
}

float smooth(float t) {
  return t * t * (3.0f - 2.0f * t);
}

// Smooth value noise: the lattice values blended with a smoothstep, first across y, then across x.
float valueNoise(float x, float y) {
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const int ix = static_cast<int>(fx);
  const int iy = static_cast<int>(fy);
  const float ty = smooth(y - fy);
  const float a = hash(ix, iy) + (hash(ix, iy + 1) - hash(ix, iy)) * ty;
  const float b = hash(ix + 1, iy) + (hash(ix + 1, iy + 1) - hash(ix + 1, iy)) * ty;
  return a + (b - a) * smooth(x - fx);
}

// Where each texture column falls in a noise lattice: its cell, counted from the row's first, and the
// smoothed fraction across that cell. Every row of the texture shares them, so they are worked out once.
struct LatticeColumns {
  LatticeColumns(const std::vector<float>& xs, float scale) {
    cells.reserve(xs.size());
    weights.reserve(xs.size());
    for (const float column : xs) {
      const float x = column * scale;
      const float fx = std::floor(x);
      cells.push_back(static_cast<int>(fx));
      weights.push_back(smooth(x - fx));
    }
  }
  std::vector<int> cells;
  std::vector<float> weights;
};

// The hashed lattice values of columns [first, last] in two neighbouring lattice rows. Texture rows are
// finer than the lattice, so consecutive ones mostly share their rows and the hashing is done once.
class LatticeBand {
 public:
  LatticeBand(int first, int last) : first_(first), lower_(last - first + 1), upper_(lower_.size()) {}
  int first() const { return first_; }
  // Holds rows iy and iy + 1 after this.
  void moveTo(int iy) {
    if (holding_ && iy == iy_) return;
    if (holding_ && iy == iy_ + 1) {
      lower_.swap(upper_);
      fill(upper_, iy + 1);
    } else {
      fill(lower_, iy);
      fill(upper_, iy + 1);
    }
    holding_ = true;
    iy_ = iy;
  }
  const std::vector<float>& lower() const { return lower_; }
  const std::vector<float>& upper() const { return upper_; }

 private:
  void fill(std::vector<float>& row, int iy) const {
    for (std::size_t k = 0; k < row.size(); ++k) row[k] = hash(first_ + static_cast<int>(k), iy);
  }

  int first_;
  std::vector<float> lower_;
  std::vector<float> upper_;
  bool holding_ = false;
  int iy_ = 0;
};

// valueNoise() along one row of constant y: the lattice columns are blended across y once for the row,
// so each point costs one blend across x. Painting the pitch asks for over a million points.
class NoiseRow {
 public:
  // A row over lattice x from xMin to xMax.
  NoiseRow(float xMin, float xMax)
      : band_(static_cast<int>(std::floor(xMin)), static_cast<int>(std::floor(xMax)) + 1),
        columns_(band_.lower().size()) {}
  // Moves the row to lattice y.
  void moveTo(float y) {
    const float fy = std::floor(y);
    const float ty = smooth(y - fy);
    band_.moveTo(static_cast<int>(fy));
    const std::vector<float>& lower = band_.lower();
    const std::vector<float>& upper = band_.upper();
    for (std::size_t k = 0; k < columns_.size(); ++k) columns_[k] = lower[k] + (upper[k] - lower[k]) * ty;
  }
  // The noise at column `i` of `lattice`, whose points must lie in the row's [xMin, xMax].
  float at(const LatticeColumns& lattice, std::size_t i) const {
    const auto cell = static_cast<std::size_t>(lattice.cells[i] - band_.first());
    return columns_[cell] + (columns_[cell + 1] - columns_[cell]) * lattice.weights[i];
  }

 private:
  LatticeBand band_;
  std::vector<float> columns_;
};

// Blade-to-blade and patch-to-patch noise scales, in lattice cells per unit.
constexpr float kFineScale = 9.0f;
constexpr float kPatchScale = 0.35f;

// The grass colour from its parts: the stripe, whether the point is in the field of play, and the two
// noises in [0, 1).
Color grassColour(Color stripe, bool inField, float fine, float patch) {
  float shade = inField ? 1.0f : kRunOffShade;
  shade += (fine - 0.5f) * 2.0f * kFineNoise;
  shade += (patch - 0.5f) * 2.0f * kPatchNoise;
  return {stripe.r * shade, stripe.g * shade, stripe.b * shade, 1.0f};
}

Color stripeAt(float z) {
  const float stripeLength = D::kLength / static_cast<float>(D::kGrassStripes);
  const int stripe = static_cast<int>(std::floor((z + D::kHalfLength) / stripeLength));
  return (stripe % 2 == 0) ? kStripeLight : kStripeDark;
}

bool inFieldAt(float x, float z) {
  return std::fabs(x) <= D::kHalfWidth && std::fabs(z) <= D::kHalfLength;
}

std::uint8_t toByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

float PitchTexture::grassHalfWidth() {
  return D::kHalfWidth + D::kRunOff;
}

float PitchTexture::grassHalfLength() {
  return D::kHalfLength + D::kRunOff;
}

float PitchTexture::lineCoverage(float x, float z, float pixelSize) {
  float coverage = 0.0f;
  for (const Marking& marking : markings())
    coverage = std::max(coverage, coverageAt(marking, {x, z}, pixelSize));
  return coverage;
}

Color PitchTexture::grassAt(float x, float z) {
  return grassColour(stripeAt(z), inFieldAt(x, z), valueNoise(x * kFineScale, z * kFineScale),
                     valueNoise(x * kPatchScale, z * kPatchScale));
}

namespace {

// Paints the grass and its lines into `texture`, sized by make().
void paint(engine::Texture& texture) {
  const int width = texture.width();
  const int height = texture.height();
  const float pixel = 1.0f / static_cast<float>(PitchTexture::kPixelsPerUnit);
  const float halfWidth = PitchTexture::grassHalfWidth();
  const float halfLength = PitchTexture::grassHalfLength();
  auto centreOf = [&](int i, int j) {
    return Vector2{-halfWidth + (static_cast<float>(i) + 0.5f) * pixel,
                   -halfLength + (static_cast<float>(j) + 0.5f) * pixel};
  };

  // The lines cover little of the grass: each is painted only over its own box of pixels.
  struct Box {
    const Marking* marking;
    int i0, i1, j0, j1;
  };
  const std::vector<Marking> lines = markings();
  std::vector<Box> boxes;
  const float margin = D::kLineWidth + pixel;
  for (const Marking& marking : lines) {
    const Vector2 lo = marking.boundsMin() - Vector2{margin, margin};
    const Vector2 hi = marking.boundsMax() + Vector2{margin, margin};
    boxes.push_back(
        {&marking, std::max(0, static_cast<int>((lo.x + halfWidth) * PitchTexture::kPixelsPerUnit)),
         std::min(width - 1, static_cast<int>((hi.x + halfWidth) * PitchTexture::kPixelsPerUnit)),
         std::max(0, static_cast<int>((lo.y + halfLength) * PitchTexture::kPixelsPerUnit)),
         std::min(height - 1, static_cast<int>((hi.y + halfLength) * PitchTexture::kPixelsPerUnit))});
  }

  // What depends on the column alone is worked out once, not once a row: over a million pixels.
  std::vector<float> xs(static_cast<std::size_t>(width));
  std::vector<char> inFieldX(xs.size());
  for (int i = 0; i < width; ++i) {
    xs[static_cast<std::size_t>(i)] = centreOf(i, 0).x;
    inFieldX[static_cast<std::size_t>(i)] = std::fabs(xs[static_cast<std::size_t>(i)]) <= D::kHalfWidth;
  }
  const LatticeColumns fineColumns(xs, kFineScale);
  const LatticeColumns patchColumns(xs, kPatchScale);
  std::vector<float> coverage(xs.size());
  NoiseRow fine(-halfWidth * kFineScale, halfWidth * kFineScale);
  NoiseRow patch(-halfWidth * kPatchScale, halfWidth * kPatchScale);

  std::vector<std::uint8_t>& bytes = texture.mutableBytes();
  for (int j = 0; j < height; ++j) {
    const float z = centreOf(0, j).y;
    fine.moveTo(z * kFineScale);
    patch.moveTo(z * kPatchScale);
    const Color stripe = stripeAt(z);
    const bool inFieldZ = std::fabs(z) <= D::kHalfLength;
    // The lines over this row, worked out a row at a time so no coverage of the whole texture is kept.
    std::fill(coverage.begin(), coverage.end(), 0.0f);
    for (const Box& box : boxes) {
      if (j < box.j0 || j > box.j1) continue;
      for (int i = box.i0; i <= box.i1; ++i) {
        float& c = coverage[static_cast<std::size_t>(i)];
        c = std::max(c, coverageAt(*box.marking, centreOf(i, j), pixel));
      }
    }
    const std::size_t row = static_cast<std::size_t>(j) * width;
    for (std::size_t i = 0; i < xs.size(); ++i) {
      const Color grass =
          grassColour(stripe, inFieldZ && inFieldX[i], fine.at(fineColumns, i), patch.at(patchColumns, i));
      // Most of the grass carries no line, and a blend by nothing is the grass itself.
      const float line = coverage[i];
      const Color c = line > 0.0f ? Color::lerp(grass, kLineWhite, line) : grass;
      std::uint8_t* out = &bytes[(row + i) * 4];
      out[0] = toByte(c.r);
      out[1] = toByte(c.g);
      out[2] = toByte(c.b);
      out[3] = 255;
    }
  }
  texture.markChanged();
}

}  // namespace

std::shared_ptr<engine::Texture> PitchTexture::make() {
  const int width = static_cast<int>(std::lround(grassHalfWidth() * 2.0f * kPixelsPerUnit));
  const int height = static_cast<int>(std::lround(grassHalfLength() * 2.0f * kPixelsPerUnit));
  auto texture = engine::Texture::deferred(width, height, paint);
  texture->setName("Pitch");
  texture->setWrap(engine::Texture::Wrap::Clamp);
  texture->setMipmaps(true);
  return texture;
}

}  // namespace art
