#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "lib/input/Control.h"
#include "lib/input/ControlLink.h"
#include "lib/input/ControlSet.h"

namespace lib {

// Maps named logical controls, grouped in named sets, onto keys and the input service's axes. The first
// one started registers its sets for the whole run and stays across scene loads; every query goes to
// the registered sets. A set or control name that is not registered answers 0, false or nothing, and
// is logged once.
class CustomInput : public engine::Behaviour {
 public:
  using Control = lib::Control;
  using Set = lib::ControlSet;

  std::vector<Set> controlSets;
  // Axis names offered when editing; not read at run time.
  std::vector<std::string> knownAxes;

  void onStart() override;

  // The registered instance, if any.
  static CustomInput* single();
  // The registered sets by name.
  static const std::map<std::string, Set, std::less<>>& control();

  static float GetAxis(const ControlLink& link) { return GetAxis(link.set, link.control); }
  static float GetAxis(std::string_view set, std::string_view name);
  static float GetAxisRaw(const ControlLink& link) { return GetAxisRaw(link.set, link.control); }
  static float GetAxisRaw(std::string_view set, std::string_view name);
  static float GetAxisEdge(const ControlLink& link) { return GetAxisEdge(link.set, link.control); }
  static float GetAxisEdge(std::string_view set, std::string_view name);
  static bool GetKey(const ControlLink& link) { return GetKey(link.set, link.control); }
  static bool GetKey(std::string_view set, std::string_view name);
  static bool GetKeyDown(const ControlLink& link) { return GetKeyDown(link.set, link.control); }
  static bool GetKeyDown(std::string_view set, std::string_view name);
  static bool GetKeyUp(const ControlLink& link) { return GetKeyUp(link.set, link.control); }
  static bool GetKeyUp(std::string_view set, std::string_view name);
  static bool AllKeys(const ControlLink& link) { return AllKeys(link.set, link.control); }
  static bool AllKeys(std::string_view set, std::string_view name);
  static std::vector<int> WhichKeys(const ControlLink& link) { return WhichKeys(link.set, link.control); }
  static std::vector<int> WhichKeys(std::string_view set, std::string_view name);
  static std::vector<int> WhichKeysDown(const ControlLink& link) {
    return WhichKeysDown(link.set, link.control);
  }
  static std::vector<int> WhichKeysDown(std::string_view set, std::string_view name);
  static std::vector<int> WhichKeysUp(const ControlLink& link) { return WhichKeysUp(link.set, link.control); }
  static std::vector<int> WhichKeysUp(std::string_view set, std::string_view name);

  // The registered control, or null (logged once per name) when there is none.
  static Control* GetControl(std::string_view set, std::string_view name);
  static void EnableControl(std::string_view set, std::string_view name);
  // Suppresses one direction when axisDirection is 1 or -1, else switches the control off.
  static void DisableControl(std::string_view set, std::string_view name, int axisDirection = 0);
  static void SetControlSetActive(std::string_view set, bool active);

  // Touches by index in this frame's list.
  static bool Touching(int index);
  static bool Touched(int index);
  static engine::Vector3 TouchPosition(int index);

  // For editing links: the set names of the first CustomInput in the scene, and one set's control names.
  static std::vector<std::string> GetSets();
  static std::vector<std::string> GetControls(std::string_view set);

  // Forgets the registered instance and sets, for a fresh start between tests.
  static void reset();
};

}  // namespace lib
