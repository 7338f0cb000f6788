/*
 * Drives scripted fingers over two relay boxes and checks the exact order of the events they
 * raise. Each touch case queues finger moves on the rig, steps the world so that they are handled,
 * then takes the recorded events. Taking empties the record, so a case that puts it off sees the
 * events of several steps in one list. The last two cases move no finger: they check how many
 * projectors the cameras end up with and what a cloned relay keeps.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/lib/relays/RelayRig.h"

namespace {

using Events = std::vector<std::string>;

class TouchProjectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.relay("A", -3.0f);
    rig.relay("B", 3.0f);
    // One step before a finger lands, so that the relays have started by the first touch.
    rig.test.step();
  }
  // Declared before the points below, which are computed from its camera while the fixture is
  // being built.
  testing_support::RelayRig rig;
  const engine::Vector2 a = rig.screenPoint(-3.0f);
  const engine::Vector2 b = rig.screenPoint(3.0f);
  // The boxes span x from -4 to -2 and from 2 to 4, so x = 0 falls between them.
  const engine::Vector2 nowhere = rig.screenPoint(0.0f);
};

TEST_F(TouchProjectorTest, ATapIsDownOverEnterThenUpPressExit) {
  rig.fingers.touchDown(0, a);
  rig.test.step();
  EXPECT_EQ(rig.take(), (Events{"A Down", "A Over", "A Enter"}));
  rig.test.step();
  EXPECT_EQ(rig.take(), (Events{"A Over"})) << "a finger held still";
  rig.fingers.touchUp(0, a);
  rig.test.step();
  EXPECT_EQ(rig.take(), (Events{"A Up", "A UpAsButton", "A Exit"}));
  rig.test.step();
  EXPECT_TRUE(rig.take().empty());
}

TEST_F(TouchProjectorTest, ASlideToAnotherRelayMakesNoPress) {
  rig.fingers.touchDown(0, a);
  rig.test.step();
  rig.take();
  rig.fingers.touchMove(0, b);
  rig.test.step();
  // The relay reached speaks before the one left behind.
  EXPECT_EQ(rig.take(), (Events{"B Over", "B Drag", "B Enter", "A Exit"}));
  rig.fingers.touchUp(0, b);
  rig.test.step();
  // The press began on A, so lifting over B gives no UpAsButton.
  EXPECT_EQ(rig.take(), (Events{"B Up", "B Exit"}));
}

TEST_F(TouchProjectorTest, LeavingEveryRelayAndComingBackMakesNoPress) {
  rig.fingers.touchDown(0, a);
  rig.test.step();
  rig.fingers.touchMove(0, nowhere);
  rig.test.step();
  rig.fingers.touchMove(0, a);
  rig.test.step();
  rig.fingers.touchUp(0, a);
  rig.test.step();
  // Nothing was taken on the way, so this covers all four steps. Coming back gives no second Down.
  EXPECT_EQ(rig.take(), (Events{"A Down", "A Over", "A Enter", "A Exit", "A Over", "A Drag", "A Enter",
                                "A Up", "A Exit"}));
}

TEST_F(TouchProjectorTest, ATouchLiftedAsItReachesAnotherRelayEndsOnTheFirst) {
  rig.fingers.touchDown(0, a);
  rig.test.step();
  rig.take();
  // Move and lift fall within one step, so B hears nothing at all.
  rig.fingers.touchMove(0, b);
  rig.fingers.touchUp(0, b);
  rig.test.step();
  EXPECT_EQ(rig.take(), (Events{"A Up", "A UpAsButton", "A Exit"}));
}

TEST_F(TouchProjectorTest, ACancelledTouchEndsWithoutAPress) {
  rig.fingers.touchDown(0, a);
  rig.test.step();
  rig.take();
  rig.fingers.touchCancel(0);
  rig.test.step();
  EXPECT_EQ(rig.take(), (Events{"A Up", "A Exit"}));
}

TEST_F(TouchProjectorTest, TouchesBeyondTheSlotsAreNotFollowed) {
  // Fingers 0..18 rest on nothing, finger 19 (the last slot) on B, finger 20 (no slot) on A.
  for (int finger = 0; finger < lib::TouchProjector::touchBuffer - 1; ++finger)
    rig.fingers.touchDown(finger, nowhere);
  rig.fingers.touchDown(lib::TouchProjector::touchBuffer - 1, b);
  rig.fingers.touchDown(lib::TouchProjector::touchBuffer, a);
  rig.test.step();
  EXPECT_EQ(rig.take(), (Events{"B Down", "B Over", "B Enter"}));
  // This finger lifts over A, which still hears nothing.
  rig.fingers.touchUp(lib::TouchProjector::touchBuffer, a);
  rig.fingers.touchUp(lib::TouchProjector::touchBuffer - 1, b);
  rig.test.step();
  EXPECT_EQ(rig.take(), (Events{"B Up", "B UpAsButton", "B Exit"}));
}

TEST(MouseMessageRelayTest, StartingPutsOneProjectorOnEveryCamera) {
  testing_support::RelayRig rig;
  engine::GameObject& second = rig.test.create("Second eye");
  second.addComponent<engine::Camera>();
  rig.relay("A", 0.0f);
  rig.relay("B", 3.0f);
  // The first camera already has the rig's projector and two relays start here, yet each camera
  // ends with one.
  rig.test.step();
  EXPECT_EQ(rig.camera->gameObject().getComponents<lib::TouchProjector>().size(), 1u);
  EXPECT_EQ(second.getComponents<lib::TouchProjector>().size(), 1u);
}

TEST(MouseMessageRelayTest, ACopyCarriesNoSubscribers) {
  testing_support::RelayRig rig;
  lib::MouseMessageRelay& original = rig.relay("A", 0.0f);
  engine::GameObject& copy = rig.test.world().clone(original.gameObject());
  // The rig subscribed one handler to the original; had the clone kept it, its events would be
  // noted as "A".
  EXPECT_EQ(copy.getComponent<lib::MouseMessageRelay>()->OnDown.subscriberCount(), 0u);
  EXPECT_EQ(original.OnDown.subscriberCount(), 1u);
}

}  // namespace
