#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "football/players/RotateSelector.h"
#include "tests/football/match/MatchWorld.h"
#include "tests/support/VectorNear.h"

namespace football {
namespace {

using engine::Quaternion;
using engine::Vector3;

using testing_support::expectNear;

// The marker turns to where the stick steers as the camera sees it, laid flat by its model's turn, and
// stays as it was while the stick is centred.
TEST(RotateSelector, PointsWhereTheStickSteersRelativeToTheCamera) {
  football_test::MatchWorld w;
  // The ball's own reading of the controls would overwrite the stick values set here.
  w.ball->setEnabled(false);
  w.director->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
  engine::GameObject& arrow = w.test.create("Arrow");
  arrow.transform().setPosition({2.0f, 0.1f, 3.0f});
  arrow.addComponent<RotateSelector>();
  w.test.step();

  w.ball->fHorizontal = 1.0f;
  w.ball->fVertical = 0.0f;
  w.test.step();
  // Steering right with the camera facing +x is steering towards -z.
  const Quaternion expected =
      Quaternion::lookRotation({0.0f, 0.0f, -1.0f}) * Quaternion::euler(90.0f, 180.0f, 0.0f);
  expectNear(arrow.transform().rotation() * Vector3::forward(), expected * Vector3::forward());
  expectNear(arrow.transform().rotation() * Vector3::up(), expected * Vector3::up());

  w.ball->fHorizontal = 0.0f;
  const Quaternion held = arrow.transform().rotation();
  w.test.step();
  expectNear(arrow.transform().rotation() * Vector3::forward(), held * Vector3::forward());
}

// The marker's picture shows in open play under the player the stick drives: before the first pick, and
// while nobody can be picked, it stands where it was left, under nobody, and at a restart and after the
// final whistle the ball no longer moves the marker, which would stand where play stopped.
TEST(RotateSelector, ShowsItsPictureInOpenPlayUnderThePlayerTheStickDrives) {
  using MatchState = CoreGame::InGameState;
  struct Case {
    MatchState state;
    bool ended;
    bool named;     // the ball has named a player to the marker
    bool selected;  // and the stick still drives him
    bool shown;
  };
  const Case cases[] = {
      {MatchState::PLAYING, false, false, false, false}, {MatchState::PLAYING, false, true, true, true},
      {MatchState::PLAYING, false, true, false, false},  {MatchState::SAQUE_BANDA, false, true, true, false},
      {MatchState::CORNER, false, true, true, false},    {MatchState::GOAL, false, true, true, false},
      {MatchState::PLAYING, true, true, true, false},
  };
  football_test::MatchWorld w;
  // The states are set here and must stay as set.
  w.director->setEnabled(false);
  w.ball->setEnabled(false);
  Player& picked = w.local("Picked", Vector3(0.0f, 0.0f, -5.0f));
  engine::GameObject& marker = w.test.create("Marker");
  engine::GameObject& picture = w.test.create("Picture");
  picture.transform().setParent(&marker.transform(), false);
  RotateSelector& selector = marker.addComponent<RotateSelector>();
  selector.drawing = &picture;
  w.test.step();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.state) << (c.ended ? " ended" : "")
                                    << (c.named ? " named" : "") << (c.selected ? " selected" : ""));
    w.director->state = c.state;
    w.director->end = c.ended;
    selector.player = c.named ? &picked : nullptr;
    w.ball->inputPlayer = c.selected ? &picked.gameObject() : nullptr;
    w.test.step();
    EXPECT_EQ(picture.activeSelf(), c.shown);
  }
}

}  // namespace
}  // namespace football
