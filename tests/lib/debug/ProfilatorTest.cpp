/*
 * Measures scoped blocks in frames and game time, checks the statistics kept for each name, then
 * removes one entry by clicking in the drawn table. A measurement is recorded when its object goes
 * out of scope, and the static map of profiles is cleared before and after.
 */
#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "lib/debug/Profilator.h"
#include "tests/support/GuiProbe.h"
#include "tests/support/TestWorld.h"

namespace {

using lib::Profilator;

TEST(ProfilatorTest, MeasurementsFoldIntoPerNameStatisticsAndTheTableCanRemoveThem) {
  Profilator::profiles().clear();
  testing_support::TestWorld test{0.01};
  // At 0.01 seconds a frame the runs last 0.01, 0.04 and 0.02: least, most and last in turn, 0.07
  // in total.
  for (int frames : {1, 4, 2}) {
    Profilator measured("Shot");
    test.step(frames);
  }
  { Profilator other("Other"); }
  const Profilator::p& shot = Profilator::profiles().at("Shot");
  EXPECT_EQ(shot.count, 3);
  EXPECT_EQ(shot.frames, 7);
  EXPECT_EQ(shot.framesLast, 2);
  // Integer division: 7 frames over 3 runs gives 2.
  EXPECT_EQ(shot.frames / shot.count, 2) << "Average F";
  EXPECT_NEAR(shot.least, 0.01f, 1e-4f);
  EXPECT_NEAR(shot.most, 0.04f, 1e-4f);
  EXPECT_NEAR(shot.last, 0.02f, 1e-4f);
  EXPECT_NEAR(shot.total, 0.07f, 1e-4f);
  EXPECT_GE(shot.lastSW, 0.0);

  engine::Screen::setSize(800, 600);
  test.create("Table").addComponent<testing_support::GuiProbe>().draw = [](engine::ImmediateGui& gui) {
    Profilator::ShowAll(gui);
  };
  test.step(2);
  EXPECT_EQ(Profilator::profiles().size(), 2u);
  // Rows from the top, 26 pixels each: the header, "Other", then "Shot", whose Remove button sits at
  // the right end of its row.
  const engine::Vector2 removeShot{790, 600 - 26 - 26 - 13};
  engine::ScriptedInput script(test.runtime().input());
  // Mouse y counts up from the bottom, so 535 is the middle of the third row. The button acts on
  // the release.
  script.moveMouse(removeShot);
  script.pressMouse(engine::MouseButton::Left, removeShot);
  test.step();
  EXPECT_EQ(Profilator::profiles().size(), 2u) << "a press alone removes nothing";
  script.releaseMouse(engine::MouseButton::Left, removeShot);
  test.step();
  EXPECT_EQ(Profilator::profiles().count("Shot"), 0u);
  EXPECT_EQ(Profilator::profiles().count("Other"), 1u);
  Profilator::profiles().clear();
  engine::Screen::reset();
}

}  // namespace
