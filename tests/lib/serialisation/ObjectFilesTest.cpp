/*
 * Checks saving objects to files in the data folder, loading them back, and loading them from
 * resources. The fixture moves both folders into a temporary one, so the cases can plant damaged
 * files and look for files written outside. Missing files, refused names and failed writes are
 * logged. Damaged data raises an error when read into an existing object, but is logged when the
 * result is an optional.
 */
#include "lib/serialisation/ObjectFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Resources.h"
#include "lib/serialisation/ObjectFormat.h"
#include "lib/serialisation/SerializationError.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/lib/serialisation/SampleTypes.h"

namespace {

namespace fs = std::filesystem;
using engine::log::Level;
using namespace samples;

// Both folders are process-wide settings, so they are put back when the case ends. The
// destructor's body runs before folder_ is destroyed, so by then neither setting points into it.
class ObjectFilesTest : public ::testing::Test {
 protected:
  ObjectFilesTest() {
    engine::DataDirectory::setOverride(folder_ / "data");
    engine::Resources::global().setAssetsRoot(folder_ / "assets");
  }
  ~ObjectFilesTest() override {
    engine::DataDirectory::setOverride({});
    engine::Resources::global().setAssetsRoot({});
  }
  // Made canonical so that paths built from it match the paths in the logged messages; the weak
  // form also accepts a folder that does not exist yet.
  fs::path data() const { return fs::weakly_canonical(lib::dataPath()); }
  engine::tests::TempFolder folder_;
};

TEST_F(ObjectFilesTest, WrittenFilesReadBackEitherWay) {
  const Inner written{7, "saved"};
  lib::SerializeToFile(written, "saves/one.bin", true);
  EXPECT_TRUE(fs::exists(data() / "saves/one.bin"));
  Inner read;
  EXPECT_TRUE(lib::DeserializeFromFile(read, "saves/one.bin", true));
  EXPECT_EQ(read, written);
  EXPECT_EQ(lib::DeserializeFromFile<Inner>((data() / "saves/one.bin").string(), false), written)
      << "a full path inside the data folder";
}

TEST_F(ObjectFilesTest, MissingAndDamagedFilesAreLoggedOrRaised) {
  engine::log::Capture log;
  Inner target{1, "kept"};
  const std::string missing = (data() / "missing.bin").string();
  EXPECT_FALSE(lib::DeserializeFromFile(target, "missing.bin", true));
  EXPECT_TRUE(log.contains(Level::Info, "File " + missing + " doesn't exist"));
  EXPECT_EQ(lib::DeserializeFromFile<Inner>("missing.bin", true), std::nullopt);
  EXPECT_TRUE(log.contains(Level::Info, missing + " doesn't exist, returning default"));

  folder_.write("data/bad.bin", "no object here");
  // Reading into an object raises and leaves that object alone; the optional form below logs the
  // same fault and returns nothing.
  EXPECT_THROW(lib::DeserializeFromFile(target, "bad.bin", true), lib::SerializationError);
  EXPECT_EQ(target, (Inner{1, "kept"}));
  EXPECT_EQ(lib::DeserializeFromFile<Inner>("bad.bin", true), std::nullopt);
  EXPECT_TRUE(log.contains(
      Level::Error,
      "Could not load Inner from bad.bin (Cannot read object data at byte 0: this is not object data)"));

  // With a plain file in the folder's place, blocker/x.bin cannot be created.
  folder_.write("data/blocker", "a file where a folder should be");
  lib::SerializeToFile(target, "blocker/x.bin", true);
  EXPECT_EQ(log.lines().back().level, Level::Error) << "a failed write is logged, not raised";
  EXPECT_THROW(lib::SerializeToFile(std::shared_ptr<Inner>(), "null.bin", true), lib::SerializationError);
  // Called again for the message, as EXPECT_THROW looks at the type alone. If nothing is thrown,
  // the check above has already failed.
  try {
    lib::SerializeToFile(std::shared_ptr<Inner>(), "null.bin", true);
  } catch (const lib::SerializationError& e) {
    EXPECT_STREQ(e.what(), "Cannot serialize null Inner");
  }
}

TEST_F(ObjectFilesTest, NamesCannotLeaveTheDataFolder) {
  struct Case {
    std::string name;
    bool prependDataPath;
  };
  // With the data path prepended, a name may not climb out, be a full path, hold a backslash or be
  // empty. Without it, the name must be a full path that stays inside the data folder once its
  // ".." parts are resolved.
  const std::vector<Case> cases = {{"../escape.bin", true},
                                   {"saves/../../escape.bin", true},
                                   {(folder_ / "escape.bin").string(), true},
                                   {"saves\\escape.bin", true},
                                   {"", true},
                                   {(folder_ / "escape.bin").string(), false},
                                   {(data() / "../escape.bin").string(), false},
                                   {"escape.bin", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each name, so the first line logged belongs to this one.
    engine::log::Capture log;
    lib::SerializeToFile(Inner{}, c.name, c.prependDataPath);
    Inner target;
    EXPECT_FALSE(lib::DeserializeFromFile(target, c.name, c.prependDataPath));
    ASSERT_FALSE(log.lines().empty());
    EXPECT_TRUE(log.lines().front().text.starts_with("Refused the file name")) << log.lines().front().text;
  }
  // The climbing names would land beside the data folder, and the bare relative one in the working
  // directory.
  EXPECT_FALSE(fs::exists(folder_ / "escape.bin"));
  EXPECT_FALSE(fs::exists(fs::current_path() / "escape.bin"));
}

TEST_F(ObjectFilesTest, ResourcesAreReadFromTheirBytes) {
  const Inner stored{3, "resource"};
  const auto bytes = lib::ObjectFormat::write(engine::Reflection::typeOf<Inner>(), &stored);
  // The name used for loading leaves out both the assets folder and the .bytes ending.
  folder_.write("assets/Languages/Test.bytes", std::string(bytes.begin(), bytes.end()));
  Inner target;
  lib::DeserializeFromResource(target, "Languages/Test");
  EXPECT_EQ(target, stored);

  engine::log::Capture log;
  lib::DeserializeFromResource(target, "Languages/Missing");
  EXPECT_TRUE(log.contains(Level::Error, "Couldn't load from Languages/Missing"));
  // Still the object loaded before: a missing resource leaves the target alone.
  EXPECT_EQ(target, stored);
}

}  // namespace
