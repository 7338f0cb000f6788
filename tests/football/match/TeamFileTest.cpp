#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/PreferenceStore.h"
#include "football/match/TeamFile.h"

namespace football_test {
namespace {

using football::TeamFile;

struct StoredCase {
  const char* key;
  // What the menus stored under the key; null for nothing stored.
  const char* stored;
  const char* team;
  bool hasSheet;
  bool refused;
};

class TeamFileTest : public ::testing::TestWithParam<StoredCase> {
 protected:
  ~TeamFileTest() override { engine::PreferenceStore::global().deleteAll(); }
};

// The scene and the director both take a side's team from here: the chosen team's file with its sheet,
// the key's default when nothing was chosen, and the default again when the stored text could climb out
// of the team folder.
TEST_P(TeamFileTest, ResolvesAStoredChoiceToItsTeamFile) {
  const StoredCase& c = GetParam();
  engine::PreferenceStore& prefs = engine::PreferenceStore::global();
  prefs.deleteAll();
  if (c.stored) prefs.setString(c.key, c.stored);
  const TeamFile file = TeamFile::stored(c.key);
  EXPECT_EQ(file.team, c.team);
  EXPECT_EQ(file.resource, std::string("Teams/") + c.team);
  EXPECT_EQ(file.sheet.has_value(), c.hasSheet);
  if (file.sheet) {
    EXPECT_TRUE(file.sheet->complete()) << file.sheet->fault;
    EXPECT_FALSE(file.sheet->colors.empty());
  }
  EXPECT_EQ(file.storedTextRefused, c.refused);
}

INSTANTIATE_TEST_SUITE_P(Choices, TeamFileTest,
                         ::testing::Values(StoredCase{"Local", nullptr, "EEUU", true, false},
                                           StoredCase{"Visit", nullptr, "Germany", true, false},
                                           StoredCase{"Visit", "France", "France", true, false},
                                           StoredCase{"Local", "Atlantis", "Atlantis", false, false},
                                           StoredCase{"Local", "../settings", "EEUU", true, true},
                                           StoredCase{"Visit", "/etc/passwd", "Germany", true, true},
                                           StoredCase{"Visit", "", "Germany", true, true}));

}  // namespace
}  // namespace football_test
