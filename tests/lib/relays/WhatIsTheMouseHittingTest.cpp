/*
 * Checks that a left press logs each collider on the ray under the pointer, the far box behind the
 * near one included, and that holding the button logs nothing more.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "lib/relays/WhatIsTheMouseHitting.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(WhatIsTheMouseHittingTest, APressLogsEveryColliderUnderThePointer) {
  testing_support::TestWorld test;
  engine::ScriptedInput script{test.runtime().input()};
  engine::GameObject& eye = test.create("Eye");
  eye.setTag("MainCamera");
  eye.addComponent<engine::Camera>();
  eye.addComponent<lib::WhatIsTheMouseHitting>();
  for (float z : {5.0f, 8.0f}) {
    engine::GameObject& box = test.create(z < 6 ? "Near" : "Far");
    box.transform().setPosition({0, 0, z});
    box.addComponent<engine::BoxCollider>();
  }
  // Run before the capture begins, so that nothing from the first frame enters the exact line
  // count.
  test.step();
  engine::log::Capture log;
  const engine::Vector2 middle{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
  script.pressMouse(engine::MouseButton::Left, middle);
  // The button goes down in the first step and is merely held in the second: two boxes give two
  // lines, not four.
  test.step(2);
  EXPECT_TRUE(log.contains("Mouse ray hits Near"));
  EXPECT_TRUE(log.contains("Mouse ray hits Far"));
  EXPECT_EQ(log.lines().size(), 2u) << "once, on the frame the button went down";
}

}  // namespace
