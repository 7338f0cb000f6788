/*
 * Builds the key poses of each role's animations and bundles them into clips with a name, a role
 * and, where needed, a repeat style, a following clip and timed events. Small helpers do the
 * shared work: figure() and batting() fill in a pose, breathing() turns one pose into an idle
 * loop, and running() computes a stride from its phase. Clips often start from the pose their idle
 * is built on, so that a change of clip doesn't jump. Events refer to frames by number, so adding
 * or removing poses in such a clip means checking its event as well. The clips are built anew on
 * each call.
 */
#include "art/cricket/CricketPoses.h"

#include <cmath>

#include "art/cricket/CricketSprites.h"
#include "engine/core/Mathf.h"

namespace art {

namespace {

using engine::Vector2;
using Repeat = lib::SpriteAnimation::RepeatStyle;
using Role = CricketFigure::Role;

// The ankles rest this high, so the soles touch CricketFigure::kGround.
constexpr float kFoot = 12.0f;

// The feet stay where they are, so a dip bends the knees while hands and body move together.
// Working on a copy carries over everything else, such as a held ball.
CricketPose moved(CricketPose p, float dy, float batTurn = 0.0f) {
  p.hip.y += dy;
  p.backHand.y += dy;
  p.frontHand.y += dy;
  p.bat += batTurn;
  return p;
}

// A standing figure breathing: four frames, the body dipping by `depth` pixels and back.
std::vector<CricketPose> breathing(const CricketPose& p, float depth, float batTurn = 0.0f) {
  // The dip goes 0, half, full, half. The resting pose isn't repeated at the end, because a loop
  // returns to it anyway. The batter's stance with a turn of 4 gives bat angles -20, -18, -16,
  // -18.
  return {p, moved(p, -depth * 0.5f, batTurn * 0.5f), moved(p, -depth, batTurn),
          moved(p, -depth * 0.5f, batTurn * 0.5f)};
}

// Running on the spot, `phase` of the stride from 0 to 1: each foot pushes back along the ground for
// half the stride and swings forward through the air for the other half, the arms against the legs.
CricketPose running(float phase, bool ball) {
  const auto foot = [](float p) {
    // Wraps the phase into 0 to 1, as the other foot is asked for half a stride later: 0.75 + 0.5
    // = 1.25 becomes 0.25.
    p -= std::floor(p);
    constexpr float back = 64.0f - CricketPoses::kStridePixels * 0.5f;
    // On the ground the foot slides evenly from kStridePixels / 2 ahead of x 64 to the same
    // distance behind. For the feet not to skate, the figure has to advance kStridePixels in each
    // half of the cycle.
    if (p < 0.5f) return Vector2(back + CricketPoses::kStridePixels * (1.0f - p / 0.5f), kFoot);
    // The swing starts where the ground half ended and finishes where it begins, so the path
    // closes without a jump. The sine lifts the foot by up to 14 pixels halfway.
    const float swing = (p - 0.5f) / 0.5f;
    return Vector2(back + CricketPoses::kStridePixels * swing,
                   kFoot + 14.0f * std::sin(engine::mathf::kPi * swing));
  };
  // Is 1 when the front foot is furthest forward and -1 when the back foot is. At phase 0 the
  // front hand is therefore behind, at x 53, and the back hand ahead, at 79.
  const float turn = std::cos(2.0f * engine::mathf::kPi * phase);
  CricketPose p;
  // Two rises for each cycle, one per step: the hip is at 56.5 when the feet are furthest apart
  // and at 54 as they pass each other.
  p.hip = {64.0f, 54.0f + 2.5f * std::fabs(turn)};
  p.lean = 14.0f;
  p.frontFoot = foot(phase);
  p.backFoot = foot(phase + 0.5f);
  p.frontHand = {66.0f - 13.0f * turn, 64.0f};
  p.backHand = {66.0f + 13.0f * turn, 64.0f};
  p.ball = ball;
  return p;
}

std::vector<CricketPose> runCycle(bool ball) {
  constexpr int kRunFrames = CricketPoses::kRunFrames;
  std::vector<CricketPose> poses;
  // The phase stops short of 1, which would be the same pose as 0 and hold it for two frames when
  // the cycle repeats.
  for (int k = 0; k < kRunFrames; ++k) poses.push_back(running(float(k) / float(kRunFrames), ball));
  return poses;
}

// Leaves the bat's reach at 0, which means no bat is drawn.
CricketPose figure(Vector2 hip, float lean, Vector2 backFoot, Vector2 frontFoot, Vector2 backHand,
                   Vector2 frontHand, bool ball = false) {
  CricketPose p;
  p.hip = hip;
  p.lean = lean;
  p.backFoot = backFoot;
  p.frontFoot = frontFoot;
  p.backHand = backHand;
  p.frontHand = frontHand;
  p.ball = ball;
  return p;
}

// Both hands are given the grip, although only the front one is read while a bat is held. A reach
// below 1 shortens the bat when it points partly at the viewer.
CricketPose batting(Vector2 hip, float lean, Vector2 backFoot, Vector2 frontFoot, Vector2 grip, float bat,
                    float batReach = 1.0f) {
  CricketPose p = figure(hip, lean, backFoot, frontFoot, grip, grip);
  p.bat = bat;
  p.batReach = batReach;
  return p;
}

// The negative angle points the bat down and a little behind the hands. The idle breathes around
// this pose and the bowled clip starts from it.
const CricketPose kStance = batting({63, 54}, 18, {54, kFoot}, {76, kFoot}, {72, 56}, -20);

}  // namespace

// Bat angles within a swing are written as one continuous run, because poses are blended by their
// plain numbers. Replacing an angle with an equal one a full turn away would send the bat round
// the wrong way between two frames.
std::vector<FigureClip> CricketPoses::batter() {
  const Vector2 back{54, kFoot};
  const Vector2 front{76, kFoot};
  const Vector2 stride{86, kFoot};
  const Vector2 toes{57, kFoot + 2};
  FigureClip idle{CricketSprites::kIdle, Role::Batter, false, breathing(kStance, 1.0f, 4.0f)};

  // The drive: the bat lifts behind, the front foot strides in, the bat comes down and through the
  // line of the ball at the pad and finishes high over the front shoulder.
  FigureClip drive{
      CricketSprites::kSwingLeft,
      Role::Batter,
      false,
      {batting({63, 54}, 15, back, front, {68, 64}, -70),
       batting({64, 54}, 10, back, {80, kFoot + 4}, {64, 80}, -140),
       batting({68, 53}, 14, back, stride, {63, 88}, -165),
       batting({69, 52}, 22, toes, stride, {74, 70}, -80), batting({70, 52}, 26, toes, stride, {84, 58}, 35),
       batting({70, 52}, 20, toes, stride, {88, 72}, 110), batting({69, 53}, 12, toes, stride, {82, 92}, 175),
       batting({68, 54}, 8, toes, stride, {76, 96}, 205)},
      Repeat::PlayAnimation,
      CricketSprites::kIdle,
      {{kSwingContactFrame, CricketSprites::kHitNow}}};

  // The pull: weight back, the bat comes over from high and across the body at chest height, then
  // wraps round towards the viewer and over the back shoulder.
  const Vector2 backStep{50, kFoot};
  const Vector2 openFront{72, kFoot};
  // The angle falls all the way from -70 to -465, more than a full turn. At -268 the bat points
  // ahead, the same direction as 92. The reach drops to 0.45 at -330, where the bat comes round
  // towards the viewer, and is full again at the end.
  FigureClip pull{CricketSprites::kSwingRight,
                  Role::Batter,
                  false,
                  {batting({62, 54}, 14, back, front, {68, 64}, -70),
                   batting({60, 54}, 4, backStep, front, {64, 82}, -140),
                   batting({60, 55}, -2, backStep, openFront, {62, 90}, -170),
                   batting({62, 55}, -4, backStep, openFront, {70, 84}, -225, 0.9f),
                   batting({63, 55}, -6, backStep, openFront, {78, 76}, -268),
                   batting({63, 55}, -2, backStep, openFront, {82, 80}, -330, 0.45f),
                   batting({62, 55}, 2, backStep, openFront, {76, 88}, -405, 0.7f),
                   batting({62, 55}, 4, backStep, openFront, {70, 90}, -465)},
                  Repeat::PlayAnimation,
                  CricketSprites::kIdle,
                  {{kSwingContactFrame, CricketSprites::kHitNow}}};

  // Bowled: a look back at the stumps, then the bat drops and the head goes down.
  const CricketPose slumped = batting({61, 50}, 38, back, {72, kFoot}, {66, 44}, -70);
  // The slumped pose is listed twice, and the clip then stays on it instead of going back to the
  // idle.
  FigureClip bowled{CricketSprites::kBowled,
                    Role::Batter,
                    false,
                    {kStance, batting({62, 55}, 5, back, front, {70, 60}, -10),
                     batting({62, 55}, -5, back, front, {68, 64}, -40),
                     batting({62, 52}, 30, back, front, {68, 48}, -50), slumped, slumped},
                    Repeat::StayAtEnd};

  // Celebrating: the bat raised high, hopping.
  const Vector2 hopBack{56, kFoot + 4};
  const Vector2 hopFront{72, kFoot + 4};
  // Used on the way up and again on the way down, either side of the highest pose. Over the hop
  // the feet rise by 4 and then 8 pixels, and the hip goes from 56 to 60 and 63.
  const CricketPose hop = batting({63, 60}, 4, hopBack, hopFront, {72, 104}, 178);
  FigureClip celebrate{
      CricketSprites::kCelebrate,
      Role::Batter,
      false,
      {batting({63, 56}, 6, back, front, {70, 90}, 160), hop,
       batting({63, 63}, 2, {56, kFoot + 8}, {72, kFoot + 8}, {72, 108}, 185), hop,
       batting({63, 57}, 5, back, front, {70, 100}, 172), batting({63, 55}, 6, back, front, {70, 96}, 165)}};
  return {idle, drive, pull, bowled, celebrate};
}

std::vector<FigureClip> CricketPoses::bowler() {
  // The ball is in his hand here, and breathing() copies it into all four idle frames.
  const CricketPose standing = figure({64, 57}, 3, {59, kFoot}, {70, kFoot}, {58, 56}, {70, 60}, true);
  FigureClip idle{CricketSprites::kIdle, Role::Bowler, true, breathing(standing, 1.0f)};
  FigureClip runUp{CricketSprites::kRunUp, Role::Bowler, true, runCycle(true)};

  // The delivery: the last strides of the run, the bound, the back foot landing, the front foot planted
  // as the arm comes over, the release high in front and the follow-through.
  std::vector<CricketPose> delivery = runCycle(true);
  // The bowling hand swings back to x 40, over the top at (58, 108) and down in front, while the
  // other arm drops from (86, 98). The first four poses hold the ball; from the fifth on the flag
  // is left at its default, so the hand is empty.
  const std::vector<CricketPose> stride = {
      figure({66, 64}, -4, {58, 24}, {74, 28}, {78, 100}, {72, 82}, true),
      figure({64, 58}, -14, {60, kFoot}, {82, 22}, {86, 98}, {44, 62}, true),
      figure({68, 55}, -6, {52, 14}, {86, kFoot}, {84, 84}, {40, 76}, true),
      figure({70, 54}, 8, {54, 16}, {86, kFoot}, {74, 58}, {58, 108}, true),
      figure({72, 53}, 22, {56, 18}, {86, kFoot}, {64, 52}, {86, 98}),
      figure({74, 51}, 34, {60, 22}, {86, kFoot}, {60, 56}, {90, 62}),
      figure({76, 53}, 28, {82, 18}, {86, kFoot}, {62, 58}, {76, 46}),
      figure({78, 56}, 10, {74, kFoot}, {88, kFoot}, {72, 56}, {84, 58})};
  // The run comes first in the clip, so these poses start at index kRunFrames.
  delivery.insert(delivery.end(), stride.begin(), stride.end());
  // The first pose without the ball has index kRunFrames + 4, counted from 0. Look at it together
  // with kReleaseFrame whenever the run or the delivery changes length, so that the event and the
  // picture agree.
  FigureClip pitch{CricketSprites::kPitch,
                   Role::Bowler,
                   true,
                   delivery,
                   Repeat::PlayAnimation,
                   CricketSprites::kIdle,
                   {{kReleaseFrame, CricketSprites::kPitchNow}}};
  return {idle, runUp, pitch};
}

std::vector<FigureClip> CricketPoses::fielder() {
  // A crouch with the hip at 48, against 57 for the standing bowler, and the hands low in front.
  const CricketPose ready = figure({64, 48}, 30, {53, kFoot}, {75, kFoot}, {68, 44}, {76, 42});
  FigureClip idle{CricketSprites::kIdle, Role::Fielder, true, breathing(ready, 1.6f)};
  // The same stride as the bowler's run-up, but with an empty hand.
  FigureClip run{CricketSprites::kRun, Role::Fielder, true, runCycle(false)};
  const Vector2 back{58, kFoot};
  const Vector2 front{72, kFoot};
  // The hands go up empty and the ball appears in the third pose, where they are highest. The clip
  // stays on the last pose, so he keeps holding the ball.
  FigureClip caught{CricketSprites::kCatch,
                    Role::Fielder,
                    true,
                    {figure({64, 52}, 15, back, front, {74, 62}, {78, 60}),
                     figure({64, 56}, 5, back, front, {76, 86}, {80, 84}),
                     figure({64, 58}, 0, back, front, {74, 100}, {78, 98}, true),
                     figure({64, 56}, 8, back, front, {72, 74}, {76, 72}, true)},
                    Repeat::StayAtEnd};
  // The ball is held for three poses and gone from the fourth, when the hand has come forward over
  // the top. This clip carries no event to mark that moment; it only leads back to the idle.
  FigureClip thrown{CricketSprites::kThrow,
                    Role::Fielder,
                    true,
                    {figure({64, 56}, 5, back, front, {62, 66}, {72, 70}, true),
                     figure({62, 56}, -10, back, {80, kFoot}, {84, 80}, {40, 84}, true),
                     figure({66, 55}, 5, back, {82, kFoot}, {80, 70}, {56, 108}, true),
                     figure({68, 54}, 22, back, {82, kFoot}, {60, 58}, {88, 90}),
                     figure({70, 52}, 30, {62, 20}, {82, kFoot}, {60, 56}, {84, 52}),
                     figure({66, 56}, 8, {60, kFoot}, {76, kFoot}, {60, 54}, {74, 56})},
                    Repeat::PlayAnimation,
                    CricketSprites::kIdle};
  return {idle, run, caught, thrown};
}

std::vector<FigureClip> CricketPoses::keeper() {
  // The lowest stance in these clips, with the hip at 40. The catch starts from it and rises
  // through 48 to 54.
  const CricketPose crouch = figure({58, 40}, 35, {53, kFoot}, {68, kFoot}, {72, 36}, {76, 34});
  FigureClip idle{CricketSprites::kIdle, Role::Keeper, false, breathing(crouch, 1.2f)};
  // The ball shows from the third pose, with the hands stretched furthest forward, and is then
  // drawn in towards the body.
  FigureClip caught{CricketSprites::kCatch,
                    Role::Keeper,
                    false,
                    {crouch, figure({62, 48}, 25, {53, kFoot}, {70, kFoot}, {82, 58}, {84, 56}),
                     figure({64, 54}, 12, {54, kFoot}, {72, kFoot}, {86, 68}, {88, 66}, true),
                     figure({63, 54}, 10, {54, kFoot}, {72, kFoot}, {78, 64}, {80, 62}, true)},
                    Repeat::StayAtEnd};
  return {idle, caught};
}

std::vector<FigureClip> CricketPoses::umpire() {
  const Vector2 back{60, kFoot};
  const Vector2 front{69, kFoot};
  // Also the first frame of both signals, so each one grows out of the idle's pose.
  const CricketPose standing = figure({64, 57}, 4, back, front, {70, 52}, {72, 50});
  FigureClip idle{CricketSprites::kIdle, Role::Umpire, true, breathing(standing, 0.8f)};
  // Only the front hand moves, up to y 118, about full stretch: hip 57, torso 30 and an arm of 16
  // + 15 add up to 118. The signal then stays up until another clip is played.
  FigureClip out{CricketSprites::kOut,
                 Role::Umpire,
                 true,
                 {standing, figure({64, 57}, 2, back, front, {70, 52}, {76, 90}),
                  figure({64, 57}, 0, back, front, {70, 52}, {72, 118})},
                 Repeat::StayAtEnd};
  // Both hands go out to the sides first and then straight up, which sets it apart from the
  // one-armed signal.
  FigureClip six{CricketSprites::kSix,
                 Role::Umpire,
                 true,
                 {standing, figure({64, 57}, 0, back, front, {50, 92}, {80, 92}),
                  figure({64, 57}, 0, back, front, {54, 118}, {76, 118})},
                 Repeat::StayAtEnd};
  return {idle, out, six};
}

}  // namespace art
