#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// A pile of balls and boxes thrown onto a floor and into each other, `count` pieces high.
void buildPile(engine::World& world, int count) {
  GameObject& floor = world.createObject("Floor");
  floor.addComponent<BoxCollider>().setSize({40.0f, 1.0f, 40.0f});
  floor.transform().setPosition({0.0f, -0.5f, 0.0f});
  for (int i = 0; i < count; ++i) {
    GameObject& piece = world.createObject("Piece " + std::to_string(i));
    if (i % 2 == 0) {
      piece.addComponent<SphereCollider>().setRadius(0.4f);
    } else {
      piece.addComponent<BoxCollider>().setSize({0.7f, 0.7f, 0.7f});
    }
    piece.transform().setPosition({0.3f * static_cast<float>(i % 3), 1.0f + 0.9f * static_cast<float>(i),
                                   0.2f * static_cast<float>(i % 2)});
    auto& body = piece.addComponent<Rigidbody>();
    body.setVelocity({static_cast<float>(i % 3) - 1.0f, 0.0f, static_cast<float>(i % 2) * 2.0f - 1.0f});
  }
}

std::vector<Vector3> positionsAfter(testing_support::TestWorld& test, int frames) {
  test.step(frames);
  std::vector<Vector3> positions;
  for (int i = 0; i < 8; ++i)
    positions.push_back(test.world().find("Piece " + std::to_string(i))->transform().position());
  return positions;
}

// Whatever ran before, and however long, a scene played again plays as it did the first time: its fixed
// steps start in step with its first frame, not in the phase the scene before left them in.
TEST(ReplayTest, ASceneLoadedAgainPlaysExactlyAsItDidFirst) {
  testing_support::TestWorld test(1.0 / 30.0);
  test.world().scenes().add(0, "Pile", [](engine::World& world) { buildPile(world, 8); });
  test.world().scenes().add(1, "Tower", [](engine::World& world) { buildPile(world, 120); });
  test.world().loadScene("Pile");
  test.step();
  const std::vector<Vector3> first = positionsAfter(test, 97);
  for (int replay = 0; replay < 2; ++replay) {
    test.world().loadScene("Tower");
    test.step(47 + replay * 13);
    test.world().loadScene("Pile");
    test.step();
    const std::vector<Vector3> again = positionsAfter(test, 97);
    for (std::size_t i = 0; i < first.size(); ++i) {
      EXPECT_EQ(again[i].x, first[i].x) << "piece " << i << ", replay " << replay;
      EXPECT_EQ(again[i].y, first[i].y) << "piece " << i << ", replay " << replay;
      EXPECT_EQ(again[i].z, first[i].z) << "piece " << i << ", replay " << replay;
    }
  }
}

}  // namespace
}  // namespace physics_test
