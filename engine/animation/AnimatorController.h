#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorTransition.h"

namespace engine {

// A state machine for animators, as data: parameters, states and transitions on layer 0. Built once
// (parameters and states before the transitions that name them) and shared by every animator using it.
class AnimatorController {
 public:
  // A transition with its names looked up.
  struct Link {
    struct Test {
      int parameter;
      AnimatorCondition::Mode mode;
      float threshold;
    };
    int from;  // -1: from any state
    int to;
    std::vector<Test> tests;
    bool hasExitTime;
    float exitTime;
    float duration;
    float offset;
  };

  explicit AnimatorController(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  // Each adder returns false (logged) for bad data: a duplicate name, a state without a clip, a blend on
  // a missing or non-float parameter or with thresholds out of order, a transition naming a missing
  // state or parameter, or testing a parameter in a way its kind cannot be. A blend state's `clip`
  // becomes its first motion's.
  bool addParameter(AnimatorParameter parameter);
  bool addFloat(std::string name, float initial = 0.0f);
  bool addInt(std::string name, int initial = 0);
  bool addBool(std::string name, bool initial = false);
  // The first state added is the default one.
  bool addState(AnimatorState state);
  bool addTransition(const AnimatorTransition& transition);
  bool setDefaultState(std::string_view name);

  // The index of the state or parameter of this name, or -1.
  int findState(std::string_view name) const;
  int findParameter(std::string_view name) const;

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  // Transitions in evaluation order: those from any state first, each group in the order added.
  const std::vector<Link>& links() const { return links_; }
  int defaultState() const { return defaultState_; }

 private:
  bool reject(const std::string& why) const;

  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<Link> links_;
  int defaultState_ = -1;
};

}  // namespace engine
