#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace shell {

// The age gate of the first scene, and the competition flag of the football menus.
class Tournament_Manager : public engine::Behaviour {
 public:
  // True while the player is in the football competition, false for single matches. It lives only in
  // memory: false when the application starts, kept across scene loads.
  static inline bool Tournament = false;

  // The age question.
  engine::Ref<engine::GameObject> Confirmation_Panel;
  // The loading object that takes the player on once the question is answered.
  engine::Ref<engine::GameObject> loading;

  // An installation that has answered the age question skips it.
  void onStart() override;
  // The continue button: the question is answered for good.
  void COnnfirm_Age();

  void tournament() { Tournament = true; }
  void simpleGame() { Tournament = false; }
};

}  // namespace shell
