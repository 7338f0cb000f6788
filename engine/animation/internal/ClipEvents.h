#pragma once

#include <vector>

#include "engine/animation/ClipEvent.h"

namespace engine {

class GameObject;

// How far past a moment clip time may fall short and still count as reaching it: sums of frame times
// land a hair either side of an authored time.
inline constexpr double kClipTimeTolerance = 1e-5;

// Appends to `fired`, in time order, the events of a clip of `length` whose time lies in (after, upTo];
// for a looping clip, counting every pass that interval covers.
void collectClipEvents(const std::vector<ClipEvent>& events, double after, double upTo, double length,
                       bool looping, std::vector<ClipEvent>& fired);

// Raises the fired events in order: each one's callback, or else its named operation on `target`.
void raiseClipEvents(const std::vector<ClipEvent>& fired, GameObject& target);

}  // namespace engine
