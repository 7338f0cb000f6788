/*
 * Builds a goal net as one mesh of flat panels: back, sloping roof and two sides, with the front
 * and the floor left open. build() works out the corners, and Builder::panel() splits each panel
 * into a grid, appending to shared vertex arrays and calling quad() for the triangles. Alongside
 * the mesh goes one slack value per vertex, saying how freely that point may move.
 */
#include "art/penalty/GoalNetMesh.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

using engine::Vector2;
using engine::Vector3;

// Within this far of the frame the net is held: its give grows from nothing at the frame to full.
constexpr float kTiedWithin = 0.5f;

struct Builder {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<float> slack;
  std::vector<int> triangles;
  float cell;

  // A panel from its four corners (going round it), split into squares of about one cell.
  void panel(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward) {
    const float across = std::max((b - a).magnitude(), (c - d).magnitude());
    const float up = std::max((d - a).magnitude(), (c - b).magnitude());
    // Rounding to whole squares changes their size slightly: a side of 1.0 with a cell of 0.12
    // gives 8 columns of 0.125. At least one column is kept for tiny panels, and cell must be
    // above zero.
    const int columns = std::max(1, static_cast<int>(std::round(across / cell)));
    const int rows = std::max(1, static_cast<int>(std::round(up / cell)));
    // Earlier panels have already filled the arrays, so this panel's indices start here.
    const int first = static_cast<int>(positions.size());
    for (int row = 0; row <= rows; ++row) {
      const float v = static_cast<float>(row) / static_cast<float>(rows);
      for (int column = 0; column <= columns; ++column) {
        const float u = static_cast<float>(column) / static_cast<float>(columns);
        const Vector3 bottom = Vector3::lerp(a, b, u);
        const Vector3 top = Vector3::lerp(d, c, u);
        positions.push_back(Vector3::lerp(bottom, top, v));
        normals.push_back(outward);
        // Texture coordinates count cells by length, not by column, so the pattern keeps its size
        // even where the squares were rounded.
        uv.push_back({u * across / cell, v * up / cell});
        // Distance to the panel's nearest border: 0.2 gives a slack of 0.4, and 0.5 or more gives
        // 1. Borders where two panels meet count too, so the doubled vertices along a seam both
        // have slack 0.
        const float edge = std::min({u * across, (1.0f - u) * across, v * up, (1.0f - v) * up});
        slack.push_back(std::clamp(edge / kTiedWithin, 0.0f, 1.0f));
      }
    }
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const int i = first + row * (columns + 1) + column;
        quad(i, i + 1, i + columns + 2, i + columns + 1, outward);
      }
    }
  }

  // Both faces of a square, the front one facing `outward`.
  void quad(int a, int b, int c, int d, Vector3 outward) {
    const Vector3 facing =
        Vector3::cross(positions[static_cast<std::size_t>(b)] - positions[static_cast<std::size_t>(a)],
                       positions[static_cast<std::size_t>(d)] - positions[static_cast<std::size_t>(a)]);
    // Our triangles are clockwise from the front.
    const bool turned = Vector3::dot(facing, outward) > 0.0f;
    const int front[6] = {a, d, c, a, c, b};
    const int back[6] = {a, b, c, a, c, d};
    // Both windings are added whatever turned says; it only puts the outward face first. The two
    // faces share their vertices, and so their normals.
    for (int i : turned ? front : back) triangles.push_back(i);
    for (int i : turned ? back : front) triangles.push_back(i);
  }
};

}  // namespace

GoalNetMesh::Net GoalNetMesh::build(const Shape& shape) {
  Builder b;
  b.cell = shape.cell;
  const float x = shape.halfWidth;
  const float back = shape.depth;
  b.panel({-x, 0.0f, back}, {x, 0.0f, back}, {x, shape.backHeight, back}, {-x, shape.backHeight, back},
          Vector3::forward());
  // At right angles to the roof's slope (0, backHeight - height, depth); with equal heights it
  // points straight up.
  const Vector3 roofOut = Vector3(0.0f, shape.depth, shape.height - shape.backHeight).normalized();
  b.panel({-x, shape.height, 0.0f}, {x, shape.height, 0.0f}, {x, shape.backHeight, back},
          {-x, shape.backHeight, back}, roofOut);
  for (const float side : {-1.0f, 1.0f}) {
    const float at = side * x;
    b.panel({at, 0.0f, 0.0f}, {at, 0.0f, back}, {at, shape.backHeight, back}, {at, shape.height, 0.0f},
            Vector3(side, 0.0f, 0.0f));
  }
  // Slack i belongs to vertex i, so the vertices must not be reordered without it.
  Net net{engine::Mesh::create(), std::move(b.slack)};
  net.mesh->setName("Goal net");
  net.mesh->setVertices(std::move(b.positions));
  net.mesh->setNormals(std::move(b.normals));
  net.mesh->setUv(std::move(b.uv));
  net.mesh->setTriangles(std::move(b.triangles));
  return net;
}

}  // namespace art
