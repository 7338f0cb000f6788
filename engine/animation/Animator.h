#pragma once

#include <array>
#include <deque>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/IKGoal.h"
#include "engine/animation/internal/PoseMixer.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Runs an animator controller on the bones below its object: parameters, states and transitions on
// layer 0, clip events of the playing state, then a root-motion pass (onAnimatorMove) and a hand-IK
// pass (onAnimatorIK(0)) on the object's behaviours, once per frame at the animation stage. It can
// record a short take of its poses and play it back.
class Animator : public Behaviour {
 public:
  // Asks play() to keep the time of a state that is already playing (and start any other from 0).
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  enum class RecorderMode { Offline, Record, Playback };

  // An animator without a controller: it does nothing until it gets one.
  Animator();
  // An animator running `controller` from its default state.
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  // Swaps the controller: its parameters take their initial values and its default state starts from 0.
  void setController(std::shared_ptr<const AnimatorController> controller);

  // Parameters by name. A missing name or another kind is logged once and ignored (getters give 0 / false).
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  bool hasParameter(std::string_view name) const;

  // Switches to a state at once, at `normalizedTime` (kKeepTime: see there). Only layer 0 exists.
  void play(std::string_view state, int layer = 0, float normalizedTime = kKeepTime);
  // What plays on `layer` (only 0 exists; during playback, what was recorded); empty without a controller.
  AnimatorStateInfo currentStateInfo(int layer = 0) const;
  // True while a transition's cross-fade runs.
  bool isInTransition(int layer = 0) const;

  // Multiplies the speed of every state.
  float speed() const { return speed_; }
  void setSpeed(float speed);

  // Hand IK, set from onAnimatorIK: where the hand should reach and how fully (clamped to [0, 1]).
  // Both are cleared before each IK pass, so a goal applies only in the frame it is set.
  void setIKPosition(IKGoal goal, Vector3 position);
  void setIKPositionWeight(IKGoal goal, float weight);
  Vector3 ikPosition(IKGoal goal) const { return goals_[index(goal)].position; }
  float ikPositionWeight(IKGoal goal) const { return goals_[index(goal)].weight; }
  // The bones of a hand's chain, by name; the rig's "Bip001 L/R UpperArm", "Forearm", "Hand" by default.
  void setHandChain(IKGoal goal, std::string_view upper, std::string_view middle, std::string_view hand);

  // Recording: keeps the pose of every frame from now on (at most `frameCount`, the oldest dropped).
  void startRecording(int frameCount);
  void stopRecording();
  // Playback: the state machine pauses and the recorded pose at playbackTime() is shown instead.
  void startPlayback();
  void stopPlayback();
  RecorderMode recorderMode() const { return mode_; }
  float playbackTime() const { return playbackTime_; }
  // Clamped to the recorded span.
  void setPlaybackTime(float seconds);
  // Seconds since startRecording of the first and the last recorded frame; -1 with nothing recorded.
  float recorderStartTime() const;
  float recorderStopTime() const;

  // Looks for the bones again, after the object's hierarchy has changed.
  void rebind() { mixer_.rebind(); }

  // Animation stage: advances the state machine by `deltaSeconds` of game time, writes the pose, runs
  // the root-motion and IK passes, records, then fires the state's clip events in order.
  void update(float deltaSeconds);

 private:
  struct Playing {
    int state = -1;
    double normalized = 0.0;
    // Events at or before this normalised time have fired.
    double eventsDoneUpTo = -1.0;
    float weight = 1.0f;
  };
  // The clips a state plays (one, or its blend motions) and their bones.
  struct Binding {
    std::vector<const AnimationClip*> clips;
    std::vector<std::vector<int>> slots;
  };
  struct ParameterValue {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct Goal {
    Vector3 position;
    float weight = 0.0f;
    std::array<int, 3> slots{};
  };
  struct RecordedBone {
    Vector3 position;
    Quaternion rotation;
  };
  struct RecordedFrame {
    double time = 0.0;
    int state = -1;
    float normalizedTime = 0.0f;
    std::vector<RecordedBone> bones;
  };

  static std::size_t index(IKGoal goal) { return goal == IKGoal::LeftHand ? 0 : 1; }
  const AnimatorState& stateOf(const Playing& p) const;
  // How much each clip of a state counts now, by its blend parameter.
  void motionWeights(int state, std::vector<float>& weights) const;
  // Seconds one pass of a state's clips takes at speed 1, by their weights.
  double stateLength(int state) const;
  ParameterValue* parameter(std::string_view name, AnimatorParameter::Kind kind);
  const ParameterValue* parameter(std::string_view name, AnimatorParameter::Kind kind) const;
  void report(const std::string& what) const;
  bool holds(const AnimatorController::Link& link, double before, double after) const;
  void begin(const AnimatorController::Link& link);
  void samplePose();
  template <class Call>
  void callBehaviours(std::string_view name, Call hook);
  void solveIK();
  void capture();
  void showRecorded();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Binding> bindings_;
  mutable std::vector<float> weights_;
  std::vector<ParameterValue> values_;
  Playing current_;
  // States being faded out, with their weights when the running fade began.
  std::vector<Playing> fading_;
  float fade_ = 1.0f;
  float fadeRate_ = 0.0f;
  float speed_ = 1.0f;
  PoseMixer mixer_;
  std::array<Goal, 2> goals_;
  RecorderMode mode_ = RecorderMode::Offline;
  std::deque<RecordedFrame> take_;
  std::size_t takeLimit_ = 0;
  double recordClock_ = 0.0;
  float playbackTime_ = 0.0f;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
