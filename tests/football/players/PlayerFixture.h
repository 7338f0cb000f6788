#pragma once

#include <gtest/gtest.h>

#include <string>

#include "art/figures/ClipLibrary.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "football/match/CoreGame.h"
#include "football/match/Tags.h"
#include "football/players/Ball.h"
#include "football/players/Pass.h"
#include "football/players/Player.h"
#include "tests/support/TestWorld.h"

namespace football_test {

using engine::Vector3;
using football::Player;
using State = football::Player::Player_State;

// A small pitch: the director on a camera behind the local half looking up the pitch (+z), a ball,
// the visiting keeper's place at the far end, and field players made on demand. Physics runs; the
// players play the figures' own clips, so the clip events fall where the match's do.
class PlayerFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30.0f;
  static constexpr float kBallRadius = 0.11f;
  static constexpr float kKeeperZ = 30.0f;

  PlayerFixture() {
    football::Pass::firstpass = false;
    engine::Random::global().seed(7);
    engine::GameObject& camera = test.create("InGame");
    camera.transform().setPosition(Vector3(0.0f, 12.0f, -14.0f));
    camera.transform().setEulerAngles(Vector3(35.0f, 0.0f, 0.0f));
    director = &camera.addComponent<football::CoreGame>();

    engine::GameObject& keeper = test.create("Keeper opponent");
    keeper.setTag(std::string(football::kTagGoalKeeperOpponent));
    keeper.transform().setPosition(Vector3(0.0f, 0.0f, kKeeperZ));
    director->GoalKeeper_Opponent = &keeper;

    engine::GameObject& ground = test.create("Ground");
    ground.transform().setPosition(Vector3(0.0f, -0.5f, 0.0f));
    ground.addComponent<engine::BoxCollider>(Vector3(200.0f, 1.0f, 200.0f));

    engine::GameObject& ballObject = test.create("Ball");
    ballObject.setTag(std::string(football::kTagBall));
    ballObject.transform().setPosition(Vector3(0.0f, kBallRadius, 0.0f));
    ballObject.addComponent<engine::SphereCollider>(kBallRadius);
    body = &ballObject.addComponent<engine::Rigidbody>();
    body->setMass(0.45f);
    ballObject.addComponent<engine::AudioSource>();
    ball = &ballObject.addComponent<football::Ball>();
    ball->coreGame = director;
    director->Ball = ball;
  }

  // A field player standing at `position` facing `yaw` degrees (0 looks up the pitch, +z).
  Player& makePlayer(const std::string& name, std::string_view tag, Vector3 position, float yaw = 0.0f) {
    engine::GameObject& object = test.create(name);
    object.setTag(std::string(tag));
    object.transform().setPosition(position);
    object.transform().setEulerAngles(Vector3(0.0f, yaw, 0.0f));
    auto& capsule = object.addComponent<engine::CapsuleCollider>(0.35f, 1.8f);
    capsule.setCenter(Vector3(0.0f, 0.9f, 0.0f));
    auto& rb = object.addComponent<engine::Rigidbody>();
    rb.setKinematic(true);
    art::ClipLibrary::addTo(object.addComponent<engine::ClipPlayer>(), art::ClipLibrary::Cast::FieldPlayer);
    object.addComponent<engine::AudioSource>();
    Player& player = object.addComponent<Player>();
    player.coreGame = director;
    player.Ball = ball;
    (tag == football::kTagPlayerTeam1 ? director->players : director->oponents).emplace_back(&object);
    return player;
  }

  Player& local(const std::string& name, Vector3 position, float yaw = 0.0f) {
    return makePlayer(name, football::kTagPlayerTeam1, position, yaw);
  }
  Player& visitor(const std::string& name, Vector3 position, float yaw = 0.0f) {
    return makePlayer(name, football::kTagOponentTeam, position, yaw);
  }

  // Runs frames for `seconds` of game time at time scale 1.
  void run(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    test.step(frames);
  }
  // Starts everything (one frame) and lets the match run at full speed, as after the first press. The
  // players' first second of being unselectable is over at once, so the selection acts from here on.
  void start() {
    test.step();
    football::Pass::firstpass = true;
    test.time().setTimeScale(1.0f);
    for (auto* list : {&director->players, &director->oponents}) {
      for (const auto& ref : *list) {
        if (Player* p = ref ? ref->getComponent<Player>() : nullptr) {
          p->timeToBeSelectable = -1.0f;
          p->temporallyUnselectable = false;
        }
      }
    }
  }

  // Steps until the ball has just made a selection: its timer is back at zero.
  void stepToSelection() {
    for (int i = 0; i < 40; ++i) {
      test.step();
      if (ball->timeToSelectAgain == 0.0f) return;
    }
    FAIL() << "the ball never selected";
  }

  bool playing(const Player& p, const char* clip) const {
    const engine::ClipPlayer* clips = p.animation();
    return clips && clips->isPlaying(clip);
  }
  Vector3 ballPosition() const { return ball->transform().position(); }

  testing_support::TestWorld test{kFrame};
  football::CoreGame* director = nullptr;
  football::Ball* ball = nullptr;
  engine::Rigidbody* body = nullptr;
};

}  // namespace football_test
