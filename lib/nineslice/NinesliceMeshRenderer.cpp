/*
 * Builds a flat panel mesh from a four-by-four grid of slice lines and gives it to the object's
 * mesh filter. Each frame works out the scale factor, passes on a changed material and compares
 * scale and borders with those of the last build; only a difference or a set refresh flag leads to
 * a rebuild. The rebuild cuts the lines, collects geometry in a local buffer, adjusts which way
 * the triangles face and then replaces the mesh contents. Changes to the texture region, the
 * tiling choices or the facing flags are not compared, so they need the refresh flag to show.
 */
#include "lib/nineslice/NinesliceMeshRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SliceLines.h"

namespace lib {

namespace {

// The vertices, texture coordinates and triangles of a panel as it is being built.
struct PanelGeometry {
  std::vector<engine::Vector3> vertices;
  std::vector<engine::Vector2> uv;
  std::vector<int> triangles;

  // A quad from (x0, y0) to (x1, y1) showing the texture rectangle (u0, v0)-(u1, v1).
  void addQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    // The index of the quad's first corner has to be read before the insertion below moves the end
    // of the list.
    const int a = int(vertices.size());
    vertices.insert(vertices.end(), {{x0, y0, 0.0f}, {x1, y0, 0.0f}, {x1, y1, 0.0f}, {x0, y1, 0.0f}});
    uv.insert(uv.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
    triangles.insert(triangles.end(), {a, a + 2, a + 3, a, a + 1, a + 2});
  }
};

// The starts of the tiles that fill [from, to) with tiles of `size`; the last one may be cut short.
template <class Lay>
void tile(float from, float to, float size, Lay lay) {
  // The small margin keeps rounding in the repeated additions from adding a sliver of a tile at
  // the end.
  for (float at = from; at < to - 1e-6f; at += size) lay(at, std::min(at + size, to));
}

// With exact fitting the count is rounded up and the tile shrunk to match: a length of 1 with a
// natural size of 0.3 gives 4 tiles of 0.25. A natural size or length of zero or less skips the
// division and returns the natural size.
float tileSize(float length, float natural, bool fitExactly) {
  if (!fitExactly || natural <= 0.0f || length <= 0.0f) return natural;
  return length / std::ceil(length / natural);
}

// Indices into the grid of 16 vertices, numbered from the bottom left, row by row: 0 to 3 are the
// bottom row and 12 to 15 the top. Both tables and addQuad wind their triangles the same way,
// which the facing step in rebuild relies on.
constexpr int kCornerTriangles[] = {4,  0, 5,  5,  0, 1, 6,  2,  7,  7,  2,  3,
                                    12, 8, 13, 13, 8, 9, 14, 10, 15, 15, 10, 11};
constexpr int kStretchTriangles[] = {5, 10, 9, 5, 6,  10, 1, 6, 5,  1, 2,  6,  4, 9,  8,
                                     4, 5,  9, 6, 11, 10, 6, 7, 11, 9, 14, 13, 9, 10, 14};

}  // namespace

void NinesliceMeshRenderer::onStart() {
  filter = getComponent<engine::MeshFilter>();
  if (!filter) filter = &gameObject().addComponent<engine::MeshFilter>();
  renderer = getComponent<engine::MeshRenderer>();
  if (!renderer) renderer = &gameObject().addComponent<engine::MeshRenderer>();
  mesh = engine::Mesh::create();
  mesh->setName("Nineslice");
  filter->setMesh(mesh);
}

void NinesliceMeshRenderer::onDisable() {
  // Clearing the remembered scale makes the first frame after enabling again see a change and
  // rebuild.
  lastScale = {};
}

void NinesliceMeshRenderer::onFrame() {
  if (!mesh) return;
  // An object scale of 4 with a natural scale of 2 gives a factor of 2. A scale of zero or less
  // leaves the previous factor in place.
  if (scale > 0.0f) scaleFactor = transform().lossyScale() / scale;
  if (material != lastMaterial) {
    renderer->setSharedMaterial(material);
    lastMaterial = material;
  }
  const bool changed = refresh || scaleFactor != lastScale || border != lastBorder;
  // Rebuilding divides by the factor, so a panel flattened to zero on an axis keeps its old mesh.
  // The refresh flag also stays set until a rebuild can run.
  if (changed && scaleFactor.x != 0.0f && scaleFactor.y != 0.0f && scaleFactor.z != 0.0f) rebuild();
}

void NinesliceMeshRenderer::rebuild() {
  border.x = std::clamp(border.x, 0.0f, 1.0f);
  border.y = std::clamp(border.y, 0.0f, 1.0f);
  // Left and bottom take precedence: a left border of 0.7 with a right one of 0.5 leaves the right
  // 0.3, so opposite borders never overlap in the texture.
  border.width = std::clamp(border.width, 0.0f, 1.0f - border.x);
  border.height = std::clamp(border.height, 0.0f, 1.0f - border.y);
  refresh = false;
  // Recorded after clamping, so that the next frame compares equal borders and does not rebuild
  // again.
  lastBorder = border;
  lastScale = scaleFactor;

  // Borders keep their world size: in the panel's own units they shrink as its scale grows.
  const engine::SliceLines lines =
      engine::SliceLines::cut({-0.5f, -0.5f, 1.0f, 1.0f},
                              {border.x / scaleFactor.x, border.y / scaleFactor.y,
                               border.width / scaleFactor.x, border.height / scaleFactor.y},
                              uvRegion,
                              {border.x * uvRegion.width, border.y * uvRegion.height,
                               border.width * uvRegion.width, border.height * uvRegion.height});
  const std::array<float, 4>& xs = lines.xs;
  const std::array<float, 4>& ys = lines.ys;
  const std::array<float, 4>& us = lines.us;
  const std::array<float, 4>& vs = lines.vs;

  PanelGeometry panel;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      panel.vertices.push_back({xs[column], ys[row], 0.0f});
      panel.uv.push_back({us[column], vs[row]});
    }
  }
  panel.triangles.assign(std::begin(kCornerTriangles), std::end(kCornerTriangles));

  if (stretch) {
    panel.triangles.insert(panel.triangles.end(), std::begin(kStretchTriangles), std::end(kStretchTriangles));
  } else if (scaleFactor.x > 0.0f && scaleFactor.y > 0.0f) {
    // A tile's natural size is the middle's texture share divided by the factor. Borders of 0.25
    // at a factor of 2 give 0.5 / 2 = 0.25, so a middle 0.75 wide takes three tiles.
    const float across =
        tileSize(xs[2] - xs[1], (1.0f - border.x - border.width) / scaleFactor.x, stretchPartials);
    const float up =
        tileSize(ys[2] - ys[1], (1.0f - border.y - border.height) / scaleFactor.y, stretchPartials);
    // A tile size of zero would never advance the loop, and a tiny one would flood the mesh with
    // quads, so such an axis gets no tiles.
    const bool layAcross = across >= 0.01f;
    const bool layUp = up >= 0.01f;
    if (layAcross) {
      tile(xs[1], xs[2], across, [&](float x0, float x1) {
        panel.addQuad(x0, ys[0], x1, ys[1], us[1], vs[0], us[2], vs[1]);
        panel.addQuad(x0, ys[2], x1, ys[3], us[1], vs[2], us[2], vs[3]);
        if (layUp) {
          tile(ys[1], ys[2], up,
               [&](float y0, float y1) { panel.addQuad(x0, y0, x1, y1, us[1], vs[1], us[2], vs[2]); });
        }
      });
    }
    if (layUp) {
      tile(ys[1], ys[2], up, [&](float y0, float y1) {
        panel.addQuad(xs[0], y0, xs[1], y1, us[0], vs[1], us[1], vs[2]);
        panel.addQuad(xs[2], y0, xs[3], y1, us[2], vs[1], us[3], vs[2]);
      });
    }
  }

  // The count is fixed before back faces are added, so the loop below does not go on to mirror its
  // own additions.
  const std::size_t faces = panel.triangles.size();
  if (flipDirection) {
    for (std::size_t i = 0; i < faces; i += 3) std::swap(panel.triangles[i + 1], panel.triangles[i + 2]);
  } else if (doubleSided) {
    // Swapping the last two corners reverses the winding. The braced list copies the three indices
    // before the vector grows, so a reallocation cannot disturb them.
    for (std::size_t i = 0; i < faces; i += 3)
      panel.triangles.insert(panel.triangles.end(),
                             {panel.triangles[i], panel.triangles[i + 2], panel.triangles[i + 1]});
  }

  // Read before the vertices are moved away; colors and normals need one entry per vertex.
  const std::size_t count = panel.vertices.size();
  mesh->clear();
  mesh->setVertices(std::move(panel.vertices));
  mesh->setTriangles(std::move(panel.triangles));
  mesh->setUv(std::move(panel.uv));
  mesh->setColors(std::vector<engine::Color>(count, engine::Color::white()));
  mesh->setNormals(std::vector<engine::Vector3>(count, {0.0f, 1.0f, 0.0f}));
  filter->setMesh(mesh);
}

}  // namespace lib
