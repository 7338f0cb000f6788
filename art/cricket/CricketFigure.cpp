/*
 * Draws a side-on cricketer, facing +x, from a pose and a role. The role picks the paints and
 * headgear, the pose gives hip, lean, hands and feet, and reach() finds the elbows and knees in
 * between. paint() lays the limbs from the far side to the near one, so its call order is the
 * figure's depth. batMiddle() and frontHandReached() repeat parts of the same geometry for
 * callers, and must change together with the drawing.
 */
#include "art/cricket/CricketFigure.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace art {

namespace {

using engine::Color;
using engine::Vector2;
using Role = CricketFigure::Role;

// Greys for the parts that take a material colour: the light they catch.
constexpr Paint kShirt{{0.97f, 0.97f, 0.97f}, PaintChannel::Primary};
constexpr Paint kTrousers{{0.78f, 0.78f, 0.78f}, PaintChannel::Primary};
constexpr Paint kSleeve{{0.97f, 0.97f, 0.97f}, PaintChannel::Secondary};
constexpr Paint kHeadwear{{0.93f, 0.93f, 0.93f}, PaintChannel::Secondary};
constexpr Paint kSkin{{0.97f, 0.97f, 0.97f}, PaintChannel::Skin};
// Parts in their own colours.
constexpr Paint kPads{{0.96f, 0.96f, 0.92f}};
constexpr Paint kPadRidge{{0.78f, 0.79f, 0.80f}};
constexpr Paint kShoe{{0.94f, 0.94f, 0.96f}};
constexpr Paint kSole{{0.30f, 0.30f, 0.34f}};
constexpr Paint kBattingGlove{{0.97f, 0.97f, 0.98f}};
constexpr Paint kKeepingGlove{{0.95f, 0.86f, 0.58f}};
constexpr Paint kBlade{{0.95f, 0.82f, 0.56f}};
constexpr Paint kGrip{{0.16f, 0.16f, 0.22f}};
constexpr Paint kGrille{{0.55f, 0.58f, 0.63f}};
constexpr Paint kEye{{0.10f, 0.09f, 0.11f}};
constexpr Paint kHair{{0.18f, 0.12f, 0.08f}};
constexpr Paint kBall{{0.78f, 0.10f, 0.09f}};
constexpr Paint kUmpireShirt{{0.97f, 0.97f, 0.99f}};
constexpr Paint kUmpireTrousers{{0.17f, 0.18f, 0.24f}};
constexpr Paint kUmpireHat{{0.97f, 0.95f, 0.86f}};
constexpr Paint kUmpireSkin{{0.86f, 0.66f, 0.50f}};
// The figure's shadow on the ground.
constexpr Color kShadow{0.0f, 0.0f, 0.0f, 0.22f};
// The far arm and leg are in shadow.
constexpr float kFarShade = 0.80f;

// Only brightness changes; the channel and alpha stay, so a shaded part still takes its material
// colour.
Paint shaded(Paint paint, float shade) {
  paint.colour = {paint.colour.r * shade, paint.colour.g * shade, paint.colour.b * shade, paint.colour.a};
  return paint;
}

// 0 degrees points straight down and 90 along +x.
Vector2 direction(float degrees) {
  const float r = degrees * engine::mathf::kDeg2Rad;
  return {std::sin(r), -std::cos(r)};
}

// 0 is upright, and a positive lean tips towards +x.
Vector2 up(float lean) {
  const float r = lean * engine::mathf::kDeg2Rad;
  return {std::sin(r), std::cos(r)};
}

// The middle joint of a two-part limb from `root` reaching for `target`, bent to the side of `bend`;
// the end lands on the target when it is in reach, else as far towards it as the limb goes.
struct Reach {
  Vector2 joint;
  Vector2 end;
};

Reach reach(Vector2 root, Vector2 target, float first, float second, Vector2 bend) {
  Vector2 toward = target - root;
  // The floor keeps the next division finite when the target sits on the root.
  const float wanted = std::max(toward.magnitude(), 1e-3f);
  toward = toward / wanted;
  // A triangle needs a distance between the difference and the sum of its other sides. Parts of 20
  // and 15 allow 5.01 to 34.99, so a target 40 away leaves the limb almost straight and short of
  // it.
  const float distance = std::clamp(wanted, std::fabs(first - second) + 0.01f, first + second - 0.01f);
  // The law of cosines gives the angle at the root: parts 3 and 4 over a distance of 5 give 18 /
  // 30 = 0.6, about 53 degrees.
  const float cosine = (first * first + distance * distance - second * second) / (2.0f * first * distance);
  const float angle = std::acos(std::clamp(cosine, -1.0f, 1.0f));
  const auto turned = [&](float a) {
    return Vector2(toward.x * std::cos(a) - toward.y * std::sin(a),
                   toward.x * std::sin(a) + toward.y * std::cos(a));
  };
  const Vector2 one = root + turned(angle) * first;
  const Vector2 other = root + turned(-angle) * first;
  // The two solutions mirror each other across the line to the target; the one further along
  // `bend` wins, and a tie goes to the first.
  const Vector2 joint = Vector2::dot(one - root, bend) >= Vector2::dot(other - root, bend) ? one : other;
  return {joint, joint + (root + toward * distance - joint).normalized() * second};
}

bool padded(Role role) {
  return role == Role::Batter || role == Role::Keeper;
}

// The defaults dress the bowler and fielder, with bare forearms and hands; outfitOf() changes only
// what differs.
struct Outfit {
  Paint shirt = kShirt;
  Paint trousers = kTrousers;
  Paint upperArm = kSleeve;
  Paint forearm = kSkin;
  Paint skin = kSkin;
  Paint glove = kSkin;
  float gloveRadius = 3.6f;
};

Outfit outfitOf(Role role) {
  Outfit o;
  switch (role) {
    case Role::Batter:
      o.forearm = kSleeve;
      o.glove = kBattingGlove;
      o.gloveRadius = 4.3f;
      break;
    case Role::Keeper:
      o.forearm = kSleeve;
      o.glove = kKeepingGlove;
      o.gloveRadius = 5.6f;
      break;
    case Role::Umpire:
      o.shirt = kUmpireShirt;
      o.trousers = kUmpireTrousers;
      o.upperArm = kUmpireShirt;
      o.forearm = kUmpireShirt;
      o.skin = kUmpireSkin;
      o.glove = kUmpireSkin;
      break;
    case Role::Bowler:
    case Role::Fielder:
      break;
  }
  return o;
}

void leg(MaskedPainter& p, Vector2 root, Vector2 foot, Role role, const Outfit& outfit, float shade) {
  const Reach r = reach(root, foot, CricketFigure::kThigh, CricketFigure::kShin, {1.0f, 0.1f});
  // Built on the reached end, not on `foot`, so the shoe stays on the leg when the foot is out of
  // reach.
  const Vector2 toe = r.end + Vector2(8.5f, 0.0f);
  // The leg's outlines go down before its fills, which then cover them where the parts join.
  p.limbOutline(root, r.joint, 6.6f, 5.6f);
  p.limbOutline(r.joint, r.end, 5.6f, 4.3f);
  p.limbOutline(r.end + Vector2(-1.5f, -1.0f), toe, 3.4f, 3.0f);
  p.limbFill(root, r.joint, 6.6f, 5.6f, shaded(outfit.trousers, shade));
  p.limbFill(r.joint, r.end, 5.6f, 4.3f, shaded(outfit.trousers, shade));
  p.limbFill(r.end + Vector2(-1.5f, -1.0f), toe, 3.4f, 3.0f, shaded(kShoe, shade));
  p.detail(r.end + Vector2(-3.5f, -3.8f), toe + Vector2(1.0f, -2.6f), 1.1f, kSole);
  if (padded(role)) {
    const Vector2 along = (r.end - r.joint).normalized();
    const Vector2 top = r.joint - along * 4.0f;
    const Vector2 bottom = r.end - along * 1.0f;
    p.limb(top, bottom, 6.2f, 5.4f, shaded(kPads, shade));
    // Across the shin: for a shin straight down, (0, -1), this is (-1, 0), and the outer ridges
    // lie 2.4 to each side of the middle one.
    const Vector2 side(along.y, -along.x);
    for (const float s : {-2.4f, 0.0f, 2.4f}) p.detail(top + side * s, bottom + side * s, 0.55f, kPadRidge);
  }
}

void arm(MaskedPainter& p, Vector2 shoulder, Vector2 hand, const Outfit& outfit, float shade) {
  // The elbow drops down and a little back. frontHandReached() and the held ball in paint() use
  // the same bend and must keep to it.
  const Reach r = reach(shoulder, hand, CricketFigure::kUpperArm, CricketFigure::kForearm, {-0.35f, -1.0f});
  p.limbOutline(shoulder, r.joint, 4.7f, 4.0f);
  p.limbOutline(r.joint, r.end, 3.9f, 3.3f);
  p.limbFill(r.joint, r.end, 3.9f, 3.3f, shaded(outfit.forearm, shade));
  p.limbFill(shoulder, r.joint, 4.7f, 4.0f, shaded(outfit.upperArm, shade));
  p.ellipse(r.end, {outfit.gloveRadius, outfit.gloveRadius}, shaded(outfit.glove, shade));
}

void head(MaskedPainter& p, Vector2 neck, float lean, Role role, const Outfit& outfit) {
  // The head takes half the body's lean: when the body leans 20 degrees, the head is set off at
  // 10.
  const Vector2 centre = neck + up(lean * 0.5f) * 10.5f;
  p.limb(neck - up(lean) * 2.0f, centre, 4.2f, 4.2f, outfit.skin);
  p.ellipse(centre, {8.6f, 9.4f}, outfit.skin);
  p.detail(centre + Vector2(4.6f, 1.8f), centre + Vector2(4.6f, 1.8f), 1.2f, kEye);
  switch (role) {
    case Role::Batter:
    case Role::Keeper:
      // The shell over the crown and the back, the side guard over the ear, the peak, and the grille
      // in front of the face.
      p.ellipse(centre + Vector2(-2.2f, 3.8f), {9.0f, 7.6f}, kHeadwear);
      p.ellipse(centre + Vector2(-2.5f, -1.5f), {3.6f, 4.6f}, kHeadwear);
      p.limb(centre + Vector2(4.0f, 6.0f), centre + Vector2(12.0f, 4.8f), 1.7f, 1.4f, kHeadwear);
      p.detail(centre + Vector2(9.6f, 3.6f), centre + Vector2(8.4f, -7.4f), 0.8f, kGrille);
      p.detail(centre + Vector2(2.5f, -1.0f), centre + Vector2(10.0f, -1.0f), 0.8f, kGrille);
      p.detail(centre + Vector2(2.0f, -5.2f), centre + Vector2(9.2f, -5.2f), 0.8f, kGrille);
      break;
    case Role::Umpire:
      p.ellipse(centre + Vector2(0.0f, 7.5f), {7.6f, 4.8f}, kUmpireHat);
      p.limb(centre + Vector2(-12.5f, 5.4f), centre + Vector2(12.5f, 5.4f), 1.8f, 1.8f, kUmpireHat);
      break;
    case Role::Bowler:
    case Role::Fielder:
      p.flatEllipse(centre + Vector2(-7.0f, 0.5f), {2.2f, 3.6f}, kHair);
      p.ellipse(centre + Vector2(-0.6f, 4.6f), {8.8f, 5.6f}, kHeadwear);
      p.limb(centre + Vector2(4.5f, 5.0f), centre + Vector2(13.0f, 4.2f), 1.9f, 1.5f, kHeadwear);
      break;
  }
}

// The kit's second colour down the front of the shirt and round the collar.
void shirtTrim(MaskedPainter& p, Vector2 hip, Vector2 spine, const Outfit& outfit) {
  if (outfit.shirt.channel != PaintChannel::Primary) return;
  const Vector2 front(spine.y, -spine.x);
  const Vector2 neck = hip + spine * CricketFigure::kTorso;
  p.detail(hip + spine * 5.0f + front * 7.2f, hip + spine * (CricketFigure::kTorso - 9.0f) + front * 8.6f,
           1.3f, kSleeve);
  p.detail(neck - spine * 5.5f - front * 3.5f, neck - spine * 4.5f + front * 5.5f, 1.7f, kSleeve);
}

void bat(MaskedPainter& p, const CricketPose& pose) {
  const Vector2 d = direction(pose.bat);
  const Vector2 grip = pose.frontHand;
  // batReach scales handle and blade alike: at 0.5 the toe lies half as far from the hand, at the
  // same angle.
  const Vector2 shoulder = grip + d * (CricketFigure::kHandle * pose.batReach);
  const Vector2 toe = grip + d * ((CricketFigure::kHandle + CricketFigure::kBlade) * pose.batReach);
  p.limb(grip - d * 3.0f, shoulder, 1.8f, 1.8f, kGrip);
  p.limb(shoulder, toe, 3.0f, 3.9f, kBlade);
  // The ridge down the back of the blade, as it shows from the side.
  p.detail(shoulder + d * 3.0f, toe - d * 2.0f, 0.6f, shaded(kBlade, 0.82f));
}

}  // namespace

// Aims 0.6 of the way down the blade, with the same scaling as bat(); at batReach 0 it is the hand
// itself.
Vector2 CricketFigure::batMiddle(const CricketPose& pose) {
  return pose.frontHand + direction(pose.bat) * ((kHandle + kBlade * 0.6f) * pose.batReach);
}

// Mirrors the near shoulder and arm of paint(), so without a bat this is where that hand is drawn.
// With one, paint() moves the near hand 6 units down the handle.
Vector2 CricketFigure::frontHandReached(const CricketPose& pose) {
  const Vector2 shoulder = pose.hip + up(pose.lean) * (kTorso - 4.0f) + Vector2(1.0f, 0.0f);
  return reach(shoulder, pose.frontHand, kUpperArm, kForearm, {-0.35f, -1.0f}).end;
}

void CricketFigure::paint(MaskedPainter& painter, const CricketPose& pose, Role role) {
  const Outfit outfit = outfitOf(role);
  const Vector2 spine = up(pose.lean);
  const Vector2 neck = pose.hip + spine * kTorso;
  const Vector2 farShoulder = pose.hip + spine * (kTorso - 4.0f) + Vector2(-2.0f, 0.0f);
  const Vector2 nearShoulder = pose.hip + spine * (kTorso - 4.0f) + Vector2(1.0f, 0.0f);
  // A batReach above zero is what puts the bat in, whatever the role; both hands then go to the
  // handle and backHand is not used.
  const bool batting = pose.batReach > 0.0f;
  const Vector2 farHand = batting ? pose.frontHand : pose.backHand;
  const Vector2 nearHand = batting ? pose.frontHand + direction(pose.bat) * 6.0f : pose.frontHand;

  const float between = (pose.backFoot.x + pose.frontFoot.x) * 0.5f;
  // Fixed to kGround rather than to the feet, so it stays down when a pose lifts them.
  painter.flatEllipse({between + 3.0f, kGround - 1.0f}, {24.0f, 3.6f}, {kShadow});
  leg(painter, pose.hip + Vector2(-1.5f, 0.0f), pose.backFoot, role, outfit, kFarShade);
  arm(painter, farShoulder, farHand, outfit, kFarShade);
  painter.limb(pose.hip, pose.hip + spine * (kTorso - 6.0f), 9.0f, 10.6f, outfit.shirt);
  shirtTrim(painter, pose.hip, spine, outfit);
  leg(painter, pose.hip + Vector2(1.5f, 0.0f), pose.frontFoot, role, outfit, 1.0f);
  head(painter, neck, pose.lean, role, outfit);
  // Between head and near arm, so the near hand closes over the handle.
  if (batting) bat(painter, pose);
  arm(painter, nearShoulder, nearHand, outfit, 1.0f);
  if (pose.ball) {
    // Follows the reached hand rather than the wanted one, so the ball stays with the hand as
    // drawn.
    const Vector2 hand = reach(nearShoulder, nearHand, kUpperArm, kForearm, {-0.35f, -1.0f}).end;
    painter.ellipse(hand + Vector2(1.5f, 2.0f), {3.0f, 3.0f}, kBall);
  }
}

}  // namespace art
