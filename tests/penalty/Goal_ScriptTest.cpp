#include "penalty/Goal_Script.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "tests/penalty/ShootOutWorld.h"

namespace penalty_test {
namespace {

using penalty::Goal_Script;

// A net behind the goal of the shot world: a flat back of vertices every 0.25 units at z = 2, facing
// out of the goal, inside a trigger volume that reaches to a solid back 0.5 further out.
struct NetWorld {
  NetWorld() {
    w.world().createTogether([&] {
      engine::GameObject& object = w.test.create("Net");
      auto mesh = engine::Mesh::create();
      std::vector<Vector3> vertices;
      for (int row = 0; row <= 8; ++row) {
        for (int column = -12; column <= 12; ++column)
          vertices.push_back(
              Vector3(0.25f * static_cast<float>(column), 0.25f * static_cast<float>(row), kBack));
      }
      mesh->setVertices(vertices);
      mesh->setNormals(std::vector<Vector3>(vertices.size(), Vector3::forward()));
      filter = &object.addComponent<engine::MeshFilter>();
      filter->setMesh(mesh);
      auto& volume = object.addComponent<engine::BoxCollider>(Vector3(7.0f, 2.4f, kBack + 0.5f));
      volume.setCenter(Vector3(0.0f, 1.2f, (kBack + 0.5f) / 2.0f));
      volume.setTrigger(true);
      net = &object.addComponent<Goal_Script>();
      net->red = filter;
    });
    w.step();
  }
  // The vertex nearest (x, y) now.
  Vector3 vertexAt(float x, float y) const {
    const auto& vertices = filter->mesh()->vertices();
    const int column = static_cast<int>(std::lround(x / 0.25f)) + 12;
    const int row = static_cast<int>(std::lround(y / 0.25f));
    return vertices[static_cast<std::size_t>(row * 25 + column)];
  }
  void put(Vector3 at) {
    w.ball().transform().setPosition(at);
    w.ball().setPosition(at);
    w.ball().setVelocity(Vector3::zero());
  }

  static constexpr float kBack = 2.0f;
  ShootOutWorld w;
  engine::MeshFilter* filter = nullptr;
  Goal_Script* net = nullptr;
};

TEST(Goal_ScriptTest, TheNetGivesWhereTheBallPressesAndSpringsBackAfter) {
  NetWorld n;
  n.put(Vector3(0.5f, 1.0f, 1.0f));
  n.w.step(3);
  // Inside the goal, short of the net: it hangs at rest.
  EXPECT_FLOAT_EQ(n.vertexAt(0.5f, 1.0f).z, NetWorld::kBack);

  n.put(Vector3(0.5f, 1.0f, NetWorld::kBack + 0.3f));
  n.w.step(3);
  const float pressed = n.vertexAt(0.5f, 1.0f).z;
  EXPECT_NEAR(pressed, NetWorld::kBack + 0.3f + n.net->ballRadius, 0.01f);
  // Round the ball it gives less, and far off not at all.
  EXPECT_GT(n.vertexAt(1.0f, 1.0f).z, NetWorld::kBack);
  EXPECT_LT(n.vertexAt(1.0f, 1.0f).z, pressed);
  EXPECT_FLOAT_EQ(n.vertexAt(-2.75f, 1.0f).z, NetWorld::kBack);
  EXPECT_FLOAT_EQ(n.vertexAt(0.5f, 1.0f).x, 0.5f);

  n.put(Vector3(0.0f, 0.16f, -20.0f));
  n.w.step(2);
  EXPECT_GT(n.vertexAt(0.5f, 1.0f).z, NetWorld::kBack);
  n.w.stepSeconds(1.0);
  EXPECT_FLOAT_EQ(n.vertexAt(0.5f, 1.0f).z, NetWorld::kBack);
  EXPECT_EQ(n.filter->mesh()->vertices(), n.net->arrayOriginalVertices);
}

TEST(Goal_ScriptTest, TheNetDragSlowsTheBallOnlyWhileItIsInTheNet) {
  NetWorld n;
  n.w.ball().setDrag(0.05f);
  n.put(Vector3(0.0f, 1.0f, 1.0f));
  n.w.step(2);
  EXPECT_FLOAT_EQ(n.w.ball().drag(), Goal_Script::kNetDrag);
  // At rest in the net it keeps the net's drag.
  n.w.step(30);
  EXPECT_FLOAT_EQ(n.w.ball().drag(), Goal_Script::kNetDrag);
  // Out of the net, the next kick flies with the ball's own drag.
  n.w.shoot().reset(0.0f, -20.0f);
  n.w.step(2);
  EXPECT_FLOAT_EQ(n.w.ball().drag(), 0.05f);
}

TEST(Goal_ScriptTest, MeetingTheNetDividesTheBallsSpeedByThreeAndEndsTheShot) {
  NetWorld n;
  engine::GameObject& mesh = n.w.test.create("Net back");
  mesh.setTag(penalty::kTagNet);
  n.w.shoot()._isShooting = true;
  n.w.launch(Vector3(3.0f, 1.5f, 18.0f));
  engine::Contact contact;
  contact.gameObject = &mesh;
  n.w.shoot().onContactEnter(contact);
  EXPECT_EQ(n.w.ball().velocity(), Vector3(1.0f, 0.5f, 6.0f));
  EXPECT_FALSE(n.w.shoot()._isShooting);
}

}  // namespace
}  // namespace penalty_test
