#include <gtest/gtest.h>

#include <string>

#include "football/match/TeamKit.h"
#include "football/menus/NationalKits.h"
#include "football/menus/TeamList.h"

namespace football {
namespace {

// The visitors' kit before the match is the one the match dresses them in: their own, or their change
// kit where their shirts would be mistaken for the home team's (white against white, USA and England).
TEST(NationalKits, TheVisitorsWearTheKitTheyPlayTheMatchIn) {
  for (std::string_view home : TeamList::kTeams) {
    for (std::string_view visit : TeamList::kTeams) {
      if (home == visit) continue;
      SCOPED_TRACE(std::string(home) + " against " + std::string(visit));
      const bool clash = TeamKit::clash(NationalKits::kitOf(home).shirt, NationalKits::kitOf(visit).shirt);
      const auto worn = NationalKits::visitingKitTexture(home, visit);
      ASSERT_NE(worn, nullptr);
      EXPECT_EQ(worn == NationalKits::kitTexture(visit), !clash);
    }
  }
  EXPECT_TRUE(TeamKit::clash(NationalKits::kitOf("EEUU").shirt, NationalKits::kitOf("England").shirt));
  EXPECT_EQ(NationalKits::visitingKitTexture("EEUU", "Atlantis"), nullptr);
}

}  // namespace
}  // namespace football
