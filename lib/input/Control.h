#pragma once

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "lib/input/AxisType.h"
#include "lib/input/InspectorHelper.h"
#include "lib/localisation/Translatable.h"

namespace lib {

// One logical control: keys and raw axes of the input service read as one axis (raw, smoothed, or as
// one edge per push) and as keys. Smoothing runs on real time, so it works while the game is paused.
struct Control : InspectorHelper {
  bool nameLocked = false;
  AxisType type = AxisType::Axis;
  Translatable visName;
  Translatable description;
  std::vector<std::string> axes;
  std::vector<engine::KeyCode> positiveKeys;
  std::vector<engine::KeyCode> negativeKeys;
  // Per second, toward a smaller target.
  float gravity = 2.0f;
  // Per second, toward a larger target.
  float acceleration = 4.0f;
  // Kept for option screens; no query reads it.
  float axisSensitivity = 1.0f;
  float deadZone = 0.0f;
  bool inverted = false;
  // An inactive control answers 0, false or nothing.
  bool active = true;
  // 1 or -1: answers of that sign are suppressed; 1 also silences the key queries.
  int disabledDirection = 0;
  long long axisFireFrame = -1;
  bool axisReset = true;
  double lastAxisTime = 0.0;
  float lastAxisValue = 0.0f;

  float GetAxisRaw();
  float GetAxis();
  float GetAxisEdge();
  bool GetKey() const;
  bool GetKeyDown() const;
  bool GetKeyUp() const;
  bool AllKeys() const;
  std::vector<int> WhichKeys() const;
  std::vector<int> WhichKeysDown() const;
  std::vector<int> WhichKeysUp() const;

  void SetActive(bool on) { active = on; }
  void DisableDirection(int direction) { disabledDirection = direction; }

 private:
  bool keysAnswer() const { return active && disabledDirection != 1; }
  bool suppressed(float value) const { return (value >= 0.0f ? 1 : -1) == disabledDirection; }
};

}  // namespace lib
