/*
 * Loads the sprite sample scene and checks it by stepping frames, first left to itself and then
 * with a scripted mouse. Each test resets lib::Quillon at its end, and the second also resets the
 * screen size, since both are shared by the whole process.
 */
#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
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

  // These steps follow the 60 above, so the dropped ball is looked for after 156 frames.
  test.step(96);
  EXPECT_NE(test.world().find("Vanishing"), nullptr) << "dropped by the routine on the host";
  lib::Quillon::reset();
}

TEST(SpriteSamplesScene, PickingAFrameInTheSheetPanelHoldsTheLoopBallOnIt) {
  // Set before the scene is built, because the click position further down is given in pixels of a
  // 1280 x 720 screen.
  engine::Screen::setSize(1280, 720);
  testing_support::TestWorld test;
  scenes::registerAll(test.world().scenes());
  test.world().loadScene(shell::SceneTable::SpriteSamples.name);
  test.world().applyPendingSceneLoad();
  test.step(3);
  auto* loop = test.world().find("Loop")->getComponent<lib::AnimatedSprite>();
  ASSERT_NE(loop->sheet, nullptr);

  // The second picture button of the panel's frame row, below the "Frames" heading.
  const engine::Vector2 secondFrame{222, 720 - 110};
  engine::ScriptedInput script(test.runtime().input());
  script.moveMouse(secondFrame);
  // Press and release fall on different steps, so one frame runs with the button held down.
  script.pressMouse(engine::MouseButton::Left, secondFrame);
  test.step();
  script.releaseMouse(engine::MouseButton::Left, secondFrame);
  test.step(10);
  EXPECT_TRUE(loop->paused);
  // Ten steps after the release it still shows index 1, the second frame.
  EXPECT_EQ(loop->shownSprite(), loop->sheet->sprites[1]);
  lib::Quillon::reset();
  engine::Screen::reset();
}

}  // namespace
