/*
 * Selects the events that a step of clip time passed, then raises them in a separate call, so the
 * caller can finish its own work in between.
 */
#include "engine/animation/internal/ClipEvents.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Operations.h"

namespace engine {

void collectClipEvents(const std::vector<ClipEvent>& events, double after, double upTo, double length,
                       bool looping, std::vector<ClipEvent>& fired) {
  if (events.empty() || upTo <= after) return;
  if (!looping) {
    for (const ClipEvent& e : events) {
      if (e.time > after && e.time <= upTo) fired.push_back(e);
    }
    return;
  }
  // The clamp keeps a fresh mark of -1 from adding a pass before the first. With length 2, after
  // 1.5 and upTo 4.5, passes 0 to 2 are tried and an event at 0.5 fires twice, at 2.5 and 4.5.
  const auto firstPass = static_cast<long long>(std::floor(std::max(after, 0.0) / length));
  const auto lastPass = static_cast<long long>(std::floor(upTo / length));
  for (long long pass = firstPass; pass <= lastPass; ++pass) {
    const double start = static_cast<double>(pass) * length;
    for (const ClipEvent& e : events) {
      const double t = start + e.time;
      if (t > after && t <= upTo) fired.push_back(e);
    }
  }
}

void raiseClipEvents(const std::vector<ClipEvent>& fired, GameObject& target) {
  for (const ClipEvent& e : fired) {
    if (e.callback) {
      e.callback();
    } else if (!e.operation.empty()) {
      callOperation(target, e.operation, e.argument);
    }
  }
}

}  // namespace engine
