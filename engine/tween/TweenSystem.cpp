/*
 * Keeps a list of tween jobs and moves them on once per update. A job waits out its delay, reads
 * its start value, then applies its eased progress each frame until its duration is used up and
 * its completion call runs. Killing or finishing a job only marks it as over; the end of update
 * removes it, which keeps the list steady while setters and completion calls run. The system in
 * use is reached through one global pointer, set by the constructor and cleared by the destructor.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

TweenSystem* currentSystem = nullptr;

// In seconds, the same unit as a job's elapsed time.
constexpr float kEndTolerance = 1e-5f;

// The rotation a fraction `f` of the short turn from `from` to `to`; unlike slerp, f may leave [0, 1], so
// easings that overshoot turn past the end and back.
Quaternion turnPart(Quaternion from, Quaternion to, float f) {
  // The turn that, applied after `from`, gives `to`.
  Quaternion delta = to * Quaternion::inverse(from);
  // A quaternion and its negative are the same rotation; the one with w at or above 0 turns by at
  // most 180 degrees.
  if (delta.w < 0.0f) delta = {-delta.x, -delta.y, -delta.z, -delta.w};
  // Rounding can push w just past 1, where acos would give NaN.
  const float half = std::acos(std::clamp(delta.w, -1.0f, 1.0f));
  const float s = std::sin(half);
  // With almost no turn there is no axis to divide out.
  if (s < 1e-6f) return from;
  const Vector3 axis{delta.x / s, delta.y / s, delta.z / s};
  // For a 90 degree turn, half is 45 degrees, so f = 1.1 turns by 99 degrees.
  return Quaternion::angleAxis(2.0f * half * f * mathf::kRad2Deg, axis) * from;
}

}  // namespace

TweenSystem::TweenSystem() {
  assert(currentSystem == nullptr && "only one tween system at a time");
  currentSystem = this;
}

TweenSystem::~TweenSystem() {
  currentSystem = nullptr;
}

// A system has to exist; callers that can't be sure ask exists() first.
TweenSystem& TweenSystem::current() {
  assert(currentSystem && "no tween system exists");
  return *currentSystem;
}

bool TweenSystem::exists() {
  return currentSystem != nullptr;
}

// The reference stays good when the list grows, because the list holds pointers to the jobs. Ids
// count up from 1 and are not reused, so an old handle can't reach a newer tween. A negative
// duration becomes 0, which finishes on the first step.
TweenSystem::Job& TweenSystem::add(Kind kind, Transform* target, float seconds) {
  auto job = std::make_unique<Job>();
  job->id = nextId_++;
  job->kind = kind;
  job->target = target;
  job->hasTarget = target != nullptr;
  job->duration = std::max(0.0f, seconds);
  jobs_.push_back(std::move(job));
  return *jobs_.back();
}

// Only the end is stored here; start() fills in the beginning once the delay is over. The other
// transform tweens work the same way.
Tween TweenSystem::move(Transform& target, Vector3 to, float seconds) {
  Job& job = add(Kind::Move, &target, seconds);
  job.toVector = to;
  return Tween(job.id);
}

Tween TweenSystem::moveLocal(Transform& target, Vector3 to, float seconds) {
  Job& job = add(Kind::MoveLocal, &target, seconds);
  job.toVector = to;
  return Tween(job.id);
}

Tween TweenSystem::scale(Transform& target, Vector3 to, float seconds) {
  Job& job = add(Kind::Scale, &target, seconds);
  job.toVector = to;
  return Tween(job.id);
}

Tween TweenSystem::rotate(Transform& target, Quaternion to, float seconds) {
  Job& job = add(Kind::Rotate, &target, seconds);
  job.toRotation = to;
  return Tween(job.id);
}

Tween TweenSystem::rotateLocal(Transform& target, Quaternion to, float seconds) {
  Job& job = add(Kind::RotateLocal, &target, seconds);
  job.toRotation = to;
  return Tween(job.id);
}

// The start is given up front and there is no target, so this runs to its end unless it is killed
// or setOwner ties it to an object that is destroyed.
Tween TweenSystem::value(float from, float to, float seconds, std::function<void(float)> setter) {
  Job& job = add(Kind::Float, nullptr, seconds);
  job.fromFloat = from;
  job.toFloat = to;
  job.setFloat = std::move(setter);
  return Tween(job.id);
}

Tween TweenSystem::value(Vector3 from, Vector3 to, float seconds, std::function<void(Vector3)> setter) {
  Job& job = add(Kind::Vector, nullptr, seconds);
  job.fromVector = from;
  job.toVector = to;
  job.setVector = std::move(setter);
  return Tween(job.id);
}

Tween TweenSystem::value(Color from, Color to, float seconds, std::function<void(Color)> setter) {
  Job& job = add(Kind::Colour, nullptr, seconds);
  job.fromColour = from;
  job.toColour = to;
  job.setColour = std::move(setter);
  return Tween(job.id);
}

Tween TweenSystem::path(Transform& target, std::vector<Vector3> points, float seconds, PathShape shape) {
  if (points.size() < 2) {
    log::error("Path tween of '" + target.gameObject().name() + "' needs at least two points, got " +
               std::to_string(points.size()));
    // The empty handle has id 0, which matches no job, so set-up calls chained onto it do nothing.
    return Tween();
  }
  Job& job = add(Kind::Path, &target, seconds);
  job.route = TweenPath(std::move(points), shape);
  return Tween(job.id);
}

// Jobs that are over are hidden even while they still sit in the list, so a kill takes effect at
// once. The pointer must not be kept past the next update, which may remove the job.
TweenSystem::Job* TweenSystem::find(TweenId id) {
  for (auto& job : jobs_) {
    if (job->id == id && !job->over) return job.get();
  }
  return nullptr;
}

const TweenSystem::Job* TweenSystem::find(TweenId id) const {
  for (const auto& job : jobs_) {
    if (job->id == id && !job->over) return job.get();
  }
  return nullptr;
}

bool TweenSystem::kill(TweenId id) {
  Job* job = find(id);
  if (!job) return false;
  job->over = true;
  return true;
}

// A job whose target and owner are both this object counts once.
int TweenSystem::kill(const GameObject& object) {
  int killed = 0;
  for (auto& job : jobs_) {
    if (job->over) continue;
    const Transform* target = job->target.get();
    const bool mine =
        (target && &target->gameObject() == &object) || (job->hasOwner && job->owner.get() == &object);
    if (!mine) continue;
    job->over = true;
    ++killed;
  }
  return killed;
}

void TweenSystem::killAll() {
  for (auto& job : jobs_) job->over = true;
}

bool TweenSystem::isActive(TweenId id) const {
  return find(id) != nullptr;
}

std::size_t TweenSystem::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(jobs_.begin(), jobs_.end(), [](const auto& j) { return !j->over; }));
}

// A reference that was set and now reads null means the object is gone; one that was never set
// doesn't count.
bool TweenSystem::targetGone(const Job& job) {
  return (job.hasTarget && !job.target) || (job.hasOwner && !job.owner);
}

// The target is not null for the transform kinds, because update() checks targetGone() first.
// Reading the value this late lets a delayed move begin from wherever the object is by then.
void TweenSystem::start(Job& job) {
  job.started = true;
  Transform* t = job.target.get();
  switch (job.kind) {
    case Kind::Move:
      job.fromVector = t->position();
      break;
    case Kind::MoveLocal:
      job.fromVector = t->localPosition();
      break;
    case Kind::Scale:
      job.fromVector = t->localScale();
      break;
    case Kind::Rotate:
      job.fromRotation = t->rotation();
      break;
    case Kind::RotateLocal:
      job.fromRotation = t->localRotation();
      break;
    case Kind::Float:
    case Kind::Vector:
    case Kind::Colour:
    // These already have all they need from when they were made.
    case Kind::Path:
      break;
  }
}

// Nothing here clamps the fraction to [0, 1], so back and elastic curves can carry a value past
// its end and return.
void TweenSystem::apply(Job& job, float eased) {
  Transform* t = job.target.get();
  switch (job.kind) {
    case Kind::Move:
      t->setPosition(Vector3::lerpUnclamped(job.fromVector, job.toVector, eased));
      break;
    case Kind::MoveLocal:
      t->setLocalPosition(Vector3::lerpUnclamped(job.fromVector, job.toVector, eased));
      break;
    case Kind::Scale:
      t->setLocalScale(Vector3::lerpUnclamped(job.fromVector, job.toVector, eased));
      break;
    case Kind::Rotate:
    case Kind::RotateLocal: {
      const Quaternion q = turnPart(job.fromRotation, job.toRotation, eased);
      if (job.kind == Kind::Rotate) {
        t->setRotation(q);
      } else {
        t->setLocalRotation(q);
      }
      break;
    }
    case Kind::Float:
      // Without a setter the tween still takes its time and completes.
      if (job.setFloat) job.setFloat(mathf::lerpUnclamped(job.fromFloat, job.toFloat, eased));
      break;
    case Kind::Vector:
      if (job.setVector) job.setVector(Vector3::lerpUnclamped(job.fromVector, job.toVector, eased));
      break;
    case Kind::Colour:
      if (job.setColour) job.setColour(job.fromColour + (job.toColour - job.fromColour) * eased);
      break;
    case Kind::Path:
      t->setPosition(job.route.at(eased));
      break;
  }
}

// Setters and completion calls must not call update() themselves: the inner call would remove jobs
// from the list that this loop is still indexing.
void TweenSystem::update(float deltaSeconds) {
  // Tweens added by completion calls wait for the next frame.
  const std::size_t count = jobs_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Refers to the job itself, not its slot in the list, so it survives a callback adding tweens
    // and the list moving its storage.
    Job& job = *jobs_[i];
    if (job.over) continue;
    if (targetGone(job)) {
      job.over = true;
      continue;
    }
    float step = deltaSeconds;
    if (job.delay > 0.0f) {
      job.delay -= step;
      if (job.delay > 0.0f) continue;
      // The part of the frame left after the delay goes to the tween: a delay of 0.05 with a frame
      // of 0.08 leaves a step of 0.03.
      step = -job.delay;
      job.delay = 0.0f;
    }
    if (!job.started) start(job);
    job.elapsed += step;
    // Frame times summed in floats land a hair short of the duration; that is the end too.
    const bool done = job.elapsed >= job.duration - kEndTolerance;
    // A duration of 0 is done at once, so the division is never by 0. The last frame uses exactly
    // 1, whatever the overshoot in time.
    const float progress = done ? 1.0f : job.elapsed / job.duration;
    apply(job, ease(job.curve, progress));
    if (!done) continue;
    // Set before the completion call, so inside that call the tween already counts as ended and
    // killing it returns false.
    job.over = true;
    if (job.onComplete) {
      // The call may add or kill tweens; it runs from a copy so the job can be dropped safely later.
      const std::function<void()> onComplete = std::move(job.onComplete);
      HookGuard::call(reportedUnder(job), "a tween's completion call", onComplete);
    }
  }
  // Also clears the jobs killed since the last update, and with them whatever their callbacks
  // hold.
  std::erase_if(jobs_, [](const auto& job) { return job->over; });
}

// An owner that is unset or gone is null, and casting null gives null, so that case falls through
// to the last line.
Component* TweenSystem::reportedUnder(const Job& job) {
  if (Transform* target = job.target.get()) return target;
  Object* owner = job.owner.get();
  if (auto* component = dynamic_cast<Component*>(owner)) return component;
  if (auto* object = dynamic_cast<GameObject*>(owner)) return &object->transform();
  return nullptr;
}

}  // namespace engine
