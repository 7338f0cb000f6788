/*
 * Builds the figures' animation clips in code from hand-set poses and hands them out by name or by
 * cast. A pose lists joint turns away from the bind pose; poses are layered with +, mirrored or
 * scaled, strung into timed keys, and turned by build() into bone tracks. makeAll() does this for
 * the whole set, and library() keeps the result in one map, made on first use and only read after
 * that. The clips are therefore shared between callers, and the penalty keeper's controller, which
 * wires some of them into states, copies a dive before widening its travel.
 */
#include "art/figures/ClipLibrary.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "art/figures/HumanoidSkeleton.h"
#include "engine/animation/BoneTrack.h"
#include "engine/core/Log.h"

namespace art {

namespace {

using engine::AnimationClip;
using engine::Vector3;
using engine::WrapMode;
using Sk = HumanoidSkeleton;

// A joint's turn away from its bind pose, in degrees (pitch x, yaw y, roll z) in its parent's frame.
// Signs on this rig: x < 0 swings a thigh or an upper arm forward, x > 0 bends a knee and leans the spine
// forward; z > 0 lifts the right arm (and the right leg) outward and leans the body to its left.
struct Joint {
  // A view, not a copy, so the name has to outlive every pose that holds it.
  std::string_view bone;
  Vector3 turn;
};

// A whole pose: the joints that are not at rest, and where the pelvis has moved from its bind position.
struct Pose {
  // The order does not matter, but a bone should be listed once: operator+ replaces the first
  // match it finds, while build() takes the last.
  std::vector<Joint> joints;
  // Added to the bind position by build(). Negative x is towards the body's left, as the left dive
  // shows.
  Vector3 pelvis;
};

// Short form for the pose tables: yaw and roll may be left out, so j(bone, -12) is a pure pitch.
Joint j(std::string_view bone, float x, float y = 0.0f, float z = 0.0f) {
  return {bone, {x, y, z}};
}

// `over` laid on `base`: its joints replace the same joints of the base, and the pelvis moves add.
Pose operator+(Pose base, const Pose& over) {
  // The order of the operands counts. stand() + ballToChest() holds the ball, because the second
  // pose's arms win; the other way round the arms would hang at the sides.
  for (const Joint& o : over.joints) {
    auto same = std::find_if(base.joints.begin(), base.joints.end(),
                             [&](const Joint& b) { return b.bone == o.bone; });
    if (same != base.joints.end()) {
      // The whole turn is replaced, not added to, so an overlay that gives only a pitch also
      // clears the yaw and roll the base had on that joint.
      same->turn = o.turn;
    } else {
      base.joints.push_back(o);
    }
  }
  // Unlike the turns, these add up: a crouch that drops the pelvis keeps its drop under an overlay
  // that only shifts it sideways.
  base.pelvis += over.pelvis;
  return base;
}

// The same pose done with the other side of the body.
Pose mirrored(const Pose& pose) {
  // Only the sideways move changes sign; height and depth are the same for both sides. The turns
  // below follow the same idea: pitch stays, while yaw and roll flip as the bone changes sides.
  Pose m{{}, {-pose.pelvis.x, pose.pelvis.y, pose.pelvis.z}};
  for (const Joint& joint : pose.joints)
    m.joints.push_back({Sk::mirror(joint.bone), {joint.turn.x, -joint.turn.y, -joint.turn.z}});
  return m;
}

// The pose done by a fraction: smaller steps, a wearier swing.
Pose scaled(const Pose& pose, float k) {
  // The fraction is taken towards the bind pose, not towards stand(): at k = 0 each turn is zero
  // and the pelvis is back at its bind position.
  Pose s{{}, pose.pelvis * k};
  for (const Joint& joint : pose.joints) s.joints.push_back({joint.bone, joint.turn * k});
  return s;
}

// One pose at a time in seconds from the clip's start. build() neither sorts nor checks the times,
// so lists of keys are written in rising order and any code that reverses them must restore it.
struct Key {
  float time;
  Pose pose;
};

// Builds a clip from its keys: each bone any key moves is keyed in every key (at rest where a key leaves
// it out), so the motion between two keys is always between those two poses.
std::shared_ptr<AnimationClip> build(std::string name, float length, WrapMode wrap,
                                     const std::vector<Key>& keys,
                                     std::vector<engine::ClipEvent> events = {}) {
  auto clip = std::make_shared<AnimationClip>(std::move(name), length, wrap);
  // The bones found in any key, each once, in the order they first appear. They are gathered
  // before any track is written because a bone may be missing from the first key and turn up only
  // later.
  std::vector<std::string_view> bones;
  for (const Key& key : keys) {
    for (const Joint& joint : key.pose.joints) {
      if (std::find(bones.begin(), bones.end(), joint.bone) == bones.end()) bones.push_back(joint.bone);
    }
  }
  for (std::string_view bone : bones) {
    engine::BoneTrack& track = clip->track(bone);
    const engine::Quaternion bind = Sk::bindRotation(bone);
    for (const Key& key : keys) {
      // Starts at no turn, so a key that does not mention this bone gets its bind rotation.
      // Without such a key the bone would drift straight between the poses on either side and
      // ignore the one in the middle.
      Vector3 turn;
      for (const Joint& joint : key.pose.joints) {
        if (joint.bone == bone) turn = joint.turn;
      }
      // The turn goes on the left of the bind rotation, which applies it in the parent's frame, as
      // the angles of a Joint are meant. Swapping the two would turn the bone about its own bind
      // axes and change what the signs mean.
      track.rotations.push_back({key.time, engine::Quaternion::euler(turn) * bind});
    }
  }
  // The pelvis gets position keys in each clip, even when it never leaves its place; the other
  // bones are only turned. Rotations written to the same track above are left as they are.
  engine::BoneTrack& pelvis = clip->track(Sk::kPelvis);
  // The tracks hold full positions, not offsets, so the bind position is added to each key's move.
  const Vector3 rest = Sk::find(Sk::kPelvis)->position;
  for (const Key& key : keys) pelvis.positions.push_back({key.time, rest + key.pose.pelvis});
  for (engine::ClipEvent& e : events) clip->addEvent(std::move(e));
  return clip;
}

// A loop whose second half is its first half done with the other side: keys up to half-way, mirrored after.
std::vector<Key> stride(const std::vector<Key>& firstHalf, float length) {
  // With the walk, length 1.0 and keys at 0 and 0.25 give 0, 0.25, then the mirrored pair at 0.5
  // and 0.75, and a closing key at 1.0. The input must not be empty, and its keys must lie before
  // length / 2 or they would overlap the mirrored ones.
  std::vector<Key> keys = firstHalf;
  for (const Key& k : firstHalf) keys.push_back({k.time + length / 2.0f, mirrored(k.pose)});
  // The loop ends on the pose it began with, so there is no jump when it starts again.
  keys.push_back({length, firstHalf.front().pose});
  return keys;
}

// Standing at ease: arms hanging a little away from the body, elbows soft.
Pose stand() {
  return {{j(Sk::kSpine, 2), j(Sk::kRightUpperArm, 2, 0, 7), j(Sk::kLeftUpperArm, 2, 0, -7),
           j(Sk::kRightForearm, -12), j(Sk::kLeftForearm, -12), j(Sk::kRightThigh, -3), j(Sk::kLeftThigh, -3),
           j(Sk::kRightCalf, 5), j(Sk::kLeftCalf, 5), j(Sk::kRightFoot, -2), j(Sk::kLeftFoot, -2)},
          {0, -0.01f, 0}};
}

// Knees bent as far as `bend` with the shins upright enough for flat feet; the pelvis drops to match.
Pose crouch(float bend, float spread = 0.0f) {
  // The knee takes the full bend and the thigh 0.6 of it forwards, which leaves the shin leaning
  // by 0.4 of the bend. The foot is turned back by that same amount, so it stays level: for a bend
  // of 55, -33 + 55 - 22 = 0.
  const float thigh = -0.6f * bend;
  const float calf = bend;
  // How much height the bent leg loses: thigh and shin each count as 0.44 long and lose 0.44 * (1
  // - cos) of their lean from upright. The factor 0.01745 turns degrees into radians. A bend of 55
  // leans them 33 and 22 degrees and drops the pelvis by about 0.10. The spread is not part of the
  // sum.
  const float drop = 0.44f * (2.0f - std::cos(thigh * 0.01745f) - std::cos((thigh + calf) * 0.01745f));
  return {
      {j(Sk::kRightThigh, thigh, 0, spread), j(Sk::kLeftThigh, thigh, 0, -spread), j(Sk::kRightCalf, calf),
       j(Sk::kLeftCalf, calf), j(Sk::kRightFoot, -(thigh + calf)), j(Sk::kLeftFoot, -(thigh + calf))},
      {0, -drop, 0}};
}

// A goalkeeper's ready stance: knees bent (by `bend`) and wide, body forward, hands out in front at the
// waist.
Pose guard(float bend = 42.0f) {
  // The head's -22 undoes most of the forward lean of spine and chest, so the keeper looks ahead.
  // The stance is the same on both sides, so mirroring it changes nothing; that lets left and
  // right moves start from one common pose.
  return crouch(bend, 12.0f) +
         Pose{{j(Sk::kSpine, 22), j(Sk::kChest, 5), j(Sk::kHead, -22), j(Sk::kRightUpperArm, -45, 0, 32),
               j(Sk::kLeftUpperArm, -45, 0, -32), j(Sk::kRightForearm, -40), j(Sk::kLeftForearm, -40)},
              {}};
}

// Both arms thrown up above the head.
Pose armsUp(float spread) {
  return {{j(Sk::kRightUpperArm, -165, 0, spread), j(Sk::kLeftUpperArm, -165, 0, -spread),
           j(Sk::kRightForearm, -12), j(Sk::kLeftForearm, -12)},
          {}};
}

// Holding a ball against the chest with both forearms.
Pose ballToChest() {
  return {{j(Sk::kRightUpperArm, -40, 0, 20), j(Sk::kLeftUpperArm, -40, 0, -20),
           j(Sk::kRightForearm, -105, 0, -20), j(Sk::kLeftForearm, -105, 0, 20)},
          {}};
}

// The walk: right heel down with the left arm forward, then the right leg passing under the body.
std::vector<Key> walkHalf() {
  // The pelvis is lowest here, with the legs apart, and back at its bind height in the passing
  // pose. Once mirrored by stride(), that makes two rises and falls in a full cycle.
  const Pose contact{
      {j(Sk::kRightThigh, -24), j(Sk::kRightCalf, 5), j(Sk::kRightFoot, -12), j(Sk::kLeftThigh, 16),
       j(Sk::kLeftCalf, 22), j(Sk::kLeftFoot, 12), j(Sk::kRightUpperArm, 16, 0, 6),
       j(Sk::kLeftUpperArm, -20, 0, -6), j(Sk::kRightForearm, -12), j(Sk::kLeftForearm, -25),
       j(Sk::kSpine, 3, 5), j(Sk::kPelvis, 0, -5), j(Sk::kHead, 0, -4)},
      {0, -0.025f, 0}};
  const Pose passing{
      {j(Sk::kRightThigh, -2), j(Sk::kRightCalf, 4), j(Sk::kLeftThigh, -12), j(Sk::kLeftCalf, 48),
       j(Sk::kLeftFoot, 8), j(Sk::kRightUpperArm, 2, 0, 6), j(Sk::kLeftUpperArm, -2, 0, -6),
       j(Sk::kRightForearm, -15), j(Sk::kLeftForearm, -18), j(Sk::kSpine, 3)},
      {0, 0.0f, 0}};
  // The times are fixed for a loop one second long, where 0.25 is half of a half cycle. Another
  // length given to stride() would need other times here.
  return {{0.0f, contact}, {0.25f, passing}};
}

// The run: right foot striking with the left leg kicked up behind, then the left knee driving through.
std::vector<Key> runHalf(float length) {
  // This is also the first pose of "running", so start-run and the other clips that lead into the
  // run end on it.
  const Pose strike{
      {j(Sk::kRightThigh, -38), j(Sk::kRightCalf, 22), j(Sk::kRightFoot, -5), j(Sk::kLeftThigh, 28),
       j(Sk::kLeftCalf, 85), j(Sk::kLeftFoot, 25), j(Sk::kRightUpperArm, 42, 0, 8),
       j(Sk::kLeftUpperArm, -48, 0, -8), j(Sk::kRightForearm, -75), j(Sk::kLeftForearm, -95),
       j(Sk::kSpine, 12, 9), j(Sk::kChest, 4), j(Sk::kPelvis, 0, -7), j(Sk::kHead, -8, -6)},
      {0, -0.06f, 0}};
  const Pose drive{
      {j(Sk::kRightThigh, 5), j(Sk::kRightCalf, 28), j(Sk::kRightFoot, 8), j(Sk::kLeftThigh, -48),
       j(Sk::kLeftCalf, 105), j(Sk::kLeftFoot, 15), j(Sk::kRightUpperArm, 5, 0, 8),
       j(Sk::kLeftUpperArm, -8, 0, -8), j(Sk::kRightForearm, -88), j(Sk::kLeftForearm, -88),
       j(Sk::kSpine, 12), j(Sk::kChest, 4), j(Sk::kHead, -8)},
      {0, 0.03f, 0}};
  // `length` is that of the full loop, both feet, so the second key falls at a quarter of it.
  // Callers also pick single poses out by index: 0 is the strike and 1 the drive.
  return {{0.0f, strike}, {length / 4.0f, drive}};
}

// A kick with the right foot, contact at `contact` s: the plant, the backswing, the strike, the
// follow-through. `power` from 0 (a side-foot pass) to 1 (a full shot) sets the swing.
std::vector<Key> kick(float start, float contact, float end, float power) {
  // The backswing of the thigh in degrees: 35 for a pass and 60 for a full shot.
  const float swing = 35.0f + 25.0f * power;
  const Pose arms{
      {j(Sk::kRightUpperArm, 10, 0, 30 + 20 * power), j(Sk::kLeftUpperArm, -35, 0, -40 - 15 * power),
       j(Sk::kRightForearm, -25), j(Sk::kLeftForearm, -30)},
      {}};
  // Turns the kicking leg outward about its length to present the inside of the foot: 30 degrees
  // for a pass, fading to none at full power.
  const float sideFoot = 30.0f * (1.0f - power);
  // The base of the next three poses, which replace only the joints they name. The bent standing
  // leg and the lowered pelvis therefore carry through the swing unless one of them says
  // otherwise.
  const Pose plant = Pose{{j(Sk::kLeftThigh, -18), j(Sk::kLeftCalf, 28), j(Sk::kLeftFoot, -10),
                           j(Sk::kRightThigh, swing * 0.6f, sideFoot), j(Sk::kRightCalf, 55 + 30 * power),
                           j(Sk::kRightFoot, 15), j(Sk::kSpine, 8, -10 * power)},
                          {0, -0.03f, 0}} +
                     arms;
  const Pose back = plant + Pose{{j(Sk::kRightThigh, swing, sideFoot), j(Sk::kRightCalf, 75 + 40 * power),
                                  j(Sk::kRightFoot, 25 * power), j(Sk::kSpine, 6, -18 * power)},
                                 {}};
  const Pose strike = plant + Pose{{j(Sk::kRightThigh, -28 - 12 * power, sideFoot),
                                    j(Sk::kRightCalf, 14 + 10 * (1.0f - power)),
                                    j(Sk::kRightFoot, 25 * power), j(Sk::kLeftThigh, -22),
                                    j(Sk::kLeftCalf, 34), j(Sk::kLeftFoot, -12), j(Sk::kSpine, 10, 4 * power),
                                    j(Sk::kHead, 18), j(Sk::kRightUpperArm, 25, 0, 45 + 15 * power),
                                    j(Sk::kLeftUpperArm, -50, 0, -55 - 15 * power), j(Sk::kLeftForearm, -20)},
                                   {}};
  const Pose follow =
      plant + Pose{{j(Sk::kRightThigh, -50 - 35 * power, sideFoot), j(Sk::kRightCalf, 6),
                    j(Sk::kRightFoot, 20 * power), j(Sk::kSpine, -6 * power, 12 * power),
                    j(Sk::kRightUpperArm, -15, 0, 45), j(Sk::kLeftUpperArm, 15, 0, -45), j(Sk::kHead, 8)},
                   {0, 0.01f, 0}};
  // The keys before contact are placed as shares of the time from start to contact, those after it
  // as shares of the time left. A pass with 0, 0.5 and 1.0 has the plant at 0.225, the backswing
  // at 0.375, the strike at 0.5, the follow-through at 0.65 and the recovery at 0.825.
  const float lead = contact - start;
  return {{start, stand()},
          {start + lead * 0.45f, plant},
          {start + lead * 0.75f, back},
          {contact, strike},
          {contact + (end - contact) * 0.3f, follow},
          {contact + (end - contact) * 0.65f,
           stand() + Pose{{j(Sk::kRightThigh, -20), j(Sk::kRightCalf, 25)}, {}}},
          {end, stand()}};
}

// A full kick that starts with the leg already drawn back: the foot meets the ball at `contact`.
std::vector<Key> strikeFromBackswing(float contact, float length) {
  // The start may fall before zero: for a contact at 0.15 it is -0.15, which puts the plant at
  // -0.015 and the backswing at 0.075. That does no harm, as both earlier keys are dropped and the
  // backswing is moved below.
  std::vector<Key> keys = kick(contact - 0.3f, contact, length, 1.0f);
  // The standing and planting keys go; the backswing becomes the first pose.
  keys.erase(keys.begin(), keys.begin() + 2);
  // Only the backswing moves, so the strike stays exactly at `contact`. The leg gains a little
  // time on its way down: 0.15 s instead of 0.075 in the example.
  keys.front().time = 0.0f;
  return keys;
}

// Running up to the ball in a few strides, then a full kick at `contact`.
std::vector<Key> runUpShot(float contact, float length) {
  // A run loop 0.6 long gives keys at 0 and 0.15, and each step takes half the loop, 0.3.
  const std::vector<Key> run = runHalf(0.6f);
  std::vector<Key> keys = {{0.0f, stand()}};
  float t = 0.2f;
  for (int step = 0; step < 2; ++step) {
    // The first step is taken as written and the second with the sides swapped, giving keys at
    // 0.2, 0.35, 0.5 and 0.65. The long stride comes at contact - 0.38, so contact has to be later
    // than 1.03 for the keys to stay in order.
    for (const Key& k : run) keys.push_back({t + k.time, step % 2 ? mirrored(k.pose) : k.pose});
    t += 0.3f;
  }
  // The last, long stride onto the planting foot.
  keys.push_back(
      {contact - 0.38f, Pose{{j(Sk::kLeftThigh, -42), j(Sk::kLeftCalf, 12), j(Sk::kRightThigh, 30),
                              j(Sk::kRightCalf, 70), j(Sk::kSpine, 8), j(Sk::kRightUpperArm, 25, 0, 25),
                              j(Sk::kLeftUpperArm, -40, 0, -30), j(Sk::kLeftForearm, -50)},
                             {0, -0.07f, 0}}});
  // The first two keys of the kick, standing and planting, are skipped because the long stride has
  // already put the foot down. What is used begins with the backswing, 0.075 s before contact.
  std::vector<Key> strike = kick(contact - 0.3f, contact, length, 1.0f);
  keys.insert(keys.end(), strike.begin() + 2, strike.end());
  return keys;
}

// A sideways dive to the keeper's left, landing at `land` s: the load, the take-off, the flight with the
// body laid out and the hands leading, the landing on the left side, lying, then curling up to rise.
std::vector<Key> diveLeft(bool high, float land, float length) {
  // A high dive stretches the arms almost in line with the body; a low one keeps them a little
  // further forward. Neither this pose nor the legs below move the pelvis, so the offsets added to
  // them count from the bind position.
  const Pose reach = high
                         ? Pose{{j(Sk::kRightUpperArm, -168, 0, 8), j(Sk::kLeftUpperArm, -168, 0, -4),
                                 j(Sk::kRightForearm, -8), j(Sk::kLeftForearm, -8), j(Sk::kHead, -10, 0, 10)},
                                {}}
                         : Pose{{j(Sk::kRightUpperArm, -150, 0, 15), j(Sk::kLeftUpperArm, -150, 0, 2),
                                 j(Sk::kRightForearm, -10), j(Sk::kLeftForearm, -10), j(Sk::kHead, -5, 0, 5)},
                                {}};
  const Pose legs{{j(Sk::kRightThigh, -8, 0, -10), j(Sk::kRightCalf, 15), j(Sk::kLeftThigh, -25, 0, -5),
                   j(Sk::kLeftCalf, 35), j(Sk::kRightFoot, 20), j(Sk::kLeftFoot, 20)},
                  {}};
  // Sinks first and shifts slightly to the right, away from the dive, before pushing off.
  const Pose load =
      crouch(55.0f, 12.0f) +
      Pose{{j(Sk::kSpine, 20, 0, 10), j(Sk::kChest, 5), j(Sk::kHead, -22), j(Sk::kRightUpperArm, -45, 0, 32),
            j(Sk::kLeftUpperArm, -45, 0, -32), j(Sk::kRightForearm, -40), j(Sk::kLeftForearm, -40)},
           {0.05f, 0, 0}};
  // Off the left foot: the right leg swings across as the body tips over.
  const Pose launch =
      reach + Pose{{j(Sk::kPelvis, 0, 0, 40), j(Sk::kSpine, 0, 0, 10), j(Sk::kLeftThigh, -30, 0, -20),
                    j(Sk::kLeftCalf, 70), j(Sk::kLeftFoot, 20), j(Sk::kRightThigh, -20, 0, -10),
                    j(Sk::kRightCalf, 40)},
                   {-0.2f, high ? 0.1f : 0.0f, 0}};
  // The body is nearly level by now, with the pelvis rolled 80 degrees to the left. Height is
  // where the two dives part most: 0.15 above the bind position when high, 0.42 below it when low.
  // Both then come down to the same grounded pose.
  const Pose flight =
      legs + reach +
      Pose{{j(Sk::kPelvis, 0, 0, 80), j(Sk::kSpine, -5, 0, 8)}, {-0.45f, high ? 0.15f : -0.42f, 0}};
  const Pose grounded =
      legs + reach + Pose{{j(Sk::kPelvis, 0, 0, 88), j(Sk::kSpine, -5, 0, 4)}, {-0.55f, -0.70f, 0}};
  // Built on the landing with no further pelvis move, so the body stays where it fell while the
  // limbs settle.
  const Pose lying = grounded + Pose{{j(Sk::kRightUpperArm, -120, 0, 30), j(Sk::kLeftUpperArm, -130, 0, 5),
                                      j(Sk::kRightForearm, -40), j(Sk::kRightCalf, 45), j(Sk::kLeftCalf, 60)},
                                     {}};
  const Pose curled{{j(Sk::kPelvis, 0, 0, 60), j(Sk::kSpine, 35, 0, -10), j(Sk::kHead, -20),
                     j(Sk::kRightThigh, -95), j(Sk::kRightCalf, 125), j(Sk::kLeftThigh, -95),
                     j(Sk::kLeftCalf, 125), j(Sk::kRightUpperArm, -60, 0, 20),
                     j(Sk::kLeftUpperArm, -70, 0, -10), j(Sk::kRightForearm, -50), j(Sk::kLeftForearm, -40)},
                    {-0.45f, -0.5f, 0}};
  // The dive ends half risen and still 0.3 to the left of its start, not back on the spot.
  // Whatever plays next has to take the pelvis from there.
  const Pose rising =
      crouch(100.0f, 8.0f) + Pose{{j(Sk::kSpine, 35), j(Sk::kHead, -25), j(Sk::kRightUpperArm, -50, 0, 20),
                                   j(Sk::kLeftUpperArm, -30, 0, -30), j(Sk::kRightForearm, -30)},
                                  {-0.3f, 0.0f, 0}};
  // The flight is timed by the landing and the getting up by what is left. With a landing at 0.6
  // in 1.3 s, take-off is at 0.27, full stretch at 0.468, lying at 0.845 and curled at 1.09. The
  // load is fixed at 0.1, so `land` must stay above about 0.23 for the order to hold.
  const float after = length - land;
  return {{0.0f, guard()},
          {0.1f, load},
          {land * 0.45f, launch},
          {land * 0.78f, flight},
          {land, grounded},
          {land + after * 0.35f, lying},
          {land + after * 0.7f, curled},
          {length, rising}};
}

using Clips = std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>;

// Names given to build() are the keys of the map, and the lists in clipsFor() and the controller's
// states look them up letter for letter. A renamed clip has to be renamed there too.
Clips makeAll() {
  Clips all;
  // emplace keeps the first clip under a name, so a second one with the same name would be dropped
  // without notice. std::move is only a cast here, so the name is still read from a live clip.
  auto add = [&](std::shared_ptr<AnimationClip> clip) { all.emplace(clip->name(), std::move(clip)); };

  // Field players.
  add(build("rest", 2.0f, WrapMode::Loop,
            {{0.0f, stand()},
             {1.0f, stand() + Pose{{j(Sk::kChest, 3), j(Sk::kRightUpperArm, 2, 0, 9),
                                    j(Sk::kLeftUpperArm, 2, 0, -9), j(Sk::kHead, 3)},
                                   {0, -0.006f, 0}}},
             {2.0f, stand()}}));
  const Pose handsOnKnees =
      crouch(45.0f, 4.0f) + Pose{{j(Sk::kSpine, 32), j(Sk::kChest, 14), j(Sk::kNeck, -12), j(Sk::kHead, -22),
                                  j(Sk::kRightUpperArm, -52, 0, 12), j(Sk::kLeftUpperArm, -52, 0, -12),
                                  j(Sk::kRightForearm, -22), j(Sk::kLeftForearm, -22)},
                                 {}};
  // The middle key leans the spine from 32 to 36 degrees and the chest from 14 to 17, while the
  // pelvis sinks by 0.012 more: one slow breath per loop.
  add(build("tired", 1.6f, WrapMode::Loop,
            {{0.0f, handsOnKnees},
             {0.8f, handsOnKnees + Pose{{j(Sk::kSpine, 36), j(Sk::kChest, 17)}, {0, -0.012f, 0}}},
             {1.6f, handsOnKnees}}));
  add(build("walk", 1.0f, WrapMode::Loop, stride(walkHalf(), 1.0f)));
  {
    // Walking backwards: the walk run in reverse, leaning back a little.
    std::vector<Key> back = stride(walkHalf(), 1.0f);
    // Flipping the times turns the order round as well, so the list is reversed straight after to
    // make them rise again from 0 to 1.
    for (Key& k : back) k.time = 1.0f - k.time;
    std::reverse(back.begin(), back.end());
    // This replaces the spine's turn in each key, so the twist of the spine in the forward walk
    // goes too, while the pelvis keeps its own.
    for (Key& k : back) k.pose = k.pose + Pose{{j(Sk::kSpine, -6)}, {}};
    // "walk_back" is the few steps back before a corner or a goal kick, which the kick waits for;
    // "retroceder_bucle" is the same steps kept up for as long as a player backs off.
    add(build("walk_back", 1.0f, WrapMode::Once, back));
    add(build("retroceder_bucle", 1.0f, WrapMode::Loop, back));
  }
  // Both calls need the same length: it puts the drive at 0.175, halfway to the mirrored strike at
  // 0.35.
  add(build("running", 0.7f, WrapMode::Loop, stride(runHalf(0.7f), 0.7f)));
  {
    std::vector<Key> weary = stride(runHalf(0.8f), 0.8f);
    for (Key& k : weary) {
      // Scaling comes first, so the stoop is not shrunk with the rest. The driving thigh goes from
      // -48 to -33.6 degrees, while the spine is set to a full 20 in place of its scaled 8.4.
      k.pose = scaled(k.pose, 0.7f) + Pose{{j(Sk::kSpine, 20), j(Sk::kHead, 12)}, {}};
    }
    add(build("runtired", 0.8f, WrapMode::Loop, weary));
  }
  // Goes through the knee drive with a deeper lean and ends on the first pose of "running", so the
  // loop can take over without a jump.
  add(build("start-run", 0.6f, WrapMode::Once,
            {{0.0f, stand()},
             {0.3f, runHalf(0.7f)[1].pose + Pose{{j(Sk::kSpine, 22)}, {}}},
             {0.6f, runHalf(0.7f)[0].pose}}));
  // The same times and end as "start-run", but the lean is less and the head is pitched forward.
  add(build("arranque_balon", 0.6f, WrapMode::Once,
            {{0.0f, stand()},
             {0.3f, runHalf(0.7f)[1].pose + Pose{{j(Sk::kSpine, 18), j(Sk::kHead, 15)}, {}}},
             {0.6f, runHalf(0.7f)[0].pose}}));
  // Starts on the first pose of "running" and ends on its mirror image, which is the pose that
  // loop reaches at half its length. The braking step between them drops into a crouch with pelvis
  // and spine twisted together.
  add(build("change-direction", 0.6f, WrapMode::Once,
            {{0.0f, runHalf(0.7f)[0].pose},
             {0.25f, crouch(40.0f, 10.0f) +
                         Pose{{j(Sk::kSpine, 15, -25, -10), j(Sk::kPelvis, 0, -20, -8),
                               j(Sk::kRightUpperArm, -20, 0, 40), j(Sk::kLeftUpperArm, 20, 0, -30)},
                              {0.05f, 0, 0}}},
             {0.6f, mirrored(runHalf(0.7f)[0].pose)}}));
  add(build("pass", 1.0f, WrapMode::Once, kick(0.0f, 0.5f, 1.0f, 0.0f)));
  // Full power with an earlier contact than the pass: plant at 0.18, backswing at 0.3, strike at
  // 0.4.
  add(build("shoot", 1.0f, WrapMode::Once, kick(0.0f, 0.4f, 1.0f, 1.0f)));
  add(build("shoot2", 1.8f, WrapMode::Once, runUpShot(1.3f, 1.8f)));
  {
    // A sliding tackle: down on the right hip, leaning back, the left leg sweeping in front along the
    // ground and the right knee up; then sitting up and standing.
    const Pose slide{
        {j(Sk::kPelvis, -35), j(Sk::kLeftThigh, -52, 0, -5), j(Sk::kLeftCalf, 4), j(Sk::kLeftFoot, 20),
         j(Sk::kRightThigh, -85, 0, 12), j(Sk::kRightCalf, 100), j(Sk::kRightFoot, -40),
         j(Sk::kSpine, -4, 0, -8), j(Sk::kHead, 22), j(Sk::kRightUpperArm, 45, 0, 40),
         j(Sk::kRightForearm, -15), j(Sk::kLeftUpperArm, -25, 0, -50), j(Sk::kLeftForearm, -30)},
        {0, -0.74f, 0}};
    // Halfway down: the pelvis is 0.15 below its bind position, and 0.74 below it once sliding.
    const Pose launch{
        {j(Sk::kPelvis, -15), j(Sk::kLeftThigh, -60), j(Sk::kLeftCalf, 10), j(Sk::kRightThigh, -40),
         j(Sk::kRightCalf, 70), j(Sk::kSpine, 5), j(Sk::kRightUpperArm, 30, 0, 30),
         j(Sk::kLeftUpperArm, -20, 0, -40), j(Sk::kLeftForearm, -30)},
        {0, -0.15f, 0}};
    const Pose sitUp{{j(Sk::kRightThigh, -110, 0, 8), j(Sk::kLeftThigh, -110, 0, -8), j(Sk::kRightCalf, 120),
                      j(Sk::kLeftCalf, 120), j(Sk::kRightFoot, -10), j(Sk::kLeftFoot, -10), j(Sk::kSpine, 40),
                      j(Sk::kHead, -10), j(Sk::kRightUpperArm, -40, 0, 25), j(Sk::kLeftUpperArm, -40, 0, -25),
                      j(Sk::kRightForearm, -30), j(Sk::kLeftForearm, -30)},
                     {0, -0.53f, 0}};
    // Held low from 0.35 to 0.8, with only the left leg stirring, then up in short steps. The
    // pelvis offset goes from -0.74 through -0.53, about -0.29 and about -0.09 to -0.01, so each
    // key of the rise is higher than the last and the figure never dips on its way up.
    add(build("tackle", 1.2f, WrapMode::Once,
              {{0.0f, runHalf(0.7f)[0].pose},
               {0.18f, launch},
               {0.35f, slide},
               {0.5f, slide + Pose{{j(Sk::kLeftFoot, 35), j(Sk::kLeftThigh, -58, 0, -5)}, {}}},
               {0.8f, slide},
               {1.0f, sitUp},
               {1.1f, crouch(95.0f) + Pose{{j(Sk::kSpine, 35), j(Sk::kRightUpperArm, -30, 0, 20),
                                            j(Sk::kLeftUpperArm, -30, 0, -20)},
                                           {}}},
               {1.15f, crouch(50.0f) + Pose{{j(Sk::kSpine, 15)}, {}}},
               {1.2f, stand()}}));
  }
  {
    const Pose jockey =
        crouch(48.0f, 10.0f) +
        Pose{{j(Sk::kSpine, 20), j(Sk::kChest, 5), j(Sk::kHead, -20), j(Sk::kRightUpperArm, -30, 0, 30),
              j(Sk::kLeftUpperArm, -30, 0, -30), j(Sk::kRightForearm, -40), j(Sk::kLeftForearm, -40)},
             {}};
    // The weight rocks from side to side: the pelvis shifts 0.04 one way and rolls 4 degrees with
    // it, then the reverse. The shift adds to the crouch's drop, so the height stays the same.
    add(build("alert", 1.2f, WrapMode::Loop,
              {{0.0f, jockey + Pose{{j(Sk::kPelvis, 0, 0, -4)}, {0.04f, 0, 0}}},
               {0.6f, jockey + Pose{{j(Sk::kPelvis, 0, 0, 4)}, {-0.04f, 0, 0}}},
               {1.2f, jockey + Pose{{j(Sk::kPelvis, 0, 0, -4)}, {0.04f, 0, 0}}}}));
  }
  {
    const Pose celebrate = armsUp(22.0f) + Pose{{j(Sk::kSpine, -6), j(Sk::kHead, -20)}, {}};
    const Pose crouched = crouch(45.0f) + celebrate;
    // No crouch in this one, so the legs are near straight and the pelvis rises to 0.16 above its
    // bind position; the crouched keys around it have it below.
    const Pose airborne =
        celebrate + Pose{{j(Sk::kRightThigh, -12), j(Sk::kLeftThigh, -8), j(Sk::kRightCalf, 35),
                          j(Sk::kLeftCalf, 25), j(Sk::kRightFoot, 25), j(Sk::kLeftFoot, 25),
                          j(Sk::kRightForearm, -35), j(Sk::kLeftForearm, -35)},
                         {0, 0.16f, 0}};
    // A hop that repeats: up from the crouch by 0.35, landing lightly bent at 0.62, then sinking
    // into the first pose again for the next jump.
    add(build("win", 1.0f, WrapMode::Loop,
              {{0.0f, crouched}, {0.35f, airborne}, {0.62f, crouch(25.0f) + celebrate}, {1.0f, crouched}}));
  }
  {
    const Pose slump =
        stand() + Pose{{j(Sk::kSpine, 14), j(Sk::kChest, 10), j(Sk::kNeck, 15), j(Sk::kHead, 32),
                        j(Sk::kRightUpperArm, 6, 0, 3), j(Sk::kLeftUpperArm, 6, 0, -3),
                        j(Sk::kRightForearm, -6), j(Sk::kLeftForearm, -6)},
                       {0, -0.02f, 0}};
    // The slump sways a little to one side, with the head sinking and turning, and comes back to
    // close the loop.
    add(build("lose", 2.4f, WrapMode::Loop,
              {{0.0f, slump},
               {1.2f, slump + Pose{{j(Sk::kSpine, 16, 0, 3), j(Sk::kHead, 36, 8)}, {}}},
               {2.4f, slump}}));
  }

  // Match keepers.
  add(build("gk_guard_rest", 1.6f, WrapMode::Loop,
            {{0.0f, guard()}, {0.8f, guard(48.0f) + Pose{{j(Sk::kSpine, 24)}, {}}}, {1.6f, guard()}}));
  // Ends upright with the ball at the chest, the pose in which "gk_throw_up" begins.
  add(build("gk_save", 1.0f, WrapMode::Once,
            {{0.0f, guard()},
             {0.25f, guard() + Pose{{j(Sk::kRightUpperArm, -85, 0, 12), j(Sk::kLeftUpperArm, -85, 0, -12),
                                     j(Sk::kRightForearm, -15), j(Sk::kLeftForearm, -15), j(Sk::kSpine, 15)},
                                    {}}},
             {0.45f, crouch(30.0f) + ballToChest() + Pose{{j(Sk::kSpine, 32), j(Sk::kHead, 10)}, {}}},
             {1.0f, stand() + ballToChest() + Pose{{j(Sk::kSpine, 12)}, {}}}}));
  // Shared by the end of "gk_save_down" and the start of "gk_raise_ball", so the second can follow
  // the first without a jump. Changing it in one clip alone would break that join.
  const Pose gathered =
      crouch(110.0f, 6.0f) + ballToChest() + Pose{{j(Sk::kSpine, 40), j(Sk::kHead, -10)}, {}};
  // The last two keys are the same pose, which holds the keeper still over the ball for the final
  // 0.3 s.
  add(build(
      "gk_save_down", 1.0f, WrapMode::Once,
      {{0.0f, guard()},
       {0.35f, crouch(110.0f, 6.0f) + Pose{{j(Sk::kSpine, 50), j(Sk::kRightUpperArm, -55, 0, 10),
                                            j(Sk::kLeftUpperArm, -55, 0, -10), j(Sk::kRightForearm, -20),
                                            j(Sk::kLeftForearm, -20), j(Sk::kHead, -15)},
                                           {}}},
       {0.7f, gathered},
       {1.0f, gathered}}));
  // The two poses off the ground are not built on a crouch, so their 0.32 and 0.12 are heights
  // above the bind position. The hands come down with the ball as the body falls, and the clip
  // ends standing with it at the chest.
  add(build("gk_save_up", 1.0f, WrapMode::Once,
            {{0.0f, guard()},
             {0.15f, crouch(60.0f) + Pose{{j(Sk::kSpine, 15), j(Sk::kRightUpperArm, -60, 0, 20),
                                           j(Sk::kLeftUpperArm, -60, 0, -20)},
                                          {}}},
             {0.4f, armsUp(8.0f) + Pose{{j(Sk::kRightThigh, -45), j(Sk::kRightCalf, 70), j(Sk::kLeftCalf, 20),
                                         j(Sk::kHead, -25), j(Sk::kSpine, -5)},
                                        {0, 0.32f, 0}}},
             {0.6f, Pose{{j(Sk::kRightUpperArm, -120, 0, 15), j(Sk::kLeftUpperArm, -120, 0, -15),
                          j(Sk::kRightForearm, -60), j(Sk::kLeftForearm, -60), j(Sk::kRightThigh, -20),
                          j(Sk::kRightCalf, 30)},
                         {0, 0.12f, 0}}},
             {0.8f, crouch(45.0f) + ballToChest() + Pose{{j(Sk::kSpine, 20)}, {}}},
             {1.0f, stand() + ballToChest()}}));
  // Takes up where "gk_save_down" leaves off and ends where "gk_throw_up" starts.
  add(build("gk_raise_ball", 1.0f, WrapMode::Once,
            {{0.0f, gathered},
             {0.5f, crouch(55.0f) + ballToChest() + Pose{{j(Sk::kSpine, 25)}, {}}},
             {1.0f, stand() + ballToChest()}}));
  {
    // Overarm with the right arm; the ball leaves the hand at 0.65 of the clip.
    const float length = 1.4f;
    // Comes to 0.91 s. The neighbouring keys sit at fixed times, 0.6 and 1.1, so a new length or
    // share must keep the release between them, and the length above 1.1.
    const float release = 0.65f * length;
    add(build("gk_throw_up", length, WrapMode::Once,
              {{0.0f, stand() + ballToChest()},
               {0.25f, stand() + Pose{{j(Sk::kRightUpperArm, -100, 0, 45), j(Sk::kRightForearm, -70),
                                       j(Sk::kLeftUpperArm, -60, 0, -10), j(Sk::kLeftForearm, -20),
                                       j(Sk::kSpine, 0, 20), j(Sk::kPelvis, 0, 10), j(Sk::kLeftThigh, -15),
                                       j(Sk::kLeftCalf, 10)},
                                      {}}},
               {0.6f, stand() + Pose{{j(Sk::kRightUpperArm, -190, 0, 30), j(Sk::kRightForearm, -100),
                                      j(Sk::kLeftUpperArm, -75, 0, -5), j(Sk::kLeftForearm, -10),
                                      j(Sk::kSpine, -10, 30), j(Sk::kPelvis, 0, 15), j(Sk::kLeftThigh, -25),
                                      j(Sk::kLeftCalf, 12), j(Sk::kRightCalf, 15)},
                                     {}}},
               {release, stand() + Pose{{j(Sk::kRightUpperArm, -135, 0, 18), j(Sk::kRightForearm, -10),
                                         j(Sk::kLeftUpperArm, -20, 0, -20), j(Sk::kSpine, 14, -8),
                                         j(Sk::kLeftThigh, -25), j(Sk::kLeftCalf, 20)},
                                        {}}},
               {1.1f, stand() + Pose{{j(Sk::kRightUpperArm, -55, 0, 10), j(Sk::kRightForearm, -20),
                                      j(Sk::kSpine, 24, -18), j(Sk::kLeftThigh, -20), j(Sk::kLeftCalf, 25),
                                      j(Sk::kRightThigh, 15)},
                                     {}}},
               {length, stand()}}));
  }
  // Both heights land at 0.6; the high dive has 0.1 s more to get up. The right-hand clips are the
  // left ones mirrored key by key, so times match and a change to diveLeft() reaches all four.
  for (bool high : {true, false}) {
    const float length = high ? 1.3f : 1.2f;
    const std::vector<Key> left = diveLeft(high, 0.6f, length);
    std::vector<Key> right = left;
    for (Key& k : right) k.pose = mirrored(k.pose);
    add(build(high ? "gk_clear_left_up" : "gk_clear_left_down", length, WrapMode::Once, left));
    add(build(high ? "gk_clear_right_up" : "gk_clear_right_down", length, WrapMode::Once, right));
  }

  // The shoot-out keeper.
  add(build("idle", 2.0f, WrapMode::Loop,
            {{0.0f, guard()},
             {1.0f, guard(48.0f) + Pose{{j(Sk::kPelvis, 0, 4), j(Sk::kHead, -22, -6)}, {}}},
             {2.0f, guard()}},
            {{2.0f, "onAnimEnd_Idle"}}));
  {
    // Side steps to the keeper's left: the left foot out, then the right one closing.
    const Pose wide = guard();
    // The left leg lifts and goes out from 12 to 28 degrees of spread, while the right keeps the
    // stance.
    const Pose leftOut =
        guard() + Pose{{j(Sk::kLeftThigh, -30, 0, -28), j(Sk::kLeftCalf, 55)}, {-0.03f, 0.01f, 0}};
    const Pose closing =
        guard() + Pose{{j(Sk::kRightThigh, -30, 0, 2), j(Sk::kRightCalf, 55), j(Sk::kLeftThigh, -25, 0, -18)},
                       {-0.02f, 0.01f, 0}};
    // The pelvis comes back to the middle at 0.3 and again at 0.6, so the clip only steps on the
    // spot. The travel across the goal has to come from whoever moves the figure.
    const std::vector<Key> left = {
        {0.0f, wide}, {0.15f, leftOut}, {0.3f, wide}, {0.45f, closing}, {0.6f, wide}};
    std::vector<Key> right = left;
    for (Key& k : right) k.pose = mirrored(k.pose);
    add(build("move left", 0.6f, WrapMode::Loop, left));
    add(build("move right", 0.6f, WrapMode::Loop, right));
  }
  {
    // "save" is the dive to the right and "save left" the one to the left. Their keys share the
    // same times, which keeps take-off and landing together when the controller blends the two.
    std::vector<Key> right = diveLeft(true, 0.55f, 1.2f);
    for (Key& k : right) k.pose = mirrored(k.pose);
    add(build("save", 1.2f, WrapMode::Once, right));
    add(build("save left", 1.2f, WrapMode::Once, diveLeft(true, 0.55f, 1.2f)));
  }
  // Straight up, with no sideways move, and back into the guard stance, where "idle" starts.
  add(build("save center", 1.0f, WrapMode::Once,
            {{0.0f, guard()},
             {0.15f, crouch(60.0f) + Pose{{j(Sk::kSpine, 15)}, {}}},
             {0.4f, armsUp(12.0f) + Pose{{j(Sk::kRightForearm, -30), j(Sk::kLeftForearm, -30),
                                          j(Sk::kHead, -15), j(Sk::kRightCalf, 25), j(Sk::kLeftCalf, 25),
                                          j(Sk::kRightFoot, 20), j(Sk::kLeftFoot, 20)},
                                         {0, 0.25f, 0}}},
             {0.75f, crouch(40.0f) + ballToChest() + Pose{{j(Sk::kSpine, 20)}, {}}},
             {1.0f, guard()}}));

  // The shoot-out kickers.
  {
    // The upper arms stand out by 40 degrees and the forearms fold back in by 73, which brings the
    // hands to the hips.
    const Pose handsOnHips =
        stand() + Pose{{j(Sk::kRightUpperArm, -5, 0, 40), j(Sk::kLeftUpperArm, -5, 0, -40),
                        j(Sk::kRightForearm, 0, 0, -73), j(Sk::kLeftForearm, 0, 0, 73)},
                       {}};
    add(build("stadium rest", 2.4f, WrapMode::Loop,
              {{0.0f, handsOnHips},
               {1.2f, handsOnHips + Pose{{j(Sk::kPelvis, 0, 0, 3), j(Sk::kHead, 4, 10), j(Sk::kLeftCalf, 14)},
                                         {0.01f, -0.01f, 0}}},
               {2.4f, handsOnHips}}));
  }
  // The defensive wall: hands guarding the body, and the jump as the ball is struck, at its highest
  // about 0.4 s after the kick, when the ball reaches a wall 11 units away.
  {
    // Based on stand(), so it carries that pose's pelvis offset of -0.01 into everything laid on
    // it below.
    const Pose guarded =
        stand() + Pose{{j(Sk::kRightUpperArm, -14, 0, -10), j(Sk::kLeftUpperArm, -14, 0, 10),
                        j(Sk::kRightForearm, -58, 0, -38), j(Sk::kLeftForearm, -58, 0, 38), j(Sk::kHead, -4)},
                       {}};
    add(build("wall stand", 1.8f, WrapMode::Loop,
              {{0.0f, guarded},
               {0.9f, guarded + Pose{{j(Sk::kChest, 3), j(Sk::kHead, -6, 4), j(Sk::kRightCalf, 9)},
                                     {0, -0.01f, 0}}},
               {1.8f, guarded}}));
    const Pose airborne =
        guarded + Pose{{j(Sk::kRightThigh, -8), j(Sk::kLeftThigh, -8), j(Sk::kRightCalf, 22),
                        j(Sk::kLeftCalf, 22), j(Sk::kRightFoot, 28), j(Sk::kLeftFoot, 28), j(Sk::kHead, -10)},
                       {0, 0.34f, 0}};
    // Pelvis offsets add through the layers: about -0.09 in the crouch at 0.12, then 0.33 at 0.26,
    // and -0.01 + 0.34 + 0.08 = 0.41 at the top. The later crouch takes up the landing before the
    // arms-in stance returns.
    add(build("wall jump", 0.9f, WrapMode::Once,
              {{0.0f, guarded},
               {0.12f, guarded + crouch(48.0f) + Pose{{j(Sk::kSpine, 14)}, {}}},
               {0.26f, airborne},
               {0.4f, airborne + Pose{{j(Sk::kRightCalf, 40), j(Sk::kLeftCalf, 40)}, {0, 0.08f, 0}}},
               {0.6f, guarded + crouch(36.0f) + Pose{{j(Sk::kSpine, 10)}, {}}},
               {0.9f, guarded}}));
  }
  // The player's kicker strikes as the swipe sends the ball off: no run-up, the foot through at once.
  add(build("3D_shot", 1.0f, WrapMode::Once, strikeFromBackswing(0.15f, 1.0f), {{0.15f, "Mykick"}}));
  // The contact time is written twice, once for the pose and once for the event. They must be
  // changed together, or the event would fire before or after the foot meets the ball; the same
  // goes for 0.15 in "3D_shot".
  add(build("Aikick", 1.6f, WrapMode::Once, runUpShot(1.2f, 1.6f), {{1.2f, "Aikick"}}));
  return all;
}

// The set is built on the first call, and C++ makes sure that happens once even if threads arrive
// together. The first caller pays for building all the clips.
const Clips& library() {
  static const Clips all = makeAll();
  return all;
}

}  // namespace

std::shared_ptr<const AnimationClip> ClipLibrary::clip(std::string_view name) {
  // The map's std::less<> lets it be searched with a string_view directly, without making a string
  // first.
  const auto it = library().find(name);
  if (it != library().end()) return it->second;
  // A wrong name is logged and gives null rather than stopping the program, so callers that may
  // pass an unknown name have to check.
  engine::log::error("Clip library: no clip '" + std::string(name) + "'");
  return nullptr;
}

// The views point at the map's own keys, which stay put because the map is not changed after it is
// built. They come in the map's sorted order, not the order of makeAll().
const std::vector<std::string_view>& ClipLibrary::names() {
  static const std::vector<std::string_view> all = [] {
    std::vector<std::string_view> names;
    for (const auto& [name, clip] : library()) names.push_back(name);
    return names;
  }();
  return all;
}

// The result is a new vector of shared clips in the order of the chosen list. A listed name that
// the library lacks would leave a null in it, since clip() only logs.
std::vector<std::shared_ptr<const AnimationClip>> ClipLibrary::clipsFor(Cast cast) {
  static const std::vector<std::string_view> field = {
      "rest",    "tired",    "walk",      "walk_back",      "retroceder_bucle",
      "running", "runtired", "start-run", "arranque_balon", "change-direction",
      "pass",    "shoot",    "shoot2",    "tackle",         "alert",
      "win",     "lose"};
  static const std::vector<std::string_view> keeper = {"gk_guard_rest",
                                                       "rest",
                                                       "walk",
                                                       "walk_back",
                                                       "running",
                                                       "gk_save",
                                                       "gk_save_down",
                                                       "gk_save_up",
                                                       "gk_raise_ball",
                                                       "gk_throw_up",
                                                       "gk_clear_left_up",
                                                       "gk_clear_left_down",
                                                       "gk_clear_right_up",
                                                       "gk_clear_right_down",
                                                       "shoot",
                                                       "win",
                                                       "lose"};
  static const std::vector<std::string_view> penalty = {"idle", "move left", "move right",
                                                        "save", "save left", "save center"};
  static const std::vector<std::string_view> kicker = {"stadium rest", "3D_shot", "Aikick", "rest",
                                                       "shoot",        "win",     "lose"};
  static const std::vector<std::string_view> wall = {"wall stand", "wall jump"};
  // The kicker's list is the fallback: a new Cast value without its own branch here would get it
  // silently.
  const std::vector<std::string_view>& chosen = cast == Cast::FieldPlayer     ? field
                                                : cast == Cast::MatchKeeper   ? keeper
                                                : cast == Cast::PenaltyKeeper ? penalty
                                                : cast == Cast::Wall          ? wall
                                                                              : kicker;
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  for (std::string_view name : chosen) clips.push_back(clip(name));
  return clips;
}

void ClipLibrary::addTo(engine::ClipPlayer& player, Cast cast) {
  for (const auto& c : clipsFor(cast)) player.addClip(c);
}

namespace {

// A copy of a clip whose pelvis travels `width` times as far sideways.
std::shared_ptr<const AnimationClip> widened(const std::shared_ptr<const AnimationClip>& clip, float width) {
  // With nothing to change, the library's own clip is returned and no copy is made; null passes
  // straight through.
  if (!clip || width == 1.0f) return clip;
  // The library's clip is shared with other players, so the widening is done on a copy.
  auto wide = std::make_shared<AnimationClip>(*clip);
  // The stored x is the bind position plus the move, so this scales just the travel as long as the
  // pelvis rests at x = 0. With a width of 1.5 the landing goes from -0.55 to -0.825; height,
  // timing and limbs stay as they were.
  for (engine::BoneTrack::PositionKey& key : wide->track(Sk::kPelvis).positions) key.value.x *= width;
  return wide;
}

// The defaults leave the clips as the library has them. The fields are filled by position in the
// functions below, so their order matters.
struct KeeperTiming {
  float diveSpeed = 1.0f;
  float diveWidth = 1.0f;
  // Seconds a pass of "idle" lasts; 0 keeps the clip's own length.
  float idleSeconds = 0.0f;
};

// Makes a new controller on each call, so keepers with different timing do not affect each other.
// No transition here leads into "save" or "save center": the code using the controller has to
// start a dive itself.
std::shared_ptr<engine::AnimatorController> keeperController(const KeeperTiming& timing) {
  using Mode = engine::AnimatorCondition::Mode;
  auto c = std::make_shared<engine::AnimatorController>("penalty keeper");
  // Starts halfway between the two dives, 0 being right and 1 left, so it should be set before
  // "save" is entered.
  c->addFloat("direction", 0.5f);
  c->addFloat("distance");
  c->addFloat("height");
  c->addInt("move");
  c->addBool("left");
  const std::shared_ptr<const AnimationClip> idle = ClipLibrary::clip("idle");
  // Playing speed is the clip's length over the wanted time: a 2 s clip asked to last 4 s runs at
  // 0.5. A missing clip or a time of zero or less gives 1, which also avoids dividing by zero.
  c->addState({"idle", idle, idle && timing.idleSeconds > 0.0f ? idle->length() / timing.idleSeconds : 1.0f});
  c->addState({"move left", ClipLibrary::clip("move left")});
  c->addState({"move right", ClipLibrary::clip("move right")});
  // Has no clip of its own: "direction" mixes the two dives listed below. Speed and width apply to
  // both, so they stay matched.
  c->addState({"save",
               nullptr,
               timing.diveSpeed,
               "direction",
               {{0.0f, widened(ClipLibrary::clip("save"), timing.diveWidth)},
                {1.0f, widened(ClipLibrary::clip("save left"), timing.diveWidth)}}});
  // Takes the dive speed but not the width, since its pelvis has no sideways travel to scale.
  c->addState({"save center", ClipLibrary::clip("save center"), timing.diveSpeed});
  // A move of -2 steps left, 2 steps right and 0 returns to idle. The values -1 and 1 meet none of
  // these conditions, so the present state carries on.
  for (const char* from : {"idle", "move right"})
    c->addTransition({from, "move left", {{"move", Mode::Less, -1.0f}}, {}, 0.1f});
  for (const char* from : {"idle", "move left"})
    c->addTransition({from, "move right", {{"move", Mode::Greater, 1.0f}}, {}, 0.1f});
  for (const char* from : {"move left", "move right"})
    c->addTransition({from, "idle", {{"move", Mode::Equals, 0.0f}}, {}, 0.15f});
  // These go back to idle without a condition on any parameter, so nobody has to reset one after a
  // save.
  for (const char* from : {"save", "save center"}) c->addTransition({from, "idle", {}, 1.0f, 0.25f});
  return c;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> ClipLibrary::penaltyKeeperController(float diveSpeed,
                                                                                 float diveWidth,
                                                                                 float idleSeconds) {
  return keeperController({diveSpeed, diveWidth, idleSeconds});
}

// Only the idle is retimed; dives keep their normal speed and width. The idle's event sits at the
// very end of its clip, so with a window of 0.8 it is reached after 0.8 s, at 2.5 times the normal
// speed.
std::shared_ptr<engine::AnimatorController> ClipLibrary::penaltyKeeperTimingController(float window) {
  return keeperController({1.0f, 1.0f, window});
}

}  // namespace art
