/*
 * Checks the static front door to named controls: registering sets at start-up, queries by name or
 * link, enabling and disabling, and touches. SetUp places a CustomInput on an object and steps a
 * frame, which registers its sets; the tests then call static functions that find that instance.
 * Because it is reached statically, TearDown resets it between tests. Problems are reported
 * through the log, which the fixture captures from the start.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/input/ScriptedInput.h"
#include "lib/input/CustomInput.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::KeyCode;
using lib::ControlLink;
using lib::CustomInput;

// Takes the name by value and moves it in; the control has one positive key and no negative ones.
CustomInput::Control control(std::string name, KeyCode key) {
  CustomInput::Control made;
  made.name = std::move(name);
  made.positiveKeys = {key};
  return made;
}

CustomInput::Set set(std::string name, std::vector<CustomInput::Control> controls) {
  CustomInput::Set made;
  made.name = std::move(name);
  made.controls = std::move(controls);
  return made;
}

// log comes first among the members so that it is already capturing when SetUp causes the
// duplicate messages.
class CustomInputTest : public ::testing::Test {
 protected:
  // The sets hold two deliberate clashes: Select twice within Menu, and a second set called Menu.
  // They are assigned before the step, because registration happens in that first frame.
  void SetUp() override {
    engine::GameObject& host = test.create("Input");
    host.addComponent<CustomInput>().controlSets = {
        set("Menu", {control("Select", KeyCode::Return), control("Back", KeyCode::Escape),
                     control("Select", KeyCode::Space)}),
        set("Game", {control("Jump", KeyCode::Space)}), set("Menu", {control("Other", KeyCode::A)})};
    test.step();
  }
  // Runs before the members are destroyed, so the static state is dropped while the world still
  // exists.
  void TearDown() override { CustomInput::reset(); }

  engine::log::Capture log;
  testing_support::TestWorld test;
  engine::ScriptedInput script{test.runtime().input()};
};

TEST_F(CustomInputTest, StartUpRegistersTheSetsAndReportsDuplicatesAndASecondInstance) {
  EXPECT_TRUE(log.contains(engine::log::Level::Error,
                           "Select not added; a control of that name is already in set Menu"));
  EXPECT_TRUE(log.contains(engine::log::Level::Warning,
                           "Menu control not added (a set of that name is already registered)"));
  // Three sets were given but two registered, as the second Menu was refused.
  EXPECT_EQ(CustomInput::control().size(), 2u);
  EXPECT_EQ(CustomInput::GetControl("Menu", "Select")->positiveKeys, (std::vector{KeyCode::Return}))
      << "the first of two same-named controls is kept";
  // This lists the sets as configured, so the refused Menu still appears; the count above is of
  // registered ones.
  EXPECT_EQ(CustomInput::GetSets(), (std::vector<std::string>{"Menu", "Game", "Menu"}));
  EXPECT_EQ(CustomInput::GetControls("Game"), (std::vector<std::string>{"Jump"}));
  // An unknown set name, here an empty one, gives an empty list.
  EXPECT_TRUE(CustomInput::GetControls("").empty());

  // A Ref turns false once its object is destroyed, which is how the removal of the second
  // instance is seen below.
  engine::Ref<engine::GameObject> second = test.create("Second input");
  second->addComponent<CustomInput>();
  test.step(2);
  EXPECT_TRUE(log.contains(engine::log::Level::Error,
                           "Second input is a CustomInput but Input is already the CustomInput"));
  EXPECT_FALSE(second);
  // The first instance keeps its place; the newcomer does not replace it.
  EXPECT_EQ(CustomInput::single()->gameObject().name(), "Input");
}

TEST_F(CustomInputTest, QueriesByNameAndByLinkAnswerTheSameAndFollowManagement) {
  const ControlLink select{"Menu", "Select", 0};
  script.pressKey(KeyCode::Return);
  test.step();
  EXPECT_TRUE(CustomInput::GetKeyDown(select));
  EXPECT_EQ(CustomInput::GetAxisEdge("Menu", "Select"), 1.0f);
  EXPECT_EQ(CustomInput::GetAxisEdge(select), 1.0f) << "the same control either way";
  EXPECT_EQ(CustomInput::WhichKeys(select), (std::vector<int>{0}));

  // The third argument picks a direction: 1 silences the positive side, so the held key no longer
  // counts though the control stays active.
  CustomInput::DisableControl("Menu", "Select", 1);
  EXPECT_FALSE(CustomInput::GetKey(select));
  EXPECT_TRUE(CustomInput::GetControl("Menu", "Select")->active) << "a direction only";
  // Enabling lifts the disabled direction as well, with the key still held since the first step.
  CustomInput::EnableControl("Menu", "Select");
  EXPECT_TRUE(CustomInput::GetKey(select));
  CustomInput::DisableControl("Menu", "Select");
  EXPECT_FALSE(CustomInput::GetKey(select));
  // Switching the whole set on also revives a control that was disabled by name.
  CustomInput::SetControlSetActive("Menu", true);
  EXPECT_TRUE(CustomInput::GetKey(select));
  CustomInput::SetControlSetActive("Menu", false);
  EXPECT_FLOAT_EQ(CustomInput::GetAxisRaw(select), 0.0f);
}

TEST_F(CustomInputTest, UnknownNamesGiveTheEmptyAnswerAndAreLoggedOnce) {
  script.pressKey(KeyCode::Space);
  test.step();
  for (int i = 0; i < 3; ++i) {
    // Jump exists, but in Game; the set name must match too, even while its key is held.
    EXPECT_FALSE(CustomInput::GetKey("Menu", "Jump"));
    EXPECT_FLOAT_EQ(CustomInput::GetAxis("Nowhere", "Jump"), 0.0f);
    EXPECT_TRUE(CustomInput::WhichKeys(ControlLink{}).empty());
    // Changing an unknown control does nothing except log, and it shares its line with the GetAxis
    // call on the same set.
    CustomInput::DisableControl("Nowhere", "Jump");
  }
  EXPECT_TRUE(CustomInput::GetKey("Game", "Jump"));
  int logged = 0;
  // rfind with position 0 tests whether the line starts with the text; the resulting bool adds 0
  // or 1. Twelve calls in three rounds must leave three lines.
  for (const engine::log::Line& line : log.lines()) logged += line.text.rfind("No control", 0) == 0;
  EXPECT_EQ(logged, 3) << "one line each for Menu/Jump, set Nowhere and the empty set name";
}

TEST_F(CustomInputTest, TouchHelpersReadTheCurrentTouches) {
  // Without a touch at that index the position is zero, so a caller must ask Touching to tell that
  // from a real touch in the corner.
  EXPECT_EQ(CustomInput::TouchPosition(0), (engine::Vector3{}));
  script.touchDown(0, {120, 80});
  test.step();
  EXPECT_TRUE(CustomInput::Touched(0));
  EXPECT_TRUE(CustomInput::Touching(0));
  // The screen position comes back as a 3D vector with z at 0.
  EXPECT_EQ(CustomInput::TouchPosition(0), (engine::Vector3{120, 80, 0}));
  EXPECT_FALSE(CustomInput::Touching(1));
  // A negative index is answered with false instead of reading outside the touches.
  EXPECT_FALSE(CustomInput::Touched(-1));
  test.step();
  EXPECT_FALSE(CustomInput::Touched(0)) << "only in the frame it began";
  EXPECT_TRUE(CustomInput::Touching(0));
  // The release is seen after the next step, like the touch itself.
  script.touchUp(0, {120, 80});
  test.step();
  EXPECT_FALSE(CustomInput::Touching(0));
}

}  // namespace
