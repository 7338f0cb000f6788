/*
 * Drives a preference store into a failed save and back out again, using the number of screen draw
 * commands to tell whether the notice is up.
 */
#include "shell/SaveProblemNotice.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/platform/PreferenceStore.h"
#include "engine/render/Screen.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/support/TestWorld.h"

namespace shell {
namespace {

TEST(SaveProblemNotice, ShowsWhileTheStoreCannotSaveAndGoesWithTheFirstGoodSave) {
  engine::Screen::setSize(854, 480);
  engine::tests::TempFolder folder;
  // A file where the data folder should be: nothing can be written below it.
  const std::filesystem::path blocked = folder.write("data", "not a folder");
  engine::PreferenceStore store;
  store.open(blocked / "prefs.json");
  testing_support::TestWorld test;
  test.create("Notice").addComponent<SaveProblemNotice>().store = &store;
  // Runs a frame before counting, so the count reflects the store's state at the moment of the
  // call.
  const auto drawn = [&test] {
    test.step();
    return test.runtime().screenDrawList().commands().size();
  };
  EXPECT_EQ(drawn(), 0u) << "nothing to say before a save fails";

  store.setInt("TotalCOins", 150);
  ASSERT_FALSE(store.save());
  EXPECT_TRUE(store.saveFailing());
  EXPECT_GT(drawn(), 0u);

  // Removing the file frees its name for a folder, so the same store can save to the path it was
  // opened with.
  std::filesystem::remove(blocked);
  ASSERT_TRUE(store.save());
  EXPECT_FALSE(store.saveFailing());
  EXPECT_EQ(drawn(), 0u);
  engine::Screen::reset();
}

}  // namespace
}  // namespace shell
