/*
 * Feeds a navigation agent with scripted answers and records which events the watching component
 * raises, and in what order. The component compares the agent's state from frame to frame, so the
 * test changes fields between steps and reads the names heard afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/debug/NavMeshAgentEvents.h"
#include "tests/support/TestWorld.h"

namespace {

using lib::PathStatus;

// An agent whose answers the test sets.
class ScriptedAgent : public lib::NavigationAgent {
 public:
  engine::Vector3 goal;
  bool path = false, stale = false;
  PathStatus status = PathStatus::Complete;
  float remaining = 1.0f;
  engine::Vector3 destination() const override { return goal; }
  bool hasPath() const override { return path; }
  bool isPathStale() const override { return stale; }
  PathStatus pathStatus() const override { return status; }
  float remainingDistance() const override { return remaining; }
};

TEST(NavMeshAgentEventsTest, EventsFireOnTheFrameTheirStateChangesInTheirOrder) {
  testing_support::TestWorld test;
  engine::GameObject& walker = test.create("Walker");
  engine::GameObject& body = test.create("Body");
  // The agent sits on a child, so the component has to find it below its own object.
  body.transform().setParent(&walker.transform());
  auto& agent = body.addComponent<ScriptedAgent>();
  auto& events = walker.addComponent<lib::NavMeshAgentEvents>();
  std::vector<std::string> heard;
  auto note = [&](const char* what) {
    return [&heard, what](lib::NavigationAgent&) { heard.push_back(what); };
  };
  events.onNewDestination.subscribe(note("new destination"));
  events.onPathStale.subscribe(note("stale"));
  events.onPathLost.subscribe(note("lost"));
  events.onStatusChanged.subscribe(note("status"));
  events.onDestinationReached.subscribe(note("reached"));
  events.onPathAcquired.subscribe(note("acquired"));
  // The starting state, a complete status and 1 unit remaining, counts as no change and raises
  // nothing.
  test.step();
  EXPECT_TRUE(heard.empty());

  agent.goal = {3, 0, 0};
  agent.path = true;
  // The second frame sees the same goal and path as the first, so neither event comes again.
  test.step(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"new destination", "acquired"})) << "once each";

  heard.clear();
  agent.path = false;
  agent.stale = true;
  agent.status = PathStatus::Invalid;
  agent.remaining = 0.0f;
  // The first frame gives four events; the second adds just "reached", which follows the remaining
  // distance of 0 and not a change, and fires here without a path.
  test.step(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"stale", "lost", "status", "reached", "reached"}))
      << "reached fires on every frame at the destination";
}

}  // namespace
