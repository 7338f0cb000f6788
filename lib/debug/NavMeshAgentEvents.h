#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "lib/debug/NavigationAgent.h"

namespace lib {

// Turns the frame-by-frame state of the navigation agent on its object or below into events. A test
// runs only while its event has subscribers.
class NavMeshAgentEvents : public engine::Behaviour {
 public:
  using Callback = engine::Event<NavigationAgent&>;

  Callback onDestinationReached, onStatusChanged, onPathAcquired, onPathLost, onPathStale, onNewDestination;

  void onCreate() override;
  void onFrame() override;

 private:
  engine::Ref<NavigationAgent> agent;
  engine::Vector3 lastDestination;
  bool hadPath = false;
  bool wasStale = false;
  PathStatus lastStatus = PathStatus::Complete;
};

}  // namespace lib
