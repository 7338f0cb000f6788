/*
 * Checks how the director turns two team names into names, speeds, roles and colours on five field
 * players a side. The fixture gives the players recognisable scene values, so a different name
 * shows that a file's entry reached that player. Tests that need their own XML call useFiles
 * first, which writes it and redirects the global assets root, and then choose, which stores the
 * names and loads both teams at once. The local file is read before the visitors' one, so a fault
 * in it leaves both later entries and the visitors untouched.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/football/match/MatchWorld.h"

namespace football_test {
namespace {

constexpr int kSide = 5;
constexpr const char* kSceneName = "Scene";
// Lies outside the speeds the tests expect from files (1.0 and up in generated ones, 0.8 to 1.3 in
// shipped ones), so an untouched player can't pass for a configured one.
constexpr float kSceneSpeed = 0.5f;

// Five field players a side, each with the scene's own name, speed and role until a team file changes
// them.
class LineUpTest : public ::testing::Test {
 protected:
  LineUpTest() {
    for (int i = 0; i < kSide; ++i) {
      // The order of creation is the order in playersLocal and playersVisit, which the checks by
      // index rely on. Both sides stand at x = -8, -4, 0, 4 and 8.
      for (Player* p : {&world_.local("L" + std::to_string(i), {-8.0f + 4.0f * i, 0.0f, -10.0f}),
                        &world_.visitor("V" + std::to_string(i), {-8.0f + 4.0f * i, 0.0f, 10.0f})}) {
        p->Name = kSceneName;
        p->Speed = kSceneSpeed;
        // A role word the loader ignores leaves this value standing, which the test of the exact
        // role words uses.
        p->type = Player::TypePlayer::DEFENDER;
      }
    }
  }
  // The root is shared by the whole process, so it is set back while folder_ still exists;
  // otherwise later tests would look for their files in this one's folder.
  ~LineUpTest() override { engine::Resources::global().setAssetsRoot({}); }

  // Team files from now on come from the test's own folder.
  void useFiles(const std::vector<std::pair<std::string, std::string>>& files) {
    for (const auto& [team, xml] : files) folder_.write("Teams/" + team + ".xml", xml);
    engine::Resources::global().setAssetsRoot(folder_.path());
  }
  void choose(const std::string& local, const std::string& visit) {
    engine::PreferenceStore::global().setString("Local", local);
    engine::PreferenceStore::global().setString("Visit", visit);
    // Called directly, so the files are applied before choose returns and the caller needs no
    // frame.
    world_.director->LoadTeams(local, visit);
  }

  std::vector<std::string> names(const std::vector<engine::Ref<Player>>& team) const {
    std::vector<std::string> found;
    for (const auto& p : team) found.push_back(p->Name);
    return found;
  }
  // How many players of the team the files changed.
  int changed(const std::vector<engine::Ref<Player>>& team) const {
    int count = 0;
    // Goes by the name alone: an entry that named its player "Scene" would count as unchanged.
    for (const auto& p : team) count += p->Name != kSceneName ? 1 : 0;
    return count;
  }

  MatchWorld world_;
  engine::tests::TempFolder folder_;
};

// Entry 0 is the keeper's line, so a full side of five takes players = 6. Entry i is named Pi and
// has speed 1.i, for example P3 with 1.3, which lets a test tell which entry landed where.
// extraPlayer follows the generated entries and so becomes entry number `players`.
std::string teamFile(const std::string& colors, int players, const std::string& extraPlayer = "") {
  std::string xml = "<?xml version=\"1.0\"?><team><colors>" + colors + "</colors><players>";
  for (int i = 0; i < players; ++i) {
    xml += "<player name=\"P" + std::to_string(i) + "\" skin=\"light\" speed=\"1." + std::to_string(i) +
           "\" type=\"Middler\"/>";
  }
  return xml + extraPlayer + "</players></team>";
}

const std::string kRed = "<color red=\"255\" green=\"0\" blue=\"0\"/>";

TEST_F(LineUpTest, WithoutStoredTeamsTheLocalTeamIsEeuuAndTheVisitorsGermany) {
  // MatchWorld has emptied the preference store, so the director's first frame finds no stored
  // names and picks the defaults itself.
  world_.test.step();
  EXPECT_EQ(names(world_.director->playersLocal),
            (std::vector<std::string>{"Carter", "Reyes", "Jackson", "Sullivan", "McKenna"}));
  // The last name is written as two literals because a hex escape takes in every hex digit after
  // it: the "de" of "der" would otherwise be read as part of \xB6.
  EXPECT_EQ(names(world_.director->playersVisit),
            (std::vector<std::string>{"Neumann", "Brandt", "Krause", "Yilmaz",
                                      "Schr\xC3\xB6"
                                      "der"}));
  EXPECT_FLOAT_EQ(world_.director->playersVisit[4]->Speed, 1.11f);
  EXPECT_EQ(world_.director->playersVisit[4]->type, Player::TypePlayer::ATTACKER);
  EXPECT_EQ(world_.director->colorsTeamVisit[1], engine::Color(20 / 255.0f, 20 / 255.0f, 20 / 255.0f, 1.0f));
}

TEST_F(LineUpTest, EveryShippedTeamConfiguresAFullSide) {
  for (const char* team : {"France", "England", "Brazil", "Argentina", "Italy", "EEUU", "Germany"}) {
    engine::log::Capture log;
    choose(team, team);
    // The message is built just when the check fails, that is when there is at least one line, so
    // front() isn't called on an empty log.
    EXPECT_TRUE(log.lines().empty()) << team << ": " << log.lines().front().text;
    EXPECT_EQ(changed(world_.director->playersLocal), kSide) << team;
    EXPECT_EQ(changed(world_.director->playersVisit), kSide) << team;
    // Indexed by the role's numeric value, so it takes for granted that the three roles are
    // numbered 0 to 2.
    bool roles[3] = {};
    for (const auto& p : world_.director->playersVisit) {
      roles[static_cast<int>(p->type)] = true;
      EXPECT_GT(p->Speed, 0.8f) << team;
      EXPECT_LT(p->Speed, 1.3f) << team;
    }
    EXPECT_TRUE(roles[0] && roles[1] && roles[2]) << team << " has defenders, midfielders and a striker";
    for (const engine::Color& c : world_.director->colorsTeamLocal) EXPECT_EQ(c.a, 1.0f) << team;
    // Without this reset the names of one team would still count as changed for the next, even if
    // its file configured nobody.
    for (const auto& p : world_.director->playersLocal) p->Name = kSceneName;
    for (const auto& p : world_.director->playersVisit) p->Name = kSceneName;
  }
}

TEST_F(LineUpTest, AFileWithOnlyTheKeepersLineChangesNobody) {
  useFiles({{"Solo", teamFile(kRed, 1)}});
  choose("Solo", "Solo");
  EXPECT_EQ(changed(world_.director->playersLocal), 0);
  EXPECT_EQ(changed(world_.director->playersVisit), 0);
  EXPECT_FLOAT_EQ(world_.director->playersLocal[0]->Speed, kSceneSpeed);
  EXPECT_EQ(world_.director->colorsTeamLocal[0], engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(world_.director->colorsTeamVisit[0], engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(world_.director->colorsTeamLocal[1], engine::Color::clear())
      << "colours the file does not give stay zero";
}

TEST_F(LineUpTest, EntryIConfiguresFieldPlayerIMinusOne) {
  useFiles({{"Home", teamFile(kRed, 3)}});
  choose("Home", "Home");
  // Of the three entries, P0 is the keeper's; P1 goes to player 0 with 1.1 and P2 to player 1 with
  // 1.2, and the remaining three keep the scene's name.
  EXPECT_EQ(names(world_.director->playersVisit),
            (std::vector<std::string>{"P1", "P2", kSceneName, kSceneName, kSceneName}));
  EXPECT_FLOAT_EQ(world_.director->playersVisit[0]->Speed, 1.1f);
  EXPECT_FLOAT_EQ(world_.director->playersVisit[1]->Speed, 1.2f);
  EXPECT_EQ(world_.director->playersVisit[0]->type, Player::TypePlayer::MIDDLER);
}

TEST_F(LineUpTest, OnlyTheExactRoleWordsChangeARole) {
  // Takes up entry 0, so that the five role words below fall on field players 0 to 4 in their
  // order.
  const std::string keeper = "<p name=\"K\" skin=\"s\" speed=\"1\" type=\"Keeper\"/>";
  std::string players = keeper;
  for (const char* type : {"striker", "STRIKER", "Striker", "Defender", "Middler"}) {
    players += std::string("<p name=\"X\" skin=\"s\" speed=\"1\" type=\"") + type + "\"/>";
  }
  useFiles({{"Roles", "<?xml version=\"1.0\"?><t><colors/><players>" + players + "</players></t>"}});
  choose("Roles", "Roles");
  using Type = Player::TypePlayer;
  // "striker" and "STRIKER" leave the fixture's DEFENDER in place, while "Striker" gives ATTACKER:
  // the match is case-sensitive.
  const std::vector<Type> expected = {Type::DEFENDER, Type::DEFENDER, Type::ATTACKER, Type::DEFENDER,
                                      Type::MIDDLER};
  for (int i = 0; i < kSide; ++i) {
    EXPECT_EQ(world_.director->playersVisit[i]->type, expected[i]) << i;
    EXPECT_EQ(world_.director->playersVisit[i]->Name, "X") << "the name applies whatever the role word";
  }
}

// A damaged file: how many players of each side it still configures.
struct DamageCase {
  const char* name;
  std::string localFile;
  std::string visitFile;
  int localChanged;
  int visitChanged;
};

class LineUpDamageTest : public LineUpTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(LineUpDamageTest, LoadingStopsAtTheFaultAndNeverCrashes) {
  const DamageCase& c = GetParam();
  useFiles({{"Home", c.localFile}, {"Away", c.visitFile}});
  engine::log::Capture log;
  choose("Home", "Away");
  EXPECT_EQ(changed(world_.director->playersLocal), c.localChanged);
  EXPECT_EQ(changed(world_.director->playersVisit), c.visitChanged);
  // An ASSERT, because the next line reads the first entry of the log.
  ASSERT_FALSE(log.lines().empty());
  EXPECT_EQ(log.lines().front().level, engine::log::Level::Error);
}

const std::string kBadEntry = "<player name=\"Bad\" skin=\"light\" type=\"Middler\"/>";

// Six entries make a complete file. A bad entry 3 comes after P1 and P2, hence 2 local changes; a
// seventh entry has no sixth field player to go to, so five are set before the fault. In the last
// case the local side is complete and the visitors stop at bad entry 2, with just P1 applied.
INSTANTIATE_TEST_SUITE_P(
    Damage, LineUpDamageTest,
    ::testing::Values(DamageCase{"LocalWithoutColors", "<?xml version=\"1.0\"?><team><players/></team>",
                                 teamFile(kRed, 6), 0, 0},
                      DamageCase{"LocalSpeedMissingAtEntryThree", teamFile(kRed, 3, kBadEntry),
                                 teamFile(kRed, 6), 2, 0},
                      DamageCase{"LocalOneEntryTooMany", teamFile(kRed, 7), teamFile(kRed, 6), 5, 0},
                      DamageCase{"LocalNotXml", "<team>", teamFile(kRed, 6), 0, 0},
                      DamageCase{"VisitorsDamaged", teamFile(kRed, 6), teamFile(kRed, 2, kBadEntry), 5, 1}),
    [](const ::testing::TestParamInfo<DamageCase>& c) { return std::string(c.param.name); });

TEST_F(LineUpTest, AMissingTeamFileLeavesBothSidesAsTheSceneHasThem) {
  useFiles({{"Away", teamFile(kRed, 6)}});
  engine::log::Capture log;
  // The visitors' file is there and complete, yet they stay unchanged too, because the local team
  // is looked up first.
  choose("Atlantis", "Away");
  EXPECT_EQ(changed(world_.director->playersLocal), 0);
  EXPECT_EQ(changed(world_.director->playersVisit), 0);
  EXPECT_TRUE(log.contains(engine::log::Level::Error,
                           "Football: no team file Teams/Atlantis; the players keep their scene values"));
}

TEST_F(LineUpTest, AStoredNameThatIsNotAPlainNamePlaysTheDefaultTeam) {
  // The names break the rule in different ways: path separators, dots, an extension, a sign such
  // as @. A rejected name is a warning and the default team is loaded, unlike a plain name without
  // a file, which is an error and loads nothing.
  for (const char* unsafe : {"../settings", "..", "Teams/France", "..\\Teams\\France", "", "France.xml",
                             "Fr@nce", "/etc/passwd"}) {
    engine::log::Capture log;
    choose(unsafe, unsafe);
    EXPECT_EQ(world_.director->playersLocal[0]->Name, "Carter") << unsafe;
    EXPECT_EQ(world_.director->playersVisit[0]->Name, "Neumann") << unsafe;
    EXPECT_TRUE(log.contains(engine::log::Level::Warning,
                             "Football: the stored \"Local\" is not a team name; playing EEUU"))
        << unsafe;
    for (const auto& p : world_.director->playersLocal) p->Name = kSceneName;
  }
}

}  // namespace
}  // namespace football_test
