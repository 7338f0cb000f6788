/*
 * Checks which folder DataDirectory picks and when that folder appears on disk. The override is
 * static state that outlives a test, so each test clears it with an empty path before it ends.
 */
#include "engine/platform/DataDirectory.h"

#include <stdlib.h>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/platform/TempFolder.h"
#include "tests/support/ScopedEnvironment.h"

namespace engine {
namespace {

using testing_support::ScopedEnvironment;

TEST(DataDirectoryTest, TheOverrideWinsThenXdgThenHome) {
  tests::TempFolder folder;
  ScopedEnvironment home("HOME", (folder / "home").string());
  {
    ScopedEnvironment xdg("XDG_DATA_HOME", (folder / "xdg").string());
    EXPECT_EQ(DataDirectory::resolve(), folder / "xdg/turfmark");
    DataDirectory::setOverride(folder / "given");
    EXPECT_EQ(DataDirectory::resolve(), folder / "given");
    EXPECT_EQ(DataDirectory::prefsFile(), folder / "given/prefs.json");
    DataDirectory::setOverride({});
  }
  // An XDG_DATA_HOME that is unset, empty or relative is passed over, and the folder under HOME is
  // used instead.
  for (const std::optional<std::string>& xdg : {std::optional<std::string>(), std::optional<std::string>(""),
                                                std::optional<std::string>("relative/data")}) {
    ScopedEnvironment unusable("XDG_DATA_HOME", xdg);
    EXPECT_EQ(DataDirectory::resolve(), folder / "home/.local/share/turfmark") << xdg.value_or("(unset)");
  }
}

TEST(DataDirectoryTest, TheFolderIsCreatedOnDemandWithItsFileNames) {
  tests::TempFolder folder;
  DataDirectory::setOverride(folder / "a/b");
  // resolve() only works out the path. Asking for logFile() is what creates the folder, including
  // the missing parent "a".
  EXPECT_FALSE(std::filesystem::exists(DataDirectory::resolve()));
  EXPECT_EQ(DataDirectory::logFile(), folder / "a/b/turfmark.log");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a/b"));
  EXPECT_EQ(DataDirectory::settingsFile(), folder / "a/b/settings.json");
  DataDirectory::setOverride({});
}

}  // namespace
}  // namespace engine
