/*
 * Checks the built-in primitive meshes and the editing of a mesh by hand, all without a graphics
 * context. One table of primitives drives the tests of size, winding and normals, so a primitive
 * added there is covered by all three. The remaining tests build or change a mesh and watch its
 * version, bounds, normals, submeshes and logged errors.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace {

using engine::Mesh;
using engine::Vector3;

struct Primitive {
  const char* name;
  // A function rather than a mesh, so no mesh is built until a test asks for one.
  std::function<std::shared_ptr<Mesh>()> make;
  Vector3 size;
};

// The flat shapes have a zero extent along their thin axis: y for the plane, z for the quad.
const Primitive kPrimitives[] = {
    {"cube", [] { return Mesh::cube(); }, {1, 1, 1}},
    {"sphere", [] { return Mesh::sphere(); }, {1, 1, 1}},
    {"capsule", [] { return Mesh::capsule(); }, {1, 2, 1}},
    {"cylinder", [] { return Mesh::cylinder(); }, {1, 2, 1}},
    {"plane", [] { return Mesh::plane(); }, {10, 0, 10}},
    {"quad", [] { return Mesh::quad(); }, {1, 1, 0}},
};

TEST(MeshTest, PrimitivesHaveTheirSizeAroundTheOrigin) {
  for (const Primitive& p : kPrimitives) {
    const auto mesh = p.make();
    const engine::Bounds& b = mesh->bounds();
    EXPECT_NEAR(b.center.magnitude(), 0.0f, 1e-5f) << p.name;
    EXPECT_NEAR(b.size().x, p.size.x, 1e-4f) << p.name;
    EXPECT_NEAR(b.size().y, p.size.y, 1e-4f) << p.name;
    EXPECT_NEAR(b.size().z, p.size.z, 1e-4f) << p.name;
    EXPECT_EQ(mesh->normals().size(), mesh->vertices().size()) << p.name;
    EXPECT_EQ(mesh->uv().size(), mesh->vertices().size()) << p.name;
  }
}

// Culling keeps the faces that are clockwise from the front; a primitive with a triangle turned the
// other way shows a hole. Every non-degenerate triangle must face the way its vertex normals point.
TEST(MeshTest, EveryPrimitiveTriangleTurnsTheWayItsNormalsPoint) {
  for (const Primitive& p : kPrimitives) {
    const auto mesh = p.make();
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    const auto& t = mesh->triangles();
    ASSERT_FALSE(t.empty()) << p.name;
    int checked = 0;
    for (std::size_t i = 0; i < t.size(); i += 3) {
      const Vector3 face = Vector3::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
      if (face.magnitude() < 1e-7f) continue;  // the slivers at a sphere's poles
      // The sum stands in for the average normal. Its length doesn't matter, because the check
      // looks at the sign of the dot product alone.
      const Vector3 normal = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
      EXPECT_GT(Vector3::dot(face, normal), 0.0f) << p.name << " triangle " << i / 3;
      ++checked;
    }
    // Without this count a mesh made up of slivers would skip every triangle and still pass.
    EXPECT_GT(checked, 0) << p.name;
  }
}

TEST(MeshTest, ClosedPrimitivesHaveOutwardNormals) {
  for (const Primitive& p : kPrimitives) {
    // These two lie flat through the origin, so position and normal are perpendicular and their
    // dot product is 0, not above it.
    if (std::string(p.name) == "plane" || std::string(p.name) == "quad") continue;
    const auto mesh = p.make();
    for (std::size_t i = 0; i < mesh->vertices().size(); ++i) {
      // The closed shapes surround the origin, so a vertex's position itself points outwards. A
      // cube corner at (0.5, 0.5, 0.5) with the normal (1, 0, 0) gives 0.5.
      EXPECT_GT(Vector3::dot(mesh->vertices()[i], mesh->normals()[i]), 0.0f) << p.name << " vertex " << i;
    }
  }
}

TEST(MeshTest, ChangesMoveTheVersionAndTheBounds) {
  auto mesh = Mesh::create();
  const auto start = mesh->version();
  mesh->setVertices({{0, 0, 0}, {2, 0, 0}, {0, 4, 0}});
  EXPECT_GT(mesh->version(), start);
  // The maximum is taken per axis: 2 comes from the second vertex and 4 from the third.
  EXPECT_EQ(mesh->bounds().max(), Vector3(2, 4, 0));
  auto before = mesh->version();
  mesh->setTriangles({0, 2, 1});
  EXPECT_GT(mesh->version(), before);
  before = mesh->version();
  mesh->setColors({engine::Color::red(), engine::Color::red(), engine::Color::red()});
  EXPECT_GT(mesh->version(), before);
  mesh->setVertices({{-1, -1, -1}, {1, 1, 1}, {0, 0, 0}});
  EXPECT_EQ(mesh->bounds().min(), Vector3(-1, -1, -1));
}

TEST(MeshTest, RecalculatedNormalsFaceTheFront) {
  auto mesh = Mesh::create();
  // Clockwise as seen from -z: the front faces -z.
  mesh->setVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  mesh->setTriangles({0, 1, 2});
  // The edges from the first vertex are (0, 1, 0) and (1, 1, 0), and their cross product is (0, 0,
  // -1).
  mesh->recalculateNormals();
  for (const Vector3& n : mesh->normals()) EXPECT_EQ(n, Vector3(0, 0, -1));
}

TEST(MeshTest, SubmeshesKeepTheirOwnTriangles) {
  auto mesh = Mesh::cube();
  // A copy, because the next call replaces the list it was read from. Its 36 indices are split
  // into 6 and 30.
  const std::vector<int> all = mesh->triangles(0);
  mesh->setTriangles(std::vector<int>(all.begin(), all.begin() + 6), 0);
  mesh->setTriangles(std::vector<int>(all.begin() + 6, all.end()), 1);
  EXPECT_EQ(mesh->subMeshCount(), 2);
  EXPECT_EQ(mesh->triangles(0).size(), 6u);
  EXPECT_EQ(mesh->triangles(1).size(), 30u);
  EXPECT_EQ(mesh->allTriangles(), all);
  EXPECT_TRUE(mesh->triangles(7).empty());
}

TEST(MeshTest, BadTrianglesAreLoggedAndLeaveTheSubmeshEmpty) {
  engine::log::Capture capture;
  auto mesh = Mesh::create();
  mesh->setName("Strip");
  mesh->setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // One index out of range rejects the whole list, not just the triangle that uses it.
  mesh->setTriangles({0, 1, 5});
  EXPECT_TRUE(mesh->triangles().empty());
  EXPECT_TRUE(capture.contains(engine::log::Level::Error,
                               "render: mesh \"Strip\": triangle index 5 outside its 3 vertices"));
  mesh->setTriangles({0, 1});
  EXPECT_TRUE(mesh->triangles().empty());
  EXPECT_TRUE(capture.contains(engine::log::Level::Error,
                               "render: mesh \"Strip\": triangle list length is not a multiple of 3"));
}

}  // namespace
