/*
 * Tests the reader that turns the team text into Team records, first with small inline texts and
 * then with the game's own file. The inline tests pin down names, kit colours, skill, player lines
 * and the single warning given for a bad line. The file tests then require complete, distinct
 * teams that fill the tournament's pools, and shirts that are far enough apart in a perceptual
 * colour measure defined here. The last test covers the component that loads the file and
 * publishes its list through a static pointer.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "cricket/match/TeamData.h"
#include "cricket/tournament/TournamentManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "tests/support/TestWorld.h"

namespace {

using cricket::Team;
using cricket::TeamData;
using engine::Color;

// Keeps the order of the players, so comparing the result with an expected list checks the batting
// order as well as the names.
std::vector<std::string> playerNames(const Team& team) {
  std::vector<std::string> names;
  for (const auto& player : team.players) names.push_back(player.name);
  return names;
}

int warnings(const engine::log::Capture& log) {
  int count = 0;
  for (const auto& line : log.lines()) count += line.level == engine::log::Level::Warning ? 1 : 0;
  return count;
}

// How far apart two colours look: the distance in CIE L*a*b* (D65 white), where 100 separates black
// from white and about 2 is the least difference an eye notices.
double lookApart(Color first, Color second) {
  // Converts sRGB channels to linear light, then to XYZ, then to L*a*b*. Alpha plays no part, so a
  // clear colour measures the same as an opaque one with equal channels.
  const auto lab = [](Color c) {
    const auto linear = [](float v) {
      // The sRGB curve is a straight line near black and a power curve above it. The matrix below
      // is only valid for linear values.
      return v <= 0.04045f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double r = linear(c.r), g = linear(c.g), b = linear(c.b);
    const auto f = [](double t) {
      // Near zero a straight line replaces the cube root, whose slope would grow without limit.
      // The two pieces meet at the threshold: the cube root of 216/24389 is 6/29, and the line
      // gives (8 + 16) / 116, which is the same value.
      return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    // Each sum is divided by the value it takes for white. For white, 0.4124 + 0.3576 + 0.1805 is
    // 0.9505, so x comes out at about 1, as do y and z. That makes L* 100 and the two colour axes
    // about 0.
    const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return std::array<double, 3>{116.0 * y - 16.0, 500.0 * (x - y), 200.0 * (y - z)};
  };
  const auto a = lab(first);
  const auto b = lab(second);
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

TEST(TeamDataTest, ATeamLineGivesTheNameAndTheShortName) {
  struct Case {
    const char* line;
    const char* name;
    const char* shortName;
  };
  // Without a slash the short name is the first three characters in capitals, or fewer if the name
  // is shorter, as with Ox. It counts characters and not bytes, since Å takes two bytes in UTF-8.
  // Only the first slash splits the line, so "CT/X" keeps its own slash. Carriage returns are
  // dropped at the end of the line and also at the end of the name before a slash.
  const Case cases[] = {
      {"#Northern Stars", "Northern Stars", "NOR"},
      {"#Northern Stars/NST", "Northern Stars", "NST"},
      {"#Cape Town/CT/X", "Cape Town", "CT/X"},
      {"#Ox", "Ox", "OX"},
      {"#Århus Aces", "Århus Aces", "ÅRH"},
      {"#Lahore Lancers\r", "Lahore Lancers", "LAH"},
      {"#Sydney Surf/SYD\r", "Sydney Surf", "SYD"},
      {"#Ox\r\r", "Ox", "OX"},
      {"#Ox\r/OX", "Ox", "OX"},
  };
  for (const Case& c : cases) {
    const std::vector<Team> teams = TeamData::ReadTeams(c.line);
    ASSERT_EQ(teams.size(), 1u) << c.line;
    EXPECT_EQ(teams[0].name, c.name) << c.line;
    EXPECT_EQ(teams[0].shortName, c.shortName) << c.line;
  }
}

TEST(TeamDataTest, KitLinesSetTheTeamTheyFollowAndTheSleeveFollowsTheJerseyUntilGiven) {
  // The second team's jersey line has spaces around its numbers and a fourth part; both are
  // accepted and the extra part is ignored. Channels are divided by 255, so the skin 51,102,153
  // becomes 0.2, 0.4, 0.6.
  const std::vector<Team> teams = TeamData::ReadTeams(
      "#Jersey First\nJersey-255,0,0\nSleeve-0,0,255\n"
      "#Sleeve First\nSleeve-0,255,0\nJersey- 255 , 255 ,0,9\nSkin-51,102,153\nSkill-75\n"
      "#Jersey Only\nJersey-0,0,51\n"
      "#Nothing Given\n");
  ASSERT_EQ(teams.size(), 4u);
  EXPECT_EQ(teams[0].jersey, Color(1, 0, 0, 1));
  EXPECT_EQ(teams[0].sleeve, Color(0, 0, 1, 1)) << "a later sleeve line overrides";
  EXPECT_EQ(teams[1].jersey, Color(1, 1, 0, 1));
  EXPECT_EQ(teams[1].sleeve, Color(0, 1, 0, 1)) << "a later jersey line leaves the sleeve alone";
  EXPECT_EQ(teams[1].skin, Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(teams[2].sleeve, teams[2].jersey);
  EXPECT_EQ(teams[1].skill, 75);
  // These teams have no skill line, so they show the default of 100.
  for (const int i : {0, 2, 3}) EXPECT_EQ(teams[std::size_t(i)].skill, 100) << "team " << i;
  EXPECT_EQ(teams[3].jersey, Color::clear());
  EXPECT_EQ(teams[3].sleeve, Color::clear());
  EXPECT_EQ(teams[3].skin, Color::white());
}

TEST(TeamDataTest, PlayerLinesKeepTheInitialBeforeTheFirstDotInBattingOrder) {
  const std::vector<Team> teams =
      TeamData::ReadTeams("A.Before\n#Team\r\nV.Rao\r\n\r\n12 K.Iyer\nR.S.Pillai\nno dot here\nM.\n");
  ASSERT_EQ(teams.size(), 1u);
  // The line before the first team is dropped. "12 K.Iyer" loses everything ahead of the character
  // that stands directly before the first dot, while the second dot in "R.S.Pillai" changes
  // nothing. A line without a dot is passed over, and "M." counts although nothing follows its
  // dot.
  EXPECT_EQ(playerNames(teams[0]), (std::vector<std::string>{"V.Rao", "K.Iyer", "R.S.Pillai", "M."}));
}

TEST(TeamDataTest, AMalformedLineIsSkippedWithOneMessageAndReadingGoesOn) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each file has one bad line on line 2; the good lines around it still count.
  const Case cases[] = {
      {"\nSkill-75\n#Team\nSkill-60\nA.One", "Team data line 2 skipped: a team's line before any team"},
      {"\nJersey-1,2,3\n#Team\nSkill-60\nA.One", "Team data line 2 skipped: a team's line before any team"},
      {"#Team\nSkill-abc\nSkill-60\nA.One", "Team data line 2 skipped: skill \"abc\" is not a whole number"},
      {"#Team\nSkill-99999999999\nSkill-60\nA.One",
       "Team data line 2 skipped: skill \"99999999999\" is not a whole number"},
      {"#Team\nJersey-10,20\nSkill-60\nA.One", "Team data line 2 skipped: a colour needs three parts"},
      {"#Team\nSleeve-10,x,30\nSkill-60\nA.One",
       "Team data line 2 skipped: \"x\" is not a colour channel from 0 to 255"},
      {"#Team\nSkin-300,0,0\nSkill-60\nA.One",
       "Team data line 2 skipped: \"300\" is not a colour channel from 0 to 255"},
      {"#Team\n.Nobody\nSkill-60\nA.One",
       "Team data line 2 skipped: a player line needs a character before its \".\""},
  };
  for (const Case& c : cases) {
    // A new capture for each case starts the count at zero. It has to exist before ReadTeams runs,
    // or the warning would be missed.
    engine::log::Capture log;
    const std::vector<Team> teams = TeamData::ReadTeams(c.text);
    ASSERT_EQ(teams.size(), 1u) << c.text;
    // 60 differs from the default of 100, so this shows that the good skill line after the bad one
    // was still read.
    EXPECT_EQ(teams[0].skill, 60) << c.text;
    EXPECT_EQ(playerNames(teams[0]), std::vector<std::string>{"A.One"}) << c.text;
    // The sleeve follows the jersey, so a clear sleeve also shows that the two-part jersey line
    // set nothing.
    EXPECT_EQ(teams[0].sleeve, Color::clear()) << c.text;
    EXPECT_EQ(teams[0].skin, Color::white()) << c.text;
    EXPECT_EQ(warnings(log), 1) << c.text;
    EXPECT_TRUE(log.contains(engine::log::Level::Warning, c.message)) << c.text;
  }
}

TEST(TeamDataTest, ParseReadsWholeNumbersOnly) {
  EXPECT_EQ(TeamData::Parse(" 42 "), 42);
  EXPECT_EQ(TeamData::Parse("-7"), -7);
  EXPECT_EQ(TeamData::Parse("+7"), 7);
  // The last text is one more than the largest 32-bit int: a number that doesn't fit gives no
  // value and is not wrapped or clamped.
  for (const char* bad : {"", " ", "4 2", "4.5", "0x10", "+", "2147483648"}) {
    EXPECT_FALSE(TeamData::Parse(bad).has_value()) << '"' << bad << '"';
  }
}

// The game's own team file: every team sits in exactly one of the tournament's two pools of seven.
TEST(TeamDataTest, TheTeamFileHoldsFourteenFullTeamsForTwoPoolsOfSeven) {
  // The temporary TeamData is made only to get the default path in readFrom.
  const std::optional<std::string> text = engine::Resources::global().loadText(TeamData().readFrom);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->find('\r'), std::string::npos) << "line feeds only";
  engine::log::Capture log;
  const std::vector<Team> teams = TeamData::ReadTeams(*text);
  // Any skipped line would leave a message, so an empty log means the reader accepted the whole
  // file.
  EXPECT_TRUE(log.lines().empty());
  ASSERT_EQ(teams.size(), 14u);
  std::set<std::string> names;
  std::set<std::string> shortNames;
  for (const Team& team : teams) {
    names.insert(team.name);
    shortNames.insert(team.shortName);
    EXPECT_EQ(team.players.size(), 11u) << team.name;
    EXPECT_GE(team.skill, 1) << team.name;
    EXPECT_LE(team.skill, 100) << team.name;
    // A team without a jersey line keeps the clear colour, whose alpha is 0, so an alpha of 1
    // shows that the line is there.
    EXPECT_EQ(team.jersey.a, 1.0f) << team.name;
    // The sleeve copies the jersey until it is given, so a difference means that the team has a
    // sleeve line of its own.
    EXPECT_NE(team.jersey, team.sleeve) << team.name;
  }
  EXPECT_EQ(names.size(), 14u);
  EXPECT_EQ(shortNames.size(), 14u);

  const cricket::TournamentManager tournament;
  // A multiset keeps duplicates: a team placed in both pools would count 2 and a forgotten one 0.
  // With 14 entries in all and each index from 0 to 13 found once, there is no room for a stray
  // index.
  std::multiset<int> pooled;
  ASSERT_EQ(tournament.pools.size(), 2u);
  for (const cricket::Pool& pool : tournament.pools) {
    EXPECT_EQ(pool.teams.size(), 7u);
    pooled.insert(pool.teams.begin(), pool.teams.end());
  }
  for (int i = 0; i < 14; ++i) EXPECT_EQ(pooled.count(i), 1u) << "team " << i;
}

// Any two teams can meet (a single match draws from all the others, the knock-outs mix the pools), and
// their figures share the field: every pair of shirts must be told apart at a glance.
TEST(TeamDataTest, EveryTwoTeamsWearShirtsThatLookClearlyApart) {
  ASSERT_NEAR(lookApart(Color::black(), Color::white()), 100.0, 0.5) << "the measure itself";
  ASSERT_LT(lookApart(Color::fromBytes(200, 16, 46), Color::fromBytes(205, 20, 50)), 3.0)
      << "the measure itself";
  constexpr double kClearlyApart = 35.0;
  const std::optional<std::string> text = engine::Resources::global().loadText(TeamData().readFrom);
  ASSERT_TRUE(text.has_value());
  const std::vector<Team> teams = TeamData::ReadTeams(*text);
  ASSERT_EQ(teams.size(), 14u);
  for (std::size_t i = 0; i < teams.size(); ++i) {
    // Starting at i + 1 takes each pair once and never a team with itself, which makes 14 * 13 / 2
    // = 91 pairs.
    for (std::size_t j = i + 1; j < teams.size(); ++j) {
      EXPECT_GE(lookApart(teams[i].jersey, teams[j].jersey), kClearlyApart)
          << teams[i].name << " and " << teams[j].name;
    }
  }
}

TEST(TeamDataTest, TheComponentReadsItsFileWhenCreatedAndBecomesTheScenesList) {
  testing_support::TestWorld test;
  // No step is run before the checks, so the file must have been read and the static pointer set
  // by the time addComponent returns.
  auto& data = test.create("Teams").addComponent<TeamData>();
  EXPECT_EQ(TeamData::single.get(), &data);
  ASSERT_EQ(data.teams.size(), 14u);
  // Compares addresses: teamAt points into the component's own vector, so the pointer is only good
  // until that vector is replaced or reallocated.
  EXPECT_EQ(TeamData::teamAt(13), &data.teams[13]);
  EXPECT_EQ(TeamData::teamAt(14), nullptr);
  EXPECT_EQ(TeamData::teamAt(-1), nullptr);
}

}  // namespace
