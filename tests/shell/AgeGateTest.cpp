/*
 * Checks the age question of the first scene in two parts. The slider tests set a value, call the
 * change handler by hand and read the label and the continue button. The gate tests build the
 * panel and loading objects, step the world once so that the stored answer is looked at, and then
 * confirm and move on to the main menu.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "shell/AgeSetting.h"
#include "shell/PreferenceKeys.h"
#include "shell/Tournament_Manager.h"
#include "tests/shell/ShellWorld.h"

namespace shell {
namespace {

struct AgeCase {
  float age;
  const char* shown;
  bool canContinue;
};

class AgeSliderTest : public ::testing::TestWithParam<AgeCase> {};

TEST_P(AgeSliderTest, TheContinueButtonWorksOnlyAboveEight) {
  const AgeCase c = GetParam();
  testing_support::ShellWorld w;
  engine::GameObject& gate = w.test.create("Age gate");
  auto& setting = gate.addComponent<AgeSetting>();
  auto& slider = w.test.create("Slider").addComponent<engine::Slider>();
  // The range has to hold the largest age used below, which is 12.
  slider.setMaxValue(100.0f);
  setting.sli = &slider;
  setting.txt = &w.test.create("Age").addComponent<engine::Text>();
  engine::GameObject& button = w.test.create("Continue");
  button.addComponent<engine::Button>();
  setting.btn = &button;

  slider.setValue(c.age);
  setting.ChangeSlider();

  EXPECT_EQ(setting.txt->text(), c.shown);
  EXPECT_EQ(button.getComponent<engine::Button>()->interactable(), c.canContinue);
}

// The limit itself is refused: 8 keeps the button off and 8.5 turns it on. Whole ages are shown
// without a decimal point.
INSTANTIATE_TEST_SUITE_P(Ages, AgeSliderTest,
                         ::testing::Values(AgeCase{8.0f, "8", false}, AgeCase{8.5f, "8.5", true},
                                           AgeCase{12.0f, "12", true}, AgeCase{0.0f, "0", false}));

// The age gate's two objects as the first scene wires them.
struct Gate {
  // The objects belong to the world, so a gate must not outlive it. Both are wired before the
  // world's first step, when the manager decides which one to show.
  explicit Gate(testing_support::ShellWorld& w) {
    panel = &w.test.create("Confirmation");
    loading = &w.test.create("Loading");
    loading->setActive(false);
    manager = &w.test.create("Gate").addComponent<Tournament_Manager>();
    manager->Confirmation_Panel = panel;
    manager->loading = loading;
  }
  engine::GameObject* panel;
  engine::GameObject* loading;
  Tournament_Manager* manager;
};

TEST(AgeGate, AnAnsweredQuestionOfAnyValueIsSkipped) {
  for (const bool answered : {false, true}) {
    testing_support::ShellWorld w;
    // The stored value is 0 on purpose: the presence of the key counts as an answer, not what it
    // holds.
    if (answered) w.prefs().setFloat(PreferenceKeys::AgeConfirm, 0.0f);
    Gate gate(w);
    w.test.step();
    EXPECT_EQ(gate.panel->activeSelf(), !answered);
    EXPECT_EQ(gate.loading->activeSelf(), answered);
  }
}

TEST(AgeGate, ConfirmingStoresTheAnswerAndGoesOnToTheMainMenu) {
  testing_support::ShellWorld w;
  Gate gate(w);
  auto& setting = w.test.create("Age").addComponent<AgeSetting>();
  w.test.step();
  gate.manager->COnnfirm_Age();
  setting.loadNext();
  w.test.step();
  // The kind is checked as well as the value, because the answer has to be stored as a float and
  // not as an integer 1.
  EXPECT_EQ(w.prefs().kindOf(PreferenceKeys::AgeConfirm), engine::PreferenceStore::Kind::Float);
  EXPECT_EQ(w.prefs().getFloat(PreferenceKeys::AgeConfirm), 1.0f);
  EXPECT_EQ(w.scenesLoaded(), std::vector<std::string>{"MainMenu"});
}

}  // namespace
}  // namespace shell
