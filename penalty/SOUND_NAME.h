#pragma once

#include <string_view>

namespace penalty {

// The shoot-out's named sounds, in the order their stored numbers have always had.
enum class SOUND_NAME {
  Shoot,
  GoalKeeper_Catch,
  Whistle,
  Crowd_Goal,
  Crowd_Out,
  Button,
  Ball_Hit_Bar,
  Ball_Hit_Net,
  Ball_Hit_Player_Wall,
  Ball_Hit_Goal,
  Ball_Hit_Goal_Extra,
  BG_Crowd,
  BG_Menu,
  BG_Menu1,
  None,
};

// The enumerator's own name ("Ball_Hit_Bar"), which names the sound's player object.
std::string_view soundNameText(SOUND_NAME sound);
// The resource the sound is loaded from ("Sound/ball_hit_bar"), in the scene named `sceneName`; empty for
// None. The practice scene cheers its goals with the bright goal call.
std::string_view soundResource(SOUND_NAME sound, std::string_view sceneName);

}  // namespace penalty
