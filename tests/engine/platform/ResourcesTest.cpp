/*
 * Checks how resource paths turn into file contents, and how objects are kept and handed out under
 * such paths. The fixture writes a small assets tree into a temporary folder and points a
 * Resources at it; its tests then load, locate and fetch by path. A failure comes back as an empty
 * result, so these tests also open a log capture before the calls whose lines they count. The last
 * test does without the fixture and checks where the assets root comes from when no one has set
 * it.
 */
#include "engine/platform/Resources.h"

#include <stdlib.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  ResourcesTest() {
    folder_.write("assets/Teams/France.xml", "<team name=\"France\"/>");
    folder_.write("assets/Teams/Brazil.txt", "Brazil");
    folder_.write("assets/Teams/Both.txt", "the text");
    folder_.write("assets/Teams/Both.xml", "the xml");
    // The explicit length 4 keeps the zero bytes: made from the bare literal, the string would end
    // at the first of them and be empty.
    folder_.write("assets/Sound/shoot.bytes", std::string("\x00\x01\xff\x00", 4));
    folder_.write("assets/readme", "no ending");
    // A file just outside the assets, which a path that climbs out would reach.
    folder_.write("secret.txt", "outside");
    resources_.setAssetsRoot(folder_ / "assets");
  }

  // Declared before resources_, so it is destroyed after it and the files outlast the object that
  // reads them.
  tests::TempFolder folder_;
  Resources resources_;
};

TEST_F(ResourcesTest, PathsFindTheirFilesWithOrWithoutTheEnding) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"Teams/France", "<team name=\"France\"/>"},
      {"Teams/France.xml", "<team name=\"France\"/>"},
      {"Teams/Brazil", "Brazil"},
      {"Teams/Both", "the xml"},  // the endings are tried in a fixed order
      {"readme", "no ending"},
  };
  log::Capture capture;
  for (const auto& [path, content] : cases) {
    const std::optional<std::string> text = resources_.loadText(path);
    ASSERT_TRUE(text) << path;
    EXPECT_EQ(*text, content) << path;
  }
  const auto bytes = resources_.loadBytes("Sound/shoot");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{0x00, 0x01, 0xff, 0x00}));
  EXPECT_EQ(resources_.locate("Teams/Brazil"), folder_ / "assets/Teams/Brazil.txt");
  // Leaving out the ending is normal use, so no lookup above may leave a line in the log.
  EXPECT_TRUE(capture.lines().empty());
}

TEST_F(ResourcesTest, AMissingResourceIsEmptyAndLogged) {
  log::Capture capture;
  EXPECT_FALSE(resources_.loadText("Teams/Spain"));
  EXPECT_FALSE(resources_.loadBytes("Teams"));  // a folder is not a resource
  // One line per failed call, in call order, so index 0 belongs to the loadText above.
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_EQ(capture.lines()[0].level, log::Level::Warning);
  EXPECT_NE(capture.lines()[0].text.find("\"Teams/Spain\""), std::string::npos);
}

// A path is judged by its form, not by where it leads: a/../b and ./Teams/France would stay inside
// the assets and are refused as well. For ../secret, trying the .txt ending would reach the file
// beside the assets.
TEST_F(ResourcesTest, PathsThatCouldLeaveTheAssetsAreRefusedAndLogged) {
  // The length 17 counts the 12 characters of Teams/France, the zero byte and the 4 of .xml;
  // without it the string would stop at the zero and be a valid path.
  const std::vector<std::string> refused = {
      "..",
      "../secret",
      "a/../b",
      "Teams/../../secret",
      "/etc/passwd",
      (folder_ / "secret.txt").string(),
      "Teams\\France",
      "a//b",
      std::string("Teams/France\0.xml", 17),
      "",
      "Teams/",
      "./Teams/France",
      "Teams/./France",
  };
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Resources::refusal(path).empty());
    // Opened anew for each path and after refusal(), so the three lines counted below are one each
    // from loadText, loadBytes and locate.
    log::Capture capture;
    EXPECT_FALSE(resources_.loadText(path));
    EXPECT_FALSE(resources_.loadBytes(path));
    EXPECT_FALSE(resources_.locate(path));
    ASSERT_EQ(capture.lines().size(), 3u);
    for (const log::Line& line : capture.lines()) {
      EXPECT_EQ(line.level, log::Level::Warning);
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test.
      EXPECT_EQ(line.text.rfind("Refused resource path ", 0), 0u) << line.text;
    }
  }
}

TEST_F(ResourcesTest, TheRegistryHandsOutObjectsOnlyAsTheTypeTheyWereAddedAs) {
  struct Texture {
    int width;
  };
  struct Clip {
    int samples;
  };
  ResourceRegistry& registry = resources_.registry();
  registry.add("Balls/classic", std::make_shared<Texture>(Texture{64}));
  registry.add("Sound/shoot", std::make_shared<Clip>(Clip{800}));

  EXPECT_TRUE(registry.has("Balls/classic"));
  EXPECT_FALSE(registry.has("Balls/gold"));
  ASSERT_TRUE(registry.get<Texture>("Balls/classic"));
  EXPECT_EQ(registry.get<Texture>("Balls/classic")->width, 64);
  EXPECT_FALSE(registry.get<Clip>("Balls/classic"));
  EXPECT_FALSE(registry.get<Texture>("Balls/gold"));
  // The bare struct name is expected, although the type is local to this test and sits inside a
  // namespace.
  EXPECT_EQ(registry.typeNameOf("Sound/shoot"), "Clip");
  EXPECT_EQ(registry.typeNameOf("Balls/gold"), "");

  registry.add("Balls/classic", std::make_shared<Clip>(Clip{1}));
  EXPECT_FALSE(registry.get<Texture>("Balls/classic")) << "adding again replaces, type included";
  EXPECT_EQ(registry.get<Clip>("Balls/classic")->samples, 1);

  // Opened after the registry's own lookups, so only the calls through resources_ count: the hit
  // logs nothing, the wrong type is reported as not found, and the third path is refused although
  // it would lead back to Sound/shoot.
  log::Capture capture;
  EXPECT_EQ(resources_.get<Clip>("Sound/shoot")->samples, 800);
  EXPECT_FALSE(resources_.get<Texture>("Sound/shoot"));
  EXPECT_FALSE(resources_.get<Clip>("Sound/../Sound/shoot"));
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_NE(capture.lines()[0].text.find("not found"), std::string::npos);
  EXPECT_NE(capture.lines()[1].text.find("Refused"), std::string::npos);

  registry.clear();
  EXPECT_FALSE(registry.has("Sound/shoot"));
}

TEST(ResourcesRootTest, TheEnvironmentChoosesTheFolderAndOtherwiseTheBuildsAssetsAreFound) {
  tests::TempFolder folder;
  ::setenv("TURFMARK_ASSETS", folder.path().c_str(), 1);
  Resources fromEnvironment;
  EXPECT_EQ(fromEnvironment.assetsRoot(), folder.path());
  ::unsetenv("TURFMARK_ASSETS");

  // Made only once the variable is unset, since the environment would otherwise choose the root
  // again.
  Resources found;
  EXPECT_TRUE(std::filesystem::is_regular_file(found.assetsRoot() / "settings.json")) << found.assetsRoot();
  found.setAssetsRoot(folder.path());
  EXPECT_EQ(found.assetsRoot(), folder.path());
}

}  // namespace
}  // namespace engine
