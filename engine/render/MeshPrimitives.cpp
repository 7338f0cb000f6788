// The procedural meshes of Mesh: cube, sphere, capsule, cylinder, plane and quad.
#include <cmath>
#include <functional>

#include "engine/core/Mathf.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kPi = 3.14159265359f;

// Vertex arrays being filled, turned into a mesh at the end.
struct Builder {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;

  int add(Vector3 p, Vector3 n, Vector2 t) {
    positions.push_back(p);
    normals.push_back(n);
    uv.push_back(t);
    return static_cast<int>(positions.size()) - 1;
  }
  // Two triangles over four corners listed counter-clockwise in (s, t); `flip` reverses them so that
  // they are clockwise from the side their normals face.
  void quad(int c00, int c10, int c11, int c01, bool flip) {
    if (flip) {
      triangles.insert(triangles.end(), {c00, c10, c11, c00, c11, c01});
    } else {
      triangles.insert(triangles.end(), {c00, c01, c11, c00, c11, c10});
    }
  }
  std::shared_ptr<Mesh> build(std::string name) {
    auto mesh = Mesh::create();
    mesh->setName(std::move(name));
    mesh->setVertices(std::move(positions));
    mesh->setNormals(std::move(normals));
    mesh->setUv(std::move(uv));
    mesh->setTriangles(std::move(triangles));
    return mesh;
  }
};

// A grid of (columns + 1) x (rows + 1) vertices over a surface given by `at(s, t)` for s, t in [0, 1],
// its triangles turned to face the way the surface's normals point.
void addGrid(Builder& b, int columns, int rows,
             const std::function<void(float s, float t, Vector3& position, Vector3& normal)>& at) {
  const int first = static_cast<int>(b.positions.size());
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const float s = float(column) / float(columns);
      const float t = float(row) / float(rows);
      Vector3 p;
      Vector3 n;
      at(s, t, p, n);
      b.add(p, n, {s, t});
    }
  }
  auto index = [&](int column, int row) { return first + row * (columns + 1) + column; };
  // The surface is smooth, so one quad away from any pole tells which way every quad must turn.
  const int probeRow = rows / 2;
  const Vector3 p00 = b.positions[index(0, probeRow)];
  const Vector3 p01 = b.positions[index(0, probeRow + 1)];
  const Vector3 p11 = b.positions[index(1, probeRow + 1)];
  const Vector3 facing = Vector3::cross(p01 - p00, p11 - p00);
  const bool flip = Vector3::dot(facing, b.normals[index(0, probeRow)]) < 0.0f;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      b.quad(index(column, row), index(column + 1, row), index(column + 1, row + 1), index(column, row + 1),
             flip);
    }
  }
}

// A point around the y axis at longitude fraction s: s = 0.5 faces -z and s grows towards +x, so
// textures read the right way round from the front.
Vector3 around(float s) {
  const float a = (s - 0.5f) * kTwoPi;
  return {std::sin(a), 0.0f, -std::cos(a)};
}

// A flat disc facing `up` (+y or -y) at height y, as a fan.
void addCap(Builder& b, float y, float radius, int longitudes, bool facingUp) {
  const Vector3 n = facingUp ? Vector3::up() : Vector3::down();
  const int centre = b.add({0, y, 0}, n, {0.5f, 0.5f});
  const int first = static_cast<int>(b.positions.size());
  for (int i = 0; i <= longitudes; ++i) {
    const Vector3 d = around(float(i) / float(longitudes));
    b.add({d.x * radius, y, d.z * radius}, n, {0.5f + d.x * 0.5f, 0.5f + d.z * 0.5f});
  }
  for (int i = 0; i < longitudes; ++i) {
    const int a = first + i;
    const int c = first + i + 1;
    const Vector3 face =
        Vector3::cross(b.positions[a] - b.positions[centre], b.positions[c] - b.positions[centre]);
    if (Vector3::dot(face, n) > 0.0f) {
      b.triangles.insert(b.triangles.end(), {centre, a, c});
    } else {
      b.triangles.insert(b.triangles.end(), {centre, c, a});
    }
  }
}

}  // namespace

std::shared_ptr<Mesh> Mesh::cube() {
  Builder b;
  const Vector3 normals[6] = {Vector3::back(), Vector3::forward(), Vector3::right(),
                              Vector3::left(), Vector3::up(),      Vector3::down()};
  for (const Vector3& n : normals) {
    // "Up" on each face as seen from in front of it; the top and bottom take +z and -z.
    const Vector3 v = std::fabs(n.y) > 0.5f ? Vector3(0, 0, n.y) : Vector3::up();
    const Vector3 u = Vector3::cross(n, v);
    const Vector3 c = n * 0.5f;
    const int bl = b.add(c - u * 0.5f - v * 0.5f, n, {0, 0});
    const int br = b.add(c + u * 0.5f - v * 0.5f, n, {1, 0});
    const int tr = b.add(c + u * 0.5f + v * 0.5f, n, {1, 1});
    const int tl = b.add(c - u * 0.5f + v * 0.5f, n, {0, 1});
    b.triangles.insert(b.triangles.end(), {bl, tl, tr, bl, tr, br});
  }
  return b.build("Cube");
}

std::shared_ptr<Mesh> Mesh::sphere(int longitudes, int latitudes) {
  Builder b;
  addGrid(b, std::max(3, longitudes), std::max(2, latitudes), [](float s, float t, Vector3& p, Vector3& n) {
    const float theta = t * kPi;
    const Vector3 d = around(s) * std::sin(theta);
    n = Vector3(d.x, -std::cos(theta), d.z);
    p = n * 0.5f;
  });
  return b.build("Sphere");
}

std::shared_ptr<Mesh> Mesh::capsule(int longitudes, int capLatitudes) {
  Builder b;
  const int cap = std::max(2, capLatitudes);
  // Rows 0..cap are the lower half sphere, cap+1..2cap+1 the upper; the band between joins the two
  // equators.
  const int rows = 2 * cap + 1;
  addGrid(b, std::max(3, longitudes), rows, [cap, rows](float s, float t, Vector3& p, Vector3& n) {
    const int row = static_cast<int>(std::lround(t * rows));
    const bool upper = row > cap;
    const float theta = (upper ? float(row - 1) : float(row)) / float(2 * cap) * kPi;
    const Vector3 d = around(s) * std::sin(theta);
    n = Vector3(d.x, -std::cos(theta), d.z);
    p = n * 0.5f + Vector3(0, upper ? 0.5f : -0.5f, 0);
  });
  // Texture rows follow height rather than row number, so the band is not squeezed.
  auto mesh = b.build("Capsule");
  std::vector<Vector2> uv = mesh->uv();
  for (std::size_t i = 0; i < uv.size(); ++i) uv[i].y = (mesh->vertices()[i].y + 1.0f) * 0.5f;
  mesh->setUv(std::move(uv));
  return mesh;
}

std::shared_ptr<Mesh> Mesh::cylinder(int longitudes) {
  Builder b;
  const int around_ = std::max(3, longitudes);
  addGrid(b, around_, 1, [](float s, float t, Vector3& p, Vector3& n) {
    n = around(s);
    p = n * 0.5f + Vector3(0, t * 2.0f - 1.0f, 0);
  });
  addCap(b, 1.0f, 0.5f, around_, true);
  addCap(b, -1.0f, 0.5f, around_, false);
  return b.build("Cylinder");
}

std::shared_ptr<Mesh> Mesh::plane(int cells) {
  Builder b;
  const int n = std::max(1, cells);
  addGrid(b, n, n, [](float s, float t, Vector3& p, Vector3& normal) {
    p = {(s - 0.5f) * 10.0f, 0.0f, (t - 0.5f) * 10.0f};
    normal = Vector3::up();
  });
  return b.build("Plane");
}

std::shared_ptr<Mesh> Mesh::quad() {
  Builder b;
  const Vector3 n = Vector3::back();
  const int bl = b.add({-0.5f, -0.5f, 0}, n, {0, 0});
  const int br = b.add({0.5f, -0.5f, 0}, n, {1, 0});
  const int tr = b.add({0.5f, 0.5f, 0}, n, {1, 1});
  const int tl = b.add({-0.5f, 0.5f, 0}, n, {0, 1});
  b.triangles.insert(b.triangles.end(), {bl, tl, tr, bl, tr, br});
  return b.build("Quad");
}

}  // namespace engine
