/*
 * Maps each sound to its name and resource through one constant table, indexed by the enumerator's
 * number. Only the goal cheer depends on the scene.
 */
#include "penalty/SOUND_NAME.h"

#include <array>

#include "shell/SceneTable.h"

namespace penalty {

namespace {

struct Entry {
  std::string_view name;
  std::string_view resource;
};

// Rows must stand in the enum's order: Ball_Hit_Bar is number 6 and so reads the seventh row. A
// sound added to the enum needs its row at the same place and a larger array size.
constexpr std::array<Entry, 15> kTable = {{
    {"Shoot", "Sound/shoot"},
    {"GoalKeeper_Catch", "Sound/goalkeeper_catch"},
    {"Whistle", "Sound/whistle"},
    {"Crowd_Goal", "Sound/goalAnnounce"},
    {"Crowd_Out", "Sound/crowd_out"},
    {"Button", "Sound/button"},
    {"Ball_Hit_Bar", "Sound/ball_hit_bar"},
    {"Ball_Hit_Net", "Sound/ball_hit_net"},
    {"Ball_Hit_Player_Wall", "Sound/ball_hit_player_wall"},
    {"Ball_Hit_Goal", "Sound/ball_hit_goal_signal"},
    {"Ball_Hit_Goal_Extra", "Sound/ball_hit_goal_extra_signal"},
    {"BG_Crowd", "Sound/BG_crowd"},
    {"BG_Menu", "Sound/BG_Football_Menu"},
    {"BG_Menu1", "Sound/BG_Football_Fast"},
    {"None", ""},
}};

constexpr std::string_view kPracticeGoalCall = "Sound/ball_hit_goal_extra_signal";

// There is no range check, so the value must be a declared enumerator.
const Entry& entry(SOUND_NAME sound) {
  return kTable[static_cast<std::size_t>(sound)];
}

}  // namespace

std::string_view soundNameText(SOUND_NAME sound) {
  return entry(sound).name;
}

std::string_view soundResource(SOUND_NAME sound, std::string_view sceneName) {
  if (sound == SOUND_NAME::Crowd_Goal && sceneName == shell::SceneTable::SimpleSoundLogic.name)
    return kPracticeGoalCall;
  return entry(sound).resource;
}

}  // namespace penalty
