#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "lib/Quillon.h"
#include "lib/sprites/AnimatedSprite.h"
#include "scenes/Scenes.h"
#include "shell/SceneTable.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(SpriteSamplesScene, PlaysEveryEndStyleRaisesDustAndDropsBallsFromTheHost) {
  testing_support::TestWorld test;
  scenes::registerAll(test.world().scenes());
  test.world().loadScene(shell::SceneTable::SpriteSamples.name);
  test.world().applyPendingSceneLoad();

  engine::GameObject* loop = test.world().find("Loop");
  ASSERT_NE(loop, nullptr);
  auto* dust = loop->transform().find("Dust")->gameObject().getComponent<engine::SpriteRenderer>();
  ASSERT_NE(dust, nullptr);
  bool dustShown = false;
  bool dustHidden = false;
  for (int frame = 0; frame < 60; ++frame) {
    test.step();
    (dust->enabled() ? dustShown : dustHidden) = true;
  }
  EXPECT_TRUE(dustShown && dustHidden) << "the frame messages switch the dust on and off";
  EXPECT_EQ(test.world().find("DieAtEnd"), nullptr) << "gone at the end of its bounce";
  EXPECT_EQ(test.world().find("PlayAnimation")->getComponent<lib::AnimatedSprite>()->CurrentAnimationName(),
            "Bounce");

  test.step(96);
  EXPECT_NE(test.world().find("Vanishing"), nullptr) << "dropped by the routine on the host";
  lib::Quillon::reset();
}

}  // namespace
