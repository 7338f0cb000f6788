/*
 * Three handlers that each start one named state on the Animator of their own object, through a
 * shared helper that does nothing when the object has no Animator.
 */
#include "shell/Animation_player.h"

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace shell {

namespace {

void playState(engine::GameObject& object, std::string_view state) {
  if (auto* animator = object.getComponent<engine::Animator>()) animator->play(state);
}

}  // namespace

void Animation_player::playFirst() {
  playState(gameObject(), "3D_45in");
}

void Animation_player::play2nd() {
  playState(gameObject(), "3D_45out");
}

void Animation_player::play3rd() {
  playState(gameObject(), "3D_90in");
}

}  // namespace shell
