/*
 * Plays scripted frames of touches through a FreshTouches and compares the finger ids it hands
 * back with the expected ones. One filter lives through all the frames of a case, so the answer
 * for a frame depends on those before it and their order matters. Small helpers build a touch from
 * an id and a phase, and reduce the returned touches to their ids.
 */
#include <gtest/gtest.h>

#include <vector>

#include "football/players/FreshTouches.h"

namespace {

using engine::Touch;
using engine::TouchPhase;
using football::FreshTouches;

Touch finger(int id, TouchPhase phase) {
  Touch touch;
  touch.fingerId = id;
  touch.phase = phase;
  return touch;
}

std::vector<int> ids(const std::vector<Touch>& touches) {
  std::vector<int> found;
  for (const Touch& touch : touches) found.push_back(touch.fingerId);
  return found;
}

// `touches` and `paused` go into one take() call. `taken` holds the ids expected back, compared
// position by position; when empty, the frame must yield nothing.
struct Frame {
  std::vector<Touch> touches;
  bool paused;
  std::vector<int> taken;
};

struct Case {
  const char* what;
  std::vector<Frame> frames;
};

// A finger is the match's only from the frame it is seen coming down while the game runs, and stays
// so until it lifts; the lifting frame is still shown, so a release on a button counts.
TEST(FreshTouches, TakesOnlyFingersSeenComingDownWhileTheGameRuns) {
  const Case cases[] = {
      {"a finger down since before the first look is passed over until it lifts; the id comes down anew",
       {{{finger(0, TouchPhase::Stationary)}, false, {}},
        {{finger(0, TouchPhase::Moved)}, false, {}},
        {{finger(0, TouchPhase::Ended)}, false, {}},
        {{finger(0, TouchPhase::Began)}, false, {0}},
        {{finger(0, TouchPhase::Ended)}, false, {0}}}},
      {"a finger that comes down while paused stays passed over after the pause",
       {{{finger(1, TouchPhase::Began)}, true, {}},
        {{finger(1, TouchPhase::Stationary)}, false, {}},
        {{finger(1, TouchPhase::Canceled)}, false, {}},
        {{finger(1, TouchPhase::Began)}, false, {1}}}},
      {"a finger held into a pause stays the match's, and a second one beside it is its own",
       {{{finger(0, TouchPhase::Began)}, false, {0}},
        {{finger(0, TouchPhase::Moved), finger(1, TouchPhase::Began)}, true, {0}},
        {{finger(0, TouchPhase::Stationary), finger(1, TouchPhase::Stationary)}, false, {0}},
        {{finger(1, TouchPhase::Stationary)}, false, {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Made once per case, so no finger carries over between cases, while a lift is still tied to
    // the press seen a frame earlier.
    FreshTouches fresh;
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(ids(fresh.take(c.frames[i].touches, c.frames[i].paused)), c.frames[i].taken);
    }
  }
}

}  // namespace
