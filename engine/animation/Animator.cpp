/*
 * Plays one controller state at a time, with interrupted states fading out beneath it, and poses
 * the bones through a mixer. setController builds bindings_ and values_ parallel to the
 * controller's states and parameters, so the same indices serve both. Each update advances time,
 * gathers events, moves the fade, follows at most one link, samples the pose, runs the hooks and
 * the hand IK, and raises the events last. During playback it only writes recorded poses and the
 * state stands still.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/internal/ClipEvents.h"
#include "engine/animation/internal/TwoBoneIK.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Weights summed from float frame times land a hair short of the end of a fade; that is the end too.
constexpr float kFadeTolerance = 1e-5f;

// A blended state follows the wrap mode of its own clip, not those of its blend motions.
bool loops(const AnimatorState& state) {
  return state.clip->wrapMode() == WrapMode::Loop;
}

}  // namespace

Animator::Animator() {
  // Default bone names for both hands; a skeleton that names its arms otherwise needs
  // setHandChain.
  setHandChain(IKGoal::LeftHand, "Bip001 L UpperArm", "Bip001 L Forearm", "Bip001 L Hand");
  setHandChain(IKGoal::RightHand, "Bip001 R UpperArm", "Bip001 R Forearm", "Bip001 R Hand");
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) : Animator() {
  setController(std::move(controller));
}

// Restarts everything that depends on the controller: parameter values return to their defaults
// and any fade is dropped. The hand chains stay. The bindings hold raw clip pointers, so they must
// be rebuilt whenever controller_ changes.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  bindings_.clear();
  values_.clear();
  current_ = {};
  fading_.clear();
  fade_ = 1.0f;
  fadeRate_ = 0.0f;
  if (!controller_) return;
  for (const AnimatorState& s : controller_->states()) {
    Binding binding;
    if (s.blend.empty()) {
      binding.clips.push_back(s.clip.get());
    } else {
      for (const AnimatorState::Motion& m : s.blend) binding.clips.push_back(m.clip.get());
    }
    // One slot list per clip in the same order, so samplePose can use one index for both.
    for (const AnimationClip* clip : binding.clips) binding.slots.push_back(mixer_.slotsOf(*clip));
    bindings_.push_back(std::move(binding));
  }
  for (const AnimatorParameter& p : controller_->parameters())
    values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  current_.state = controller_->defaultState();
}

void Animator::report(const std::string& what) const {
  // Each distinct message is logged once per animator, so a wrong name used every frame does not
  // flood the log.
  if (reported_.insert(what).second) {
    log::warning("Animator on '" + gameObject().name() + "': " + what);
  }
}

// Finds a parameter's value by name and checks its kind; null means the problem has been reported.
// Setters then do nothing and getters return 0 or false.
const Animator::ParameterValue* Animator::parameter(std::string_view name,
                                                    AnimatorParameter::Kind kind) const {
  const int p = controller_ ? controller_->findParameter(name) : -1;
  if (p < 0) {
    report("parameter '" + std::string(name) + "' does not exist");
    return nullptr;
  }
  if (controller_->parameters()[static_cast<std::size_t>(p)].kind != kind) {
    report("parameter '" + std::string(name) + "' is of another kind");
    return nullptr;
  }
  return &values_[static_cast<std::size_t>(p)];
}

Animator::ParameterValue* Animator::parameter(std::string_view name, AnimatorParameter::Kind kind) {
  // The cast is sound because this overload runs only on an animator that is not const.
  return const_cast<ParameterValue*>(std::as_const(*this).parameter(name, kind));
}

void Animator::setFloat(std::string_view name, float value) {
  if (ParameterValue* p = parameter(name, AnimatorParameter::Kind::Float)) p->f = value;
}

float Animator::getFloat(std::string_view name) const {
  const ParameterValue* p = parameter(name, AnimatorParameter::Kind::Float);
  return p ? p->f : 0.0f;
}

void Animator::setInteger(std::string_view name, int value) {
  if (ParameterValue* p = parameter(name, AnimatorParameter::Kind::Int)) p->i = value;
}

int Animator::getInteger(std::string_view name) const {
  const ParameterValue* p = parameter(name, AnimatorParameter::Kind::Int);
  return p ? p->i : 0;
}

void Animator::setBool(std::string_view name, bool value) {
  if (ParameterValue* p = parameter(name, AnimatorParameter::Kind::Bool)) p->b = value;
}

bool Animator::getBool(std::string_view name) const {
  const ParameterValue* p = parameter(name, AnimatorParameter::Kind::Bool);
  return p && p->b;
}

bool Animator::hasParameter(std::string_view name) const {
  // Asks about the name alone, whatever its kind, and reports nothing when it is missing.
  return controller_ && controller_->findParameter(name) >= 0;
}

const AnimatorState& Animator::stateOf(const Playing& p) const {
  return controller_->states()[static_cast<std::size_t>(p.state)];
}

void Animator::motionWeights(int state, std::vector<float>& weights) const {
  const AnimatorState& s = controller_->states()[static_cast<std::size_t>(state)];
  weights.assign(std::max<std::size_t>(1, s.blend.size()), 0.0f);
  if (s.blend.size() <= 1) {
    weights[0] = 1.0f;
    return;
  }
  const float v = values_[static_cast<std::size_t>(controller_->findParameter(s.blendParameter))].f;
  if (v <= s.blend.front().threshold) {
    weights.front() = 1.0f;
    return;
  }
  for (std::size_t i = 1; i < s.blend.size(); ++i) {
    if (v <= s.blend[i].threshold) {
      // The value is above the lower threshold by now, so the divisor cannot be 0.
      const float f = (v - s.blend[i - 1].threshold) / (s.blend[i].threshold - s.blend[i - 1].threshold);
      weights[i - 1] = 1.0f - f;
      weights[i] = f;
      return;
    }
  }
  weights.back() = 1.0f;
}

// The weighted mean of the clip lengths: 1 s and 2 s at weights 0.75 and 0.25 give 1.25 s. It
// changes with the blend parameter and overwrites the shared buffer weights_, so a caller must
// fill its own weights after this call. The lower limit keeps divisions by the result finite.
double Animator::stateLength(int state) const {
  motionWeights(state, weights_);
  const Binding& binding = bindings_[static_cast<std::size_t>(state)];
  double length = 0.0;
  for (std::size_t i = 0; i < binding.clips.size(); ++i) length += weights_[i] * binding.clips[i]->length();
  return std::max(length, static_cast<double>(AnimationClip::kShortestLength));
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
  if (layer != 0) {
    report("only layer 0 exists (asked to play '" + std::string(state) + "' on layer " +
           std::to_string(layer) + ")");
    return;
  }
  const int s = controller_ ? controller_->findState(state) : -1;
  if (s < 0) {
    report("state '" + std::string(state) + "' does not exist");
    return;
  }
  // The fade is dropped before the test below, so even a play that keeps the current time ends a
  // running transition.
  fading_.clear();
  fade_ = 1.0f;
  fadeRate_ = 0.0f;
  if (normalizedTime == kKeepTime && s == current_.state) return;
  const double start = normalizedTime == kKeepTime ? 0.0 : std::max(0.0f, normalizedTime);
  // The event mark starts slightly before the start time, so an event exactly there still fires on
  // the next update.
  current_ = {s, start, start - 2.0 * kClipTimeTolerance / stateLength(s), 1.0f};
}

AnimatorStateInfo Animator::currentStateInfo(int layer) const {
  if (!controller_ || current_.state < 0 || layer != 0) return {};
  int state = current_.state;
  float normalized = 0.0f;
  if (mode_ == RecorderMode::Playback && !take_.empty()) {
    // Takes the last recorded frame at or before the playback time, or the first frame when the
    // time lies before it.
    const auto at = std::upper_bound(take_.begin(), take_.end(), static_cast<double>(playbackTime_),
                                     [](double t, const RecordedFrame& f) { return t < f.time; });
    const RecordedFrame& frame = at == take_.begin() ? take_.front() : *(at - 1);
    state = frame.state;
    normalized = frame.normalizedTime;
  } else {
    normalized = static_cast<float>(current_.normalized);
  }
  const AnimatorState& s = controller_->states()[static_cast<std::size_t>(state)];
  const float rate = s.speed * speed_;
  const auto seconds = static_cast<float>(stateLength(state));
  // A state of 2 s at rate 2 reports 1 s; at rate 0 the unscaled length stands in, to avoid
  // dividing by zero.
  return {s.name, normalized, rate > 0.0f ? seconds / rate : seconds, s.speed, loops(s)};
}

bool Animator::isInTransition(int layer) const {
  return layer == 0 && fade_ < 1.0f;
}

void Animator::setSpeed(float speed) {
  speed_ = std::max(0.0f, speed);
}

void Animator::setIKPosition(IKGoal goal, Vector3 position) {
  goals_[index(goal)].position = position;
}

// Set this from onAnimatorIK: update zeroes the weights just before that hook, so a weight set
// elsewhere is lost. The position is kept.
void Animator::setIKPositionWeight(IKGoal goal, float weight) {
  goals_[index(goal)].weight = mathf::clamp01(weight);
}

void Animator::setHandChain(IKGoal goal, std::string_view upper, std::string_view middle,
                            std::string_view hand) {
  // solveIK reads the slots in this order, from the shoulder end to the hand.
  goals_[index(goal)].slots = {mixer_.slot(upper), mixer_.slot(middle), mixer_.slot(hand)};
}

// A link holds when all its tests pass and, if it has an exit time, the state has reached it
// during this step.
bool Animator::holds(const AnimatorController::Link& link, double before, double after) const {
  for (const AnimatorController::Link::Test& test : link.tests) {
    const ParameterValue& v = values_[static_cast<std::size_t>(test.parameter)];
    const AnimatorParameter::Kind kind =
        controller_->parameters()[static_cast<std::size_t>(test.parameter)].kind;
    const float number = kind == AnimatorParameter::Kind::Int ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (test.mode) {
      case AnimatorCondition::Mode::Greater:
        ok = number > test.threshold;
        break;
      case AnimatorCondition::Mode::Less:
        ok = number < test.threshold;
        break;
      case AnimatorCondition::Mode::Equals:
        // Equality works on the int value with the threshold rounded, so 2.4 compares as 2.
        ok = v.i == static_cast<int>(std::lround(test.threshold));
        break;
      case AnimatorCondition::Mode::NotEqual:
        ok = v.i != static_cast<int>(std::lround(test.threshold));
        break;
      case AnimatorCondition::Mode::IsTrue:
        ok = v.b;
        break;
      case AnimatorCondition::Mode::IsFalse:
        ok = !v.b;
        break;
    }
    if (!ok) return false;
  }
  if (!link.hasExitTime) return true;
  // The tolerance lets a time that rounding left just short of the exit count as reached.
  const double exit = link.exitTime - kClipTimeTolerance;
  if (after < exit) return false;
  // A looping state offers its exit once per pass; one that does not loop keeps offering it once reached.
  if (!loops(stateOf(current_))) return true;
  // The floor counts exits passed. With an exit at 0.75, a step from 1.70 to 1.80 goes from 0 to 1
  // and is offered, while 1.80 to 1.90 stays at 1 and is not.
  return std::floor(after - exit) > std::floor(before - exit) || before < exit;
}

void Animator::begin(const AnimatorController::Link& link) {
  // Folds the present mix into fixed weights so that the pose does not jump. Interrupted at a fade
  // of 0.4, an older state of weight 1 drops to 0.6 and the current one joins with 0.4; together
  // they make 1 again.
  for (Playing& f : fading_) f.weight *= 1.0f - fade_;
  current_.weight = fade_;
  // A state that had not begun to fade in adds nothing to the pose and is left out.
  if (current_.weight > 0.0f) fading_.push_back(current_);
  current_ = {link.to, link.offset, link.offset - 2.0 * kClipTimeTolerance / stateLength(link.to), 1.0f};
  if (link.duration > 0.0f) {
    fade_ = 0.0f;
    fadeRate_ = 1.0f / link.duration;
  } else {
    // Without a duration the link is a cut, so nothing is left to fade out.
    fading_.clear();
    fade_ = 1.0f;
    fadeRate_ = 0.0f;
  }
}

void Animator::samplePose() {
  mixer_.begin();
  auto addPlaying = [&](const Playing& p, float weight) {
    // A looping state uses the fraction of its time, 2.3 becoming 0.3; others hold their last pose
    // from 1 on.
    const double pass =
        loops(stateOf(p)) ? p.normalized - std::floor(p.normalized) : std::min(p.normalized, 1.0);
    const Binding& binding = bindings_[static_cast<std::size_t>(p.state)];
    motionWeights(p.state, weights_);
    for (std::size_t i = 0; i < binding.clips.size(); ++i) {
      const AnimationClip& clip = *binding.clips[i];
      // The same fraction is applied to each clip's own length, which keeps blended clips in step:
      // 0.5 reads 0.5 s of a 1 s clip and 1 s of a 2 s clip.
      mixer_.add(clip, binding.slots[i], static_cast<float>(pass * clip.length()), weight * weights_[i]);
    }
  };
  // The fading weights sum to 1, so scaling them by 1 - fade_ leaves exactly fade_ for the current
  // state.
  for (const Playing& f : fading_) addPlaying(f, f.weight * (1.0f - fade_));
  addPlaying(current_, fade_);
  mixer_.apply(transform());
}

template <class Call>
void Animator::callBehaviours(std::string_view name, Call hook) {
  GameObject& object = gameObject();
  // Index loop: a hook may add components.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    auto* b = componentCast<Behaviour>(object.components()[i].get());
    // Behaviours that have not started or are inactive are passed over.
    if (b && b->hasStarted() && b->isActiveAndEnabled()) HookGuard::call(*b, name, [&] { hook(*b); });
  }
}

void Animator::solveIK() {
  for (Goal& goal : goals_) {
    if (goal.weight <= 0.0f) continue;
    Transform* upper = mixer_.bone(goal.slots[0], transform());
    Transform* middle = mixer_.bone(goal.slots[1], transform());
    Transform* hand = mixer_.bone(goal.slots[2], transform());
    if (!upper || !middle || !hand) continue;
    // The target slides from the sampled hand position to the goal, so a weight of 0.25 goes a
    // quarter of the way. The pose must therefore be sampled first.
    solveTwoBoneIK(*upper, *middle, *hand, Vector3::lerp(hand->position(), goal.position, goal.weight));
  }
}

// Stores one bone entry per mixer slot, with a default entry for a slot without a bone, so that
// entry numbers keep matching slot numbers.
void Animator::capture() {
  RecordedFrame frame{recordClock_, current_.state, static_cast<float>(current_.normalized), {}};
  frame.bones.reserve(mixer_.slotCount());
  for (std::size_t i = 0; i < mixer_.slotCount(); ++i) {
    const Transform* bone = mixer_.bone(static_cast<int>(i), transform());
    frame.bones.push_back(bone ? RecordedBone{bone->localPosition(), bone->localRotation()} : RecordedBone{});
  }
  take_.push_back(std::move(frame));
  // Past the limit the oldest frame goes, which moves recorderStartTime forward.
  if (take_.size() > takeLimit_) take_.pop_front();
}

void Animator::showRecorded() {
  if (take_.empty()) return;
  const double t = playbackTime_;
  const auto after = std::upper_bound(take_.begin(), take_.end(), t,
                                      [](double time, const RecordedFrame& f) { return time < f.time; });
  // Before the first frame and after the last, both neighbours are the same frame, so the span is
  // 0 and that frame is held.
  const RecordedFrame& a = after == take_.begin() ? take_.front() : *(after - 1);
  const RecordedFrame& b = after == take_.end() ? take_.back() : *after;
  const double span = b.time - a.time;
  const float f = span > 0.0 ? static_cast<float>((t - a.time) / span) : 0.0f;
  // Slots may have been added since a frame was captured, so only those present in both frames are
  // written.
  const std::size_t count = std::min({a.bones.size(), b.bones.size(), mixer_.slotCount()});
  for (std::size_t i = 0; i < count; ++i) {
    Transform* bone = mixer_.bone(static_cast<int>(i), transform());
    if (!bone) continue;
    bone->setLocalPosition(Vector3::lerpUnclamped(a.bones[i].position, b.bones[i].position, f));
    bone->setLocalRotation(Quaternion::slerp(a.bones[i].rotation, b.bones[i].rotation, f));
  }
}

void Animator::startRecording(int frameCount) {
  if (frameCount <= 0 || !controller_ || current_.state < 0) {
    report("cannot record without a controller or with no frames to keep");
    return;
  }
  mode_ = RecorderMode::Record;
  take_.clear();
  takeLimit_ = static_cast<std::size_t>(frameCount);
  recordClock_ = 0.0;
  // The first frame is taken at once, at time 0, so a new take is not empty. Any earlier take is
  // replaced.
  capture();
}

void Animator::stopRecording() {
  if (mode_ == RecorderMode::Record) mode_ = RecorderMode::Offline;
}

void Animator::startPlayback() {
  // Recording ends first, so playback shows a take that no longer grows.
  stopRecording();
  if (take_.empty()) {
    report("there is no recorded take to play back");
    return;
  }
  mode_ = RecorderMode::Playback;
  playbackTime_ = static_cast<float>(take_.front().time);
}

void Animator::stopPlayback() {
  // The next update carries on from the state and time held when playback began, as neither moved
  // meanwhile.
  if (mode_ == RecorderMode::Playback) mode_ = RecorderMode::Offline;
}

void Animator::setPlaybackTime(float seconds) {
  if (take_.empty()) return;
  // update does not advance this time; the caller moves it, and it stays within the recorded
  // range.
  playbackTime_ = std::clamp(seconds, recorderStartTime(), recorderStopTime());
}

float Animator::recorderStartTime() const {
  // With no take both ends read -1, which recorded times, counted from 0, do not reach.
  return take_.empty() ? -1.0f : static_cast<float>(take_.front().time);
}

float Animator::recorderStopTime() const {
  return take_.empty() ? -1.0f : static_cast<float>(take_.back().time);
}

void Animator::update(float deltaSeconds) {
  if (!controller_ || current_.state < 0) return;
  if (mode_ == RecorderMode::Playback) {
    showRecorded();
    return;
  }

  const AnimatorState& state = stateOf(current_);
  const double before = current_.normalized;
  // Converts seconds to a fraction of the state: 0.1 s in a 2 s state at normal speed adds 0.05.
  // The sum is not wrapped, because its whole part counts the passes that the exit test and the
  // events need.
  current_.normalized +=
      static_cast<double>(deltaSeconds) * state.speed * speed_ / stateLength(current_.state);
  const double after = current_.normalized;

  // The events are those of the clip that counts most in the state now.
  std::vector<ClipEvent> fired;
  motionWeights(current_.state, weights_);
  const Binding& binding = bindings_[static_cast<std::size_t>(current_.state)];
  const auto heaviest =
      static_cast<std::size_t>(std::max_element(weights_.begin(), weights_.end()) - weights_.begin());
  const AnimationClip& lead = *binding.clips[heaviest];
  const bool looping = loops(state);
  const double length = lead.length();
  // A state that does not loop stops at its clip's end; the tolerance still takes in an event
  // placed exactly there.
  const double reached = (looping ? after : std::min(after, 1.0)) * length + kClipTimeTolerance;
  // Gathered before any link is followed, so a state left in this frame still delivers the events
  // it reached.
  collectClipEvents(lead.events(), current_.eventsDoneUpTo * length, reached, length, looping, fired);
  // The mark does not move back, so an event already gathered is not gathered again.
  current_.eventsDoneUpTo = std::max(current_.eventsDoneUpTo, reached / length);

  // States fading out keep moving so that their motion does not freeze, but they raise no events.
  for (Playing& f : fading_) {
    f.normalized += static_cast<double>(deltaSeconds) * stateOf(f).speed * speed_ / stateLength(f.state);
  }
  if (fade_ < 1.0f) {
    fade_ += fadeRate_ * deltaSeconds;
    if (fade_ >= 1.0f - kFadeTolerance) {
      fade_ = 1.0f;
      fading_.clear();
    }
  }

  // The order of the links is their priority: the first that holds is taken. The loop must stop
  // there, since before and after belong to the state just left.
  for (const AnimatorController::Link& link : controller_->links()) {
    if (link.from >= 0 && link.from != current_.state) continue;
    // A negative from matches any state; such a link does not restart the state it leads to.
    if (link.from < 0 && link.to == current_.state) continue;
    if (!holds(link, before, after)) continue;
    begin(link);
    break;
  }

  samplePose();
  callBehaviours("onAnimatorMove", [](Behaviour& b) { b.onAnimatorMove(); });
  // Weights start from 0 each frame, so a hand goes back to the sampled pose once the hook stops
  // asking for it.
  for (Goal& goal : goals_) goal.weight = 0.0f;
  callBehaviours("onAnimatorIK", [](Behaviour& b) { b.onAnimatorIK(0); });
  solveIK();
  if (mode_ == RecorderMode::Record) {
    // Captured after the IK, so the take holds the corrected hands; its clock ignores the
    // animator's speed.
    recordClock_ += deltaSeconds;
    capture();
  }

  // Events go last: a handler may play another state and it sees this frame's pose.
  raiseClipEvents(fired, gameObject());
}

}  // namespace engine
