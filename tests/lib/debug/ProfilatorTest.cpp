#include <gtest/gtest.h>

#include "engine/render/ScreenDrawList.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/internal/LabelCache.h"
#include "lib/debug/Profilator.h"
#include "tests/support/TestWorld.h"

namespace {

using lib::Profilator;

TEST(ProfilatorTest, MeasurementsFoldIntoPerNameStatisticsAndTheTableCanRemoveThem) {
  Profilator::profiles().clear();
  testing_support::TestWorld test{0.01};
  for (int frames : {1, 4, 2}) {
    Profilator measured("Shot");
    test.step(frames);
  }
  { Profilator other("Other"); }
  const Profilator::p& shot = Profilator::profiles().at("Shot");
  EXPECT_EQ(shot.count, 3);
  EXPECT_EQ(shot.frames, 7);
  EXPECT_EQ(shot.framesLast, 2);
  EXPECT_EQ(shot.frames / shot.count, 2) << "Average F";
  EXPECT_NEAR(shot.least, 0.01f, 1e-4f);
  EXPECT_NEAR(shot.most, 0.04f, 1e-4f);
  EXPECT_NEAR(shot.last, 0.02f, 1e-4f);
  EXPECT_NEAR(shot.total, 0.07f, 1e-4f);
  EXPECT_GE(shot.lastSW, 0.0);

  engine::ScreenDrawList list;
  engine::LabelCache labels;
  engine::Overlay overlay(list, labels, {800, 600});
  Profilator::ShowAll(overlay);
  EXPECT_EQ(Profilator::profiles().size(), 2u);
  // Rows from the top: the header, "Other", then "Shot"; Remove sits at the right end.
  Profilator::ShowAll(overlay, engine::Vector2{790, 600 - 2.5f * 20});
  EXPECT_EQ(Profilator::profiles().count("Shot"), 0u);
  EXPECT_EQ(Profilator::profiles().count("Other"), 1u);
  Profilator::profiles().clear();
}

}  // namespace
