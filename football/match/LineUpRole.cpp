/*
 * Matches the type word exactly, capitals included, so "Striker" gives ATTACKER while "striker"
 * gives no role.
 */
#include "football/match/LineUpRole.h"

namespace football {

std::optional<Player::TypePlayer> lineUpRole(std::string_view type) {
  if (type == "Striker") return Player::TypePlayer::ATTACKER;
  if (type == "Middler") return Player::TypePlayer::MIDDLER;
  if (type == "Defender") return Player::TypePlayer::DEFENDER;
  return std::nullopt;
}

}  // namespace football
