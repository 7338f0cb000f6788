/*
 * Feeds small XML texts to the team sheet reader and checks the colours, the player entries and
 * the fault text that come back. Helpers build the fragments and wrap them into one document, so a
 * test spells out just the values it is about. A good text gives a complete sheet, an out-of-range
 * number is clamped with a warning, and a broken text stops the reading but keeps what came
 * before. Colours are read before players, so a fault among the colours leaves no entries. The
 * last test covers the filter for team names.
 */
#include "football/match/TeamSheet.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace football {
namespace {

// Needed at the front of each text that should be readable: the case NoDeclarationSoNoSecondNode
// leaves it out and expects a fault.
constexpr const char* kDeclaration = "<?xml version=\"1.0\"?>";

// Both arguments are pasted in as raw markup, so a test can pass broken elements. An empty colours
// string gives an empty list, which is no fault in itself: SpeedNotANumber still gets as far as
// the players.
std::string document(const std::string& colors, const std::string& players) {
  return std::string(kDeclaration) + "<team><colors>" + colors + "</colors><players>" + players +
         "</players></team>";
}

// Channels are passed as text, not numbers, so that forms such as " 51 ", "+255" or "two" reach
// the parser unchanged.
std::string color(const char* r, const char* g, const char* b) {
  return std::string("<c red=\"") + r + "\" green=\"" + g + "\" blue=\"" + b + "\"/>";
}

std::string player(const char* name, const char* speed = "1", const char* type = "Defender") {
  return std::string("<p name=\"") + name + "\" skin=\"light\" speed=\"" + speed + "\" type=\"" + type +
         "\"/>";
}

TEST(TeamSheetTest, ReadsColoursScaledAndEntriesInOrder) {
  const TeamSheet sheet =
      TeamSheet::read(document(color("255", "0", "0") + color("127.5", " 51 ", "+255"),
                               player("Keeper", "0.9") + player("Lemaire", "1.25", "Striker")));
  ASSERT_TRUE(sheet.complete()) << sheet.fault;
  ASSERT_EQ(sheet.colors.size(), 2u);
  EXPECT_EQ(sheet.colors[0], engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  // Channels are divided by 255: 127.5 gives 0.5 and 51 gives 0.2. Fractions, blanks around the
  // number and a leading plus sign are all accepted.
  EXPECT_FLOAT_EQ(sheet.colors[1].r, 0.5f);
  EXPECT_FLOAT_EQ(sheet.colors[1].g, 0.2f);
  EXPECT_FLOAT_EQ(sheet.colors[1].b, 1.0f);
  ASSERT_EQ(sheet.entries.size(), 2u);
  EXPECT_EQ(sheet.entries[1].name, "Lemaire");
  EXPECT_EQ(sheet.entries[1].skin, "light");
  EXPECT_FLOAT_EQ(sheet.entries[1].speed, 1.25f);
  EXPECT_EQ(sheet.entries[1].type, "Striker");
}

TEST(TeamSheetTest, ElementNamesAndCommentsAreFree) {
  // The comments stand where a list element could stand, so the counts of one below also show that
  // they are not taken for a colour or a player.
  const std::string xml =
      std::string(kDeclaration) +
      "<seleccion><!-- kit --><colors><kit red=\"0\" green=\"0\" blue=\"255\"/></colors>"
      "<players><!-- keeper first --><keeper name=\"A\" skin=\"s\" speed=\"1\" type=\"x\"/>"
      "</players></seleccion>";
  const TeamSheet sheet = TeamSheet::read(xml);
  EXPECT_TRUE(sheet.complete()) << sheet.fault;
  EXPECT_EQ(sheet.colors.size(), 1u);
  EXPECT_EQ(sheet.entries.size(), 1u);
}

TEST(TeamSheetTest, ValuesOutsideASaneRangeAreClampedWithALoggedLine) {
  struct Case {
    const char* speed;
    const char* red;
    float keptSpeed;
    float keptRed;
    std::size_t warnings;
  };
  // 3e38 still fits in a float, so it is clamped and not refused as unreadable. The second row
  // breaks both limits and so expects two warnings, one for the speed and one for the red channel.
  const Case cases[] = {
      {"3e38", "255", TeamSheet::kMaxSpeed, 1.0f, 1},
      {"-2", "300", TeamSheet::kMinSpeed, 1.0f, 2},
      {"1.1", "-5", 1.1f, 0.0f, 1},
      {"1.1", "255", 1.1f, 1.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.speed) + " " + c.red);
    // The capture must exist before the read, or the warnings would be missed. It is new for each
    // case, so counts do not add up across cases.
    engine::log::Capture capture;
    const TeamSheet sheet =
        TeamSheet::read(document(color(c.red, "0", "0"), player("Keeper") + player("Fast", c.speed)));
    ASSERT_TRUE(sheet.complete()) << sheet.fault;
    EXPECT_FLOAT_EQ(sheet.entries[1].speed, c.keptSpeed);
    EXPECT_FLOAT_EQ(sheet.colors[0].r, c.keptRed);
    ASSERT_EQ(capture.lines().size(), c.warnings);
    for (const auto& line : capture.lines()) EXPECT_EQ(line.level, engine::log::Level::Warning);
  }
}

// Each way a file can break the format, and how far the reading got before it.
struct FaultCase {
  const char* name;
  std::string xml;
  // Counts of what was kept before the fault, not of what the text holds.
  std::size_t colorsRead;
  std::size_t entriesRead;
};

class TeamSheetFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(TeamSheetFaultTest, StopsAtTheFaultKeepingWhatCameBefore) {
  const FaultCase& c = GetParam();
  const TeamSheet sheet = TeamSheet::read(c.xml);
  EXPECT_FALSE(sheet.complete());
  EXPECT_FALSE(sheet.fault.empty());
  EXPECT_EQ(sheet.colors.size(), c.colorsRead);
  EXPECT_EQ(sheet.entries.size(), c.entriesRead);
}

std::string nineColors() {
  std::string colors;
  // One more than the reader takes: NineColours expects eight to be kept and the ninth to be the
  // fault.
  for (int i = 0; i < 9; ++i) colors += color("1", "2", "3");
  return colors;
}

// In PlayerWithoutType, K and A are kept, B lacks its type and C is never reached, which gives two
// entries. In ColourWithoutBlue the second colour stops the reading, so one colour is kept and the
// valid player K is not read.
INSTANTIATE_TEST_SUITE_P(
    Faults, TeamSheetFaultTest,
    ::testing::Values(
        FaultCase{"NotXml", "<team><colors>", 0, 0},
        FaultCase{"NoDeclarationSoNoSecondNode", "<team><colors/><players/></team>", 0, 0},
        FaultCase{"MissingColors",
                  std::string(kDeclaration) + "<team><players>" + player("K") + "</players></team>", 0, 0},
        FaultCase{"MissingPlayers",
                  std::string(kDeclaration) + "<team><colors>" + color("1", "2", "3") + "</colors></team>", 1,
                  0},
        FaultCase{
            "ColourWithoutBlue",
            document(color("1", "2", "3") + "<c red=\"1\" green=\"2\"/>" + color("4", "5", "6"), player("K")),
            1, 0},
        FaultCase{"ColourNotANumber", document(color("1", "two", "3"), player("K")), 0, 0},
        FaultCase{"NineColours", document(nineColors(), player("K")), 8, 0},
        FaultCase{"PlayerWithoutType",
                  document(color("1", "2", "3"), player("K") + player("A") +
                                                     "<p name=\"B\" skin=\"s\" speed=\"1\"/>" + player("C")),
                  1, 2},
        FaultCase{"SpeedNotANumber", document("", player("K") + player("A", "fast")), 0, 1},
        FaultCase{"SpeedWithTrailingText", document("", player("K", "1.0x")), 0, 0}),
    [](const ::testing::TestParamInfo<FaultCase>& c) { return std::string(c.param.name); });

TEST(TeamSheetTest, PlainTeamNames) {
  for (const char* good : {"France", "EEUU", "Costa Rica", "team_2", "Bosnia-Herzegovina"}) {
    EXPECT_TRUE(TeamSheet::isPlainTeamName(good)) << good;
  }
  // A dot, slash, backslash, colon, tab or non-ASCII letter is enough to refuse a name, and so is
  // an empty one. The literal with the hex escapes is split because a following "a" would
  // otherwise be read as another hex digit.
  for (const char* bad : {"", "../settings", "..", "Teams/France", "a\\b", "France.xml", "C:",
                          "Fran\xC3\xA7"
                          "a",
                          "tab\there"}) {
    EXPECT_FALSE(TeamSheet::isPlainTeamName(bad)) << bad;
  }
}

}  // namespace
}  // namespace football
