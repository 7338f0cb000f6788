/*
 * Draws the cricket figures on first use, keeps them for the rest of the run, and works out the
 * timings and offsets that gameplay needs to line up with them. The batter has textures of its
 * own, while the four fielding casts go through one `draw` call and share theirs. Offsets are
 * measured on the same poses that are painted, so a changed pose moves them too.
 */
#include "art/cricket/CricketSprites.h"

#include <string_view>

#include "art/cricket/CricketPoses.h"
#include "lib/sprites/AnimatedSprite.h"

namespace art {

namespace {

// The order of the casts here fixes the indices 0 to 3 used by the accessors below; change both
// together.
const std::vector<CricketSheet>& fieldingSheets() {
  static const std::vector<CricketSheet> kSheets = CricketSheet::draw(
      "Cricket fielding side",
      {CricketPoses::bowler(), CricketPoses::fielder(), CricketPoses::keeper(), CricketPoses::umpire()});
  return kSheets;
}

// A point of a frame (pixels, as drawn facing +x) as world units from the sprite's placing point, for a
// frame painted facing `mirrored`.
engine::Vector2 fromFeet(engine::Vector2 pixel, bool mirrored) {
  // Mirroring flips x about the frame's middle: pixel x 96 lies 32 right of it, so 0.5 units, or
  // -0.5 when mirrored.
  const float x = (pixel.x - CricketSheet::kFrameWidth * 0.5f) * (mirrored ? -1.0f : 1.0f);
  return engine::Vector2(x, pixel.y - CricketFigure::kGround) / CricketSheet::kPixelsPerUnit;
}

// Returns a copy, as callers pass a temporary list. An unknown name yields the first clip, so the
// list must not be empty.
FigureClip clipNamed(const std::vector<FigureClip>& clips, std::string_view name) {
  for (const FigureClip& clip : clips)
    if (clip.name == name) return clip;
  return clips.front();
}

}  // namespace

const CricketSheet& CricketSprites::batter() {
  static const CricketSheet kSheet = CricketSheet::draw("Cricket batter", {CricketPoses::batter()}).front();
  return kSheet;
}

const CricketSheet& CricketSprites::bowler() {
  return fieldingSheets()[0];
}

const CricketSheet& CricketSprites::fielder() {
  return fieldingSheets()[1];
}

const CricketSheet& CricketSprites::keeper() {
  return fieldingSheets()[2];
}

const CricketSheet& CricketSprites::umpire() {
  return fieldingSheets()[3];
}

std::shared_ptr<engine::Material> CricketSprites::battingMaterial() {
  return batter().material();
}

std::shared_ptr<engine::Material> CricketSprites::fieldingMaterial() {
  return bowler().material();
}

float CricketSprites::swingLeadSeconds() {
  return batter().secondsToMessage(kSwingLeft, kHitNow);
}

float CricketSprites::pitchLeadSeconds() {
  return bowler().secondsToMessage(kPitch, kPitchNow);
}

engine::Vector2 CricketSprites::batContactOffset(const char* swing) {
  // The clip found must have more than `kSwingContactFrame` poses, as the index is not checked.
  const FigureClip clip = clipNamed(CricketPoses::batter(), swing);
  return fromFeet(CricketFigure::batMiddle(clip.poses[CricketPoses::kSwingContactFrame]), clip.mirrored);
}

float CricketSprites::runSpeed() {
  // A foot on the ground moves back a stride in half the run's frames.
  const float strideSeconds = float(CricketPoses::kRunFrames) * 0.5f * lib::AnimatedSprite::timePerFrame;
  // With 18 frames a second, 28 / 64 = 0.4375 units in 3 frames (1/6 s) gives 2.625 units a
  // second.
  return CricketPoses::kStridePixels / CricketSheet::kPixelsPerUnit / strideSeconds;
}

float CricketSprites::runUpSeconds() {
  return float(CricketPoses::kRunFrames) * lib::AnimatedSprite::timePerFrame;
}

engine::Vector2 CricketSprites::releaseOffset() {
  const FigureClip clip = clipNamed(CricketPoses::bowler(), kPitch);
  return fromFeet(CricketFigure::frontHandReached(clip.poses[CricketPoses::kReleaseFrame]), clip.mirrored);
}

}  // namespace art
