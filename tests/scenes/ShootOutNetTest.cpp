#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "penalty/Goal_Script.h"
#include "penalty/Shoot.h"
#include "penalty/SimpleMatchLogic.h"
#include "scenes/PenaltyShootOut.h"
#include "scenes/Scenes.h"
#include "scenes/penalty/GoalEnd.h"
#include "shell/SceneTable.h"
#include "tests/support/TestWorld.h"

namespace scenes_test {
namespace {

using engine::Vector3;

// The shoot-out's goal as the scene builds it: a ball struck into the back of the net pushes the drawn
// net out round it, is held by the solid net behind, and gets its own drag back for the next kick.
TEST(ShootOutNetTest, ABallInTheBackOfTheNetPushesItOutAndIsHeldBehindIt) {
  engine::Random::global().seed(2);
  penalty::SimpleMatchLogic::resetCounters();
  testing_support::TestWorld test;
  scenes::add(test.world().scenes(), shell::SceneTable::PenaltyShootOut, scenes::buildPenaltyShootOut);
  test.world().loadScene(shell::SceneTable::PenaltyShootOut.name);
  test.world().applyPendingSceneLoad();
  test.step();
  penalty::Shoot& shoot = *penalty::Shoot::share;
  engine::Rigidbody& ball = *shoot._ball;
  const float ownDrag = ball.drag();
  auto* net = test.world().findObjectOfType<penalty::Goal_Script>();
  ASSERT_NE(net, nullptr);

  const Vector3 start(0.8f, 1.0f, -1.0f);
  ball.transform().setPosition(start);
  ball.setPosition(start);
  ball.setVelocity(Vector3(0.0f, 2.0f, 18.0f));
  float deepest = start.z;
  float mostGive = 0.0f;
  bool netDrag = false;
  for (int frame = 0; frame < 40; ++frame) {
    test.step();
    deepest = std::max(deepest, ball.transform().position().z);
    netDrag = netDrag || ball.drag() == penalty::Goal_Script::kNetDrag;
    const auto& now = net->red->mesh()->vertices();
    for (std::size_t i = 0; i < now.size(); ++i)
      mostGive = std::max(mostGive, (now[i] - net->arrayOriginalVertices[i]).magnitude());
  }
  EXPECT_TRUE(netDrag);
  EXPECT_GT(deepest, scenes::shootout::GoalEnd::kDepth);
  EXPECT_LT(deepest, scenes::shootout::GoalEnd::kDepth + 0.6f);
  EXPECT_GT(mostGive, 0.2f);

  shoot.reset();
  test.step(2);
  EXPECT_FLOAT_EQ(ball.drag(), ownDrag);
  test.step(60);
  EXPECT_EQ(net->red->mesh()->vertices(), net->arrayOriginalVertices);
}

}  // namespace
}  // namespace scenes_test
