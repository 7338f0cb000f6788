/*
 * Polls a navigation agent each frame and raises events by comparing its state with the values
 * remembered from earlier frames. Without an agent nothing is raised.
 */
#include "lib/debug/NavMeshAgentEvents.h"

#include "engine/core/GameObject.h"

namespace lib {

void NavMeshAgentEvents::onCreate() {
  agent = gameObject().getComponentInChildren<NavigationAgent>(true);
}

void NavMeshAgentEvents::onFrame() {
  NavigationAgent* watched = agent.get();
  if (!watched) return;
  if (onNewDestination.subscriberCount() > 0) {
    if (watched->destination() != lastDestination) onNewDestination.raise(*watched);
    // Stored after the handlers run, so a destination set by one of them raises no second event.
    lastDestination = watched->destination();
  }
  if (onPathStale.subscriberCount() > 0) {
    if (watched->isPathStale() && !wasStale) onPathStale.raise(*watched);
    wasStale = watched->isPathStale();
  }
  // Read once, so the lost and acquired tests agree even if a handler in between changes the path.
  const bool hasPath = watched->hasPath();
  if (onPathLost.subscriberCount() > 0 && hadPath && !hasPath) onPathLost.raise(*watched);
  if (onStatusChanged.subscriberCount() > 0) {
    if (watched->pathStatus() != lastStatus) onStatusChanged.raise(*watched);
    lastStatus = watched->pathStatus();
  }
  // Has no memory: it raises on every frame the remaining distance is zero.
  if (onDestinationReached.subscriberCount() > 0 && watched->remainingDistance() == 0.0f)
    onDestinationReached.raise(*watched);
  if (onPathAcquired.subscriberCount() > 0 && hasPath && !hadPath) onPathAcquired.raise(*watched);
  // Both path tests compare with the previous frame, so the memory moves on once, after both.
  if (onPathLost.subscriberCount() > 0 || onPathAcquired.subscriberCount() > 0) hadPath = hasPath;
}

}  // namespace lib
