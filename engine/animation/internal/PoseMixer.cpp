/*
 * Accumulates weighted bone poses in slots and writes the result to the transforms. A frame calls
 * begin, then add for each clip, then apply; the sums live in the slots between those calls. Slot
 * indices are handed out when a clip is registered, while the transform behind a slot is looked up
 * only when there is something to write.
 */
#include "engine/animation/internal/PoseMixer.h"

namespace engine {

int PoseMixer::slot(std::string_view bone) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].name == bone) return static_cast<int>(i);
  }
  // Slots are only ever appended, so the indices that clips hold stay valid as more bones are
  // added.
  slots_.push_back(Slot{std::string(bone)});
  return static_cast<int>(slots_.size() - 1);
}

std::vector<int> PoseMixer::slotsOf(const AnimationClip& clip) {
  std::vector<int> result;
  result.reserve(clip.tracks().size());
  for (const BoneTrack& track : clip.tracks()) result.push_back(slot(track.bone));
  return result;
}

void PoseMixer::rebind() {
  for (Slot& s : slots_) {
    s.bone.reset();
    s.searched = false;
  }
}

void PoseMixer::begin() {
  for (Slot& s : slots_) {
    s.position = Vector3::zero();
    s.positionWeight = 0.0f;
    // All zeros, not the identity, which would count as an extra rotation in the sum.
    s.rotation = {0, 0, 0, 0};
    s.rotationWeight = 0.0f;
  }
}

void PoseMixer::add(const AnimationClip& clip, const std::vector<int>& slots, float time, float weight) {
  if (weight <= 0.0f) return;
  const std::vector<BoneTrack>& tracks = clip.tracks();
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    Slot& s = slots_[static_cast<std::size_t>(slots[i])];
    // Positions and rotations carry separate weights, so a clip that keys only one of them does
    // not dilute the other.
    if (auto p = tracks[i].positionAt(time)) {
      s.position += *p * weight;
      s.positionWeight += weight;
    }
    if (auto q = tracks[i].blendableRotationAt(time)) {
      // Quaternions q and -q are the same turn; add each on the side of what is summed so far.
      const float side = Quaternion::dot(s.rotation, *q) < 0.0f ? -weight : weight;
      s.rotation = {s.rotation.x + q->x * side, s.rotation.y + q->y * side, s.rotation.z + q->z * side,
                    s.rotation.w + q->w * side};
      s.rotationWeight += weight;
    }
  }
}

void PoseMixer::apply(Transform& root) {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    if (s.positionWeight <= 0.0f && s.rotationWeight <= 0.0f) continue;
    Transform* t = bone(static_cast<int>(i), root);
    if (!t) continue;
    // Dividing by the summed weight makes a lone clip count fully: x = 4 at weight 0.25 sums to 1
    // and is written as 4.
    if (s.positionWeight > 0.0f) t->setLocalPosition(s.position / s.positionWeight);
    if (s.rotationWeight > 0.0f) t->setLocalRotation(s.rotation);
  }
}

Transform* PoseMixer::bone(int slot, Transform& root) {
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  if (Transform* found = s.bone.get()) return found;
  // A failed search is remembered until rebind clears the flag, which spares a walk of the
  // hierarchy every frame.
  if (s.searched) return nullptr;
  s.searched = true;
  Transform* found = root.findDeep(s.name);
  s.bone = found;
  return found;
}

}  // namespace engine
