/*
 * Turns key states and raw axis readings into one control's answers. The smoothed and the edge
 * reading both go through GetAxisRaw, which also re-arms the edge whenever it reads zero. Both
 * keep their state in the control, so their answers depend on earlier calls; the key queries
 * change nothing.
 */
#include "lib/input/Control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace lib {

namespace {

template <class Test>
bool anyKey(const std::vector<engine::KeyCode>& keys, Test test) {
  return std::any_of(keys.begin(), keys.end(), test);
}

template <class Test>
std::vector<int> keyPositions(const std::vector<engine::KeyCode>& keys, Test test) {
  std::vector<int> positions;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (test(keys[i])) positions.push_back(int(i));
  }
  return positions;
}

const engine::Input& input() {
  return engine::Input::current();
}

bool held(engine::KeyCode key) {
  return input().getKey(key);
}
bool wentDown(engine::KeyCode key) {
  return input().getKeyDown(key);
}
bool wentUp(engine::KeyCode key) {
  return input().getKeyUp(key);
}

float sign(float value) {
  return value >= 0.0f ? 1.0f : -1.0f;
}

}  // namespace

// Later sources win: a held negative key beats a positive one, and the last axis with a nonzero
// reading beats both.
float Control::GetAxisRaw() {
  if (!active) return 0.0f;
  float value = anyKey(positiveKeys, held) ? 1.0f : 0.0f;
  if (anyKey(negativeKeys, held)) value = -1.0f;
  if (type == AxisType::Axis) {
    for (const std::string& axis : axes) {
      if (const float reading = input().getAxisRaw(axis); reading != 0.0f) value = reading;
    }
  }
  if (inverted) value = -value;
  // Tested before suppression, so a push in a disabled direction does not pass for a release.
  if (value == 0.0f) axisReset = true;
  return suppressed(value) ? 0.0f : value;
}

float Control::GetAxis() {
  if (!active) return 0.0f;
  const float target = GetAxisRaw();
  const double now = engine::World::current().time().realTimeSinceStartup();
  if (lastAxisTime == 0.0) lastAxisTime = now;
  // From 0 toward 1 at acceleration 4, 0.1 s moves the value to 0.4; after release, gravity 2
  // takes it to 0.2 in another 0.1 s.
  const float rate = std::abs(target) > std::abs(lastAxisValue) ? acceleration : gravity;
  const float step = float(now - lastAxisTime) * rate;
  const float value = lastAxisValue + std::clamp(target - lastAxisValue, -step, step);
  lastAxisTime = now;
  // Stored before the dead zone applies, so small steps add up until they leave it.
  lastAxisValue = value;
  if (std::abs(value) <= deadZone || suppressed(value)) return 0.0f;
  return value;
}

float Control::GetAxisEdge() {
  if (!active) return 0.0f;
  const float raw = GetAxisRaw();
  const long long frame = engine::World::current().time().frameCount();
  // Further calls in the frame that fired may answer again; in other frames a push needs a zero
  // reading before it.
  if (frame != axisFireFrame) {
    if (raw == 0.0f || !axisReset) return 0.0f;
    axisFireFrame = frame;
    axisReset = false;
  } else if (raw == 0.0f) {
    return 0.0f;
  }
  return suppressed(raw) ? 0.0f : sign(raw);
}

bool Control::GetKey() const {
  return keysAnswer() && anyKey(positiveKeys, held);
}

bool Control::GetKeyDown() const {
  return keysAnswer() && anyKey(positiveKeys, wentDown);
}

bool Control::GetKeyUp() const {
  return keysAnswer() && anyKey(positiveKeys, wentUp);
}

// With no positive keys, all_of is true.
bool Control::AllKeys() const {
  return keysAnswer() && std::all_of(positiveKeys.begin(), positiveKeys.end(), held);
}

std::vector<int> Control::WhichKeys() const {
  return keysAnswer() ? keyPositions(positiveKeys, held) : std::vector<int>{};
}

std::vector<int> Control::WhichKeysDown() const {
  return keysAnswer() ? keyPositions(positiveKeys, wentDown) : std::vector<int>{};
}

std::vector<int> Control::WhichKeysUp() const {
  return keysAnswer() ? keyPositions(positiveKeys, wentUp) : std::vector<int>{};
}

}  // namespace lib
