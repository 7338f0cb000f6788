/*
 * Checks and stores the tables an animator runs on, turning names into indices as entries arrive.
 * A state's blend parameter is looked up in the parameters, and a transition's ends and tests in
 * both tables, so whatever an entry names has to be added before it. Entries are appended to the
 * parameter and state tables and not removed here, which keeps the indices held by links valid. An
 * entry that fails a check is logged and leaves the tables as they were.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool modeFits(AnimatorParameter::Kind kind, AnimatorCondition::Mode mode) {
  using Mode = AnimatorCondition::Mode;
  switch (kind) {
    case AnimatorParameter::Kind::Float:
      return mode == Mode::Greater || mode == Mode::Less;
    case AnimatorParameter::Kind::Int:
      // Integers take the four comparing modes, so excluding the two boolean ones is enough.
      return mode != Mode::IsTrue && mode != Mode::IsFalse;
    case AnimatorParameter::Kind::Bool:
      return mode == Mode::IsTrue || mode == Mode::IsFalse;
  }
  return false;
}

}  // namespace

// Returns false in every case, so a caller can log and fail in one return statement.
bool AnimatorController::reject(const std::string& why) const {
  log::error("Animator controller '" + name_ + "': " + why);
  return false;
}

bool AnimatorController::addParameter(AnimatorParameter parameter) {
  // Names are unique across kinds: a float and a bool cannot share one, since lookup goes by name
  // alone.
  if (findParameter(parameter.name) >= 0)
    return reject("parameter '" + parameter.name + "' is declared twice");
  parameters_.push_back(std::move(parameter));
  return true;
}

bool AnimatorController::addFloat(std::string name, float initial) {
  return addParameter({std::move(name), AnimatorParameter::Kind::Float, initial, 0, false});
}

bool AnimatorController::addInt(std::string name, int initial) {
  return addParameter({std::move(name), AnimatorParameter::Kind::Int, 0.0f, initial, false});
}

bool AnimatorController::addBool(std::string name, bool initial) {
  return addParameter({std::move(name), AnimatorParameter::Kind::Bool, 0.0f, 0, initial});
}

bool AnimatorController::addState(AnimatorState state) {
  if (findState(state.name) >= 0) return reject("state '" + state.name + "' is declared twice");
  if (state.blend.empty() && !state.clip) return reject("state '" + state.name + "' has no clip");
  if (!state.blend.empty()) {
    const int p = findParameter(state.blendParameter);
    if (p < 0 || parameters_[static_cast<std::size_t>(p)].kind != AnimatorParameter::Kind::Float) {
      return reject("state '" + state.name + "' blends on '" + state.blendParameter +
                    "', which is no float parameter");
    }
    for (std::size_t i = 0; i < state.blend.size(); ++i) {
      if (!state.blend[i].clip) return reject("state '" + state.name + "' has a blend motion without a clip");
      // Equal thresholds are refused too, so two neighbours always have a gap to divide by: 0, 1,
      // 1 fails at the third motion.
      if (i > 0 && state.blend[i].threshold <= state.blend[i - 1].threshold) {
        return reject("state '" + state.name + "' has blend thresholds out of order");
      }
    }
    // Gives a blend state a non-null clip as well, so every stored state has one.
    state.clip = state.blend.front().clip;
  }
  // Written as a negated test so that NaN is refused along with negatives; a speed of 0 passes.
  if (!(state.speed >= 0.0f)) return reject("state '" + state.name + "' has a negative speed");
  states_.push_back(std::move(state));
  if (defaultState_ < 0) defaultState_ = 0;
  return true;
}

bool AnimatorController::addTransition(const AnimatorTransition& transition) {
  const std::string label =
      "transition '" + (transition.from.empty() ? "(any)" : transition.from) + "' -> '" + transition.to + "'";
  const int from = transition.from.empty() ? -1 : findState(transition.from);
  const int to = findState(transition.to);
  // An index of -1 means both "any state" and "not found", so the name has to tell them apart for
  // the source.
  if ((from < 0 && !transition.from.empty()) || to < 0) return reject(label + " names a missing state");
  if (transition.conditions.empty() && !transition.exitTime) {
    return reject(label + " has neither a condition nor an exit time");
  }
  // A negative duration becomes 0. An exit time of 0 still counts as set, because the flag is kept
  // apart from the value.
  Link link{from,
            to,
            {},
            transition.exitTime.has_value(),
            transition.exitTime.value_or(0.0f),
            std::max(0.0f, transition.duration),
            transition.offset};
  for (const AnimatorCondition& c : transition.conditions) {
    const int p = findParameter(c.parameter);
    if (p < 0) return reject(label + " tests the missing parameter '" + c.parameter + "'");
    if (!modeFits(parameters_[static_cast<std::size_t>(p)].kind, c.mode)) {
      return reject(label + " tests '" + c.parameter + "' in a way its kind does not allow");
    }
    link.tests.push_back({p, c.mode, c.threshold});
  }
  // Any-state links go before the others, each group keeping the order it was added in.
  const auto at = from < 0
                      ? std::find_if(links_.begin(), links_.end(), [](const Link& l) { return l.from >= 0; })
                      : links_.end();
  // Reached only once every test has resolved, so no partial link is stored. With links any->A,
  // B->C, a new any->D goes in at position 1, giving any->A, any->D, B->C.
  links_.insert(at, std::move(link));
  return true;
}

bool AnimatorController::setDefaultState(std::string_view name) {
  const int s = findState(name);
  // An unknown name leaves the earlier default in place.
  if (s < 0) return reject("the default state '" + std::string(name) + "' does not exist");
  defaultState_ = s;
  return true;
}

int AnimatorController::findState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::findParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
