#pragma once

namespace art {

// Every size of the football stadium, in scene units (about a metre each). The pitch's long axis is z
// (the goals stand at z = -kHalfLength and +kHalfLength), its short axis x; the centre spot is the
// origin and the grass is the plane y = 0. The stadium art, the pitch triggers and the match scene
// all read these numbers, so a line drawn on the grass and the trigger behind it never disagree.
//
// The pitch is smaller than a full-size one so that a five-a-side match fills a phone screen, while
// the people, the ball and the goal keep a real height (keepers catch at 0.35 and 1.3 units).
struct PitchDimensions {
  // The field of play, between the outer edges of the lines.
  static constexpr float kLength = 60.0f;
  static constexpr float kWidth = 38.0f;
  static constexpr float kHalfLength = kLength / 2.0f;
  static constexpr float kHalfWidth = kWidth / 2.0f;
  static constexpr float kLineWidth = 0.16f;

  // Markings, measured from the goal line or the centre spot.
  static constexpr float kCentreCircleRadius = 5.0f;
  static constexpr float kCentreSpotRadius = 0.22f;
  static constexpr float kPenaltyAreaWidth = 22.0f;
  static constexpr float kPenaltyAreaDepth = 9.0f;
  static constexpr float kGoalAreaWidth = 10.0f;
  static constexpr float kGoalAreaDepth = 3.0f;
  static constexpr float kPenaltySpotDistance = 6.5f;
  static constexpr float kPenaltyArcRadius = 5.0f;
  static constexpr float kCornerArcRadius = 1.0f;

  // The goals: inner width between the posts, height to the underside of the bar, depth of the net.
  static constexpr float kGoalWidth = 6.0f;
  static constexpr float kGoalHeight = 2.2f;
  static constexpr float kGoalDepth = 1.8f;
  static constexpr float kPostRadius = 0.07f;

  // Mown stripes across the pitch, counted along its length.
  static constexpr int kGrassStripes = 12;

  // Around the pitch: grass run-off up to the advertising boards, then a gap and the stands.
  static constexpr float kRunOff = 3.0f;
  static constexpr float kBoardHeight = 0.9f;
  static constexpr float kBoardThickness = 0.12f;
  static constexpr float kStandGap = 1.0f;
  static constexpr int kStandRows = 12;
  static constexpr float kStandRowDepth = 0.9f;
  static constexpr float kStandRowRise = 0.5f;
  static constexpr float kFloodlightHeight = 26.0f;

  // The pitch triggers: how thick the volumes just outside the lines are and how high they reach, so a
  // lofted ball that goes out is caught as well as a rolling one.
  static constexpr float kTriggerThickness = 2.0f;
  static constexpr float kTriggerHeight = 8.0f;
  // The goal-mouth trigger sits this far behind the goal line, so a ball on the line is not yet a goal.
  static constexpr float kGoalTriggerSetBack = 0.35f;
};

}  // namespace art
