#include "scenes/cricket/CricketCast.h"

#include <cmath>
#include <string>
#include <vector>

#include "art/cricket/CardPainter.h"
#include "engine/core/GameObject.h"
#include "lib/sprites/SpriteAnimation.h"

namespace scenes::cricketmatch {

namespace {

using engine::Color;
using engine::Vector2;
using lib::SpriteAnimation;
using Repeat = SpriteAnimation::RepeatStyle;

// Plain figures drawn with the card painter until the cricket sprite sheets arrive: a frame is 64 by 96
// pixels, 48 to the metre, placed by the feet.
constexpr int kFrameWidth = 64;
constexpr int kFrameHeight = 96;
constexpr float kPixelsPerMetre = 48.0f;
constexpr Vector2 kFeet{0.5f, 0.04f};
constexpr float kDegrees = 3.14159265f / 180.0f;

const Color kWhites = Color::fromBytes(244, 242, 232);
const Color kShirt = Color::fromBytes(40, 90, 170);
const Color kSleeve = Color::fromBytes(240, 200, 60);
const Color kSkin = Color::fromBytes(205, 150, 110);
const Color kHelmet = Color::fromBytes(24, 34, 70);
const Color kWillow = Color::fromBytes(226, 196, 140);
const Color kGlove = Color::fromBytes(250, 250, 250);
const Color kShoe = Color::fromBytes(60, 60, 66);

// Where the parts of one frame of a figure are.
struct Pose {
  // Feet and hands, in pixels from the frame's bottom-left.
  Vector2 leftFoot{26, 5};
  Vector2 rightFoot{38, 5};
  Vector2 leftHand{24, 50};
  Vector2 rightHand{40, 50};
  // The hips' height and the torso's lean to the right, in pixels.
  float hips = 44;
  float lean = 0;
  // Seen from behind, the head shows no face.
  bool fromBehind = false;
  // A bat from the hands at this angle (degrees from straight down, positive to the right); none when
  // `bat` is false.
  bool bat = false;
  float batAngle = 0;
  bool pads = false;
};

Vector2 mirrored(Vector2 p) {
  return {kFrameWidth - p.x, p.y};
}

Pose mirror(Pose pose) {
  const Vector2 leftFoot = pose.leftFoot;
  pose.leftFoot = mirrored(pose.rightFoot);
  pose.rightFoot = mirrored(leftFoot);
  const Vector2 leftHand = pose.leftHand;
  pose.leftHand = mirrored(pose.rightHand);
  pose.rightHand = mirrored(leftHand);
  pose.lean = -pose.lean;
  pose.batAngle = -pose.batAngle;
  return pose;
}

std::shared_ptr<engine::Sprite> paint(const Pose& pose, const std::string& name) {
  art::CardPainter p(kFrameWidth, kFrameHeight, name);
  const Vector2 hip{32 + pose.lean * 0.3f, pose.hips};
  const Vector2 neck{32 + pose.lean, pose.hips + 28};
  const Vector2 shoulderL{neck.x - 9, neck.y - 3};
  const Vector2 shoulderR{neck.x + 9, neck.y - 3};
  const float legWidth = pose.pads ? 9.0f : 7.0f;
  p.stroke({hip.x - 4, hip.y}, pose.leftFoot + Vector2{0, 3}, legWidth, kWhites);
  p.stroke({hip.x + 4, hip.y}, pose.rightFoot + Vector2{0, 3}, legWidth, kWhites);
  p.stroke(pose.leftFoot + Vector2{-2, 0}, pose.leftFoot + Vector2{3, 0}, 5.0f, kShoe);
  p.stroke(pose.rightFoot + Vector2{-3, 0}, pose.rightFoot + Vector2{2, 0}, 5.0f, kShoe);
  p.stroke(hip, neck, 18.0f, kShirt);
  p.stroke({hip.x - 7, hip.y + 1}, {hip.x + 7, hip.y + 1}, 7.0f, kWhites);
  p.stroke(shoulderL, pose.leftHand, 6.0f, kSleeve);
  p.stroke(shoulderR, pose.rightHand, 6.0f, kSleeve);
  if (pose.bat) {
    const Vector2 grip = (pose.leftHand + pose.rightHand) * 0.5f;
    const float a = pose.batAngle * kDegrees;
    const Vector2 toe = grip + Vector2{std::sin(a), -std::cos(a)} * 34.0f;
    const Vector2 shoulder = grip + Vector2{std::sin(a), -std::cos(a)} * 12.0f;
    p.stroke(grip, shoulder, 3.0f, kWillow);
    p.stroke(shoulder, toe, 7.0f, kWillow);
  }
  p.disc(pose.leftHand, 3.5f, pose.pads ? kGlove : kSkin);
  p.disc(pose.rightHand, 3.5f, pose.pads ? kGlove : kSkin);
  const Vector2 head{neck.x, neck.y + 10};
  p.disc(head, 8.5f, pose.pads ? kHelmet : kSkin);
  if (!pose.pads) p.box(head.x - 8, head.y + 3, head.x + 8, head.y + 8.5f, kHelmet);
  if (!pose.fromBehind && !pose.pads) {
    p.disc(head + Vector2{-3, 0}, 1.2f, kHelmet);
    p.disc(head + Vector2{3, 0}, 1.2f, kHelmet);
  }
  auto sprite = p.sprite();
  sprite->pivot = kFeet;
  sprite->pixelsPerUnit = kPixelsPerMetre;
  return sprite;
}

lib::SpriteSheet& sheetOf(engine::World& world, const std::string& name, const std::vector<Pose>& poses,
                          std::vector<SpriteAnimation> animations) {
  auto& sheet = world.createObject(name + " sheet").addComponent<lib::SpriteSheet>();
  for (std::size_t i = 0; i < poses.size(); ++i)
    sheet.sprites.push_back(paint(poses[i], name + std::to_string(i)));
  sheet.sourceTexture = sheet.sprites.front()->texture;
  sheet.animations = std::move(animations);
  return sheet;
}

// A stance facing the bowler, bat grounded beside the right foot; the swings lift it and bring it
// through.
Pose batterStance() {
  Pose pose;
  pose.pads = true;
  pose.bat = true;
  pose.leftFoot = {24, 5};
  pose.rightFoot = {40, 5};
  pose.leftHand = {33, 50};
  pose.rightHand = {36, 47};
  pose.hips = 42;
  pose.lean = 2;
  pose.batAngle = 20;
  return pose;
}

// The swing to the batter's right (the off side, the right of the screen): up behind on the left,
// through the line and away to the right.
std::vector<Pose> swingRight() {
  const float angles[] = {-60, -130, -165, -110, -10, 70, 120, 140};
  std::vector<Pose> frames;
  for (std::size_t i = 0; i < std::size(angles); ++i) {
    Pose pose = batterStance();
    pose.batAngle = angles[i];
    const float reach = std::sin(std::abs(angles[i]) * kDegrees * 0.5f);
    pose.leftHand = {30 + angles[i] * 0.08f, 54 + 10 * reach};
    pose.rightHand = {34 + angles[i] * 0.08f, 52 + 10 * reach};
    pose.lean = angles[i] * 0.04f;
    if (i >= 4) pose.rightFoot = {44, 5};
    frames.push_back(pose);
  }
  return frames;
}

constexpr int kContactFrame = 4;

// Seen from behind as he runs in.
Pose bowlerPose(float stride, float armAngle, float lean) {
  Pose pose;
  pose.fromBehind = true;
  pose.leftFoot = {32 - stride, 5};
  pose.rightFoot = {32 + stride, 5};
  const float a = armAngle * kDegrees;
  pose.rightHand = Vector2{41, 72} + Vector2{std::sin(a), -std::cos(a)} * 24.0f;
  pose.leftHand = Vector2{23, 72} + Vector2{-std::sin(a * 0.6f), -std::cos(a * 0.6f)} * 22.0f;
  pose.lean = lean;
  pose.hips = 44 - std::abs(stride) * 0.2f;
  return pose;
}

// Six running frames, the gather, the release with the arm high and the follow-through.
constexpr int kReleaseFrame = 8;

std::vector<Pose> bowlerFrames() {
  std::vector<Pose> frames = {bowlerPose(0, 10, 0)};
  const float strides[] = {9, 4, -4, -9, -4, 4};
  for (std::size_t i = 0; i < std::size(strides); ++i)
    frames.push_back(bowlerPose(strides[i], i % 2 == 0 ? 30.0f : -20.0f, 2));
  frames.push_back(bowlerPose(10, -100, -3));
  frames.push_back(bowlerPose(12, 175, 0));
  frames.push_back(bowlerPose(12, 130, 4));
  frames.push_back(bowlerPose(8, 40, 6));
  frames.push_back(bowlerPose(5, 15, 3));
  return frames;
}

Pose fielderReady(float crouch) {
  Pose pose;
  pose.leftFoot = {22, 5};
  pose.rightFoot = {42, 5};
  pose.hips = 40 - crouch;
  pose.leftHand = {25, 38 - crouch};
  pose.rightHand = {39, 38 - crouch};
  return pose;
}

Pose fielderDive(float reach) {
  Pose pose;
  pose.leftFoot = {12, 8 + reach * 0.3f};
  pose.rightFoot = {20, 5};
  pose.hips = 30;
  pose.lean = 10 + reach;
  pose.leftHand = {50 + reach * 0.3f, 56};
  pose.rightHand = {54 + reach * 0.3f, 62};
  return pose;
}

std::shared_ptr<engine::Sprite> paintedStumps(bool broken) {
  art::CardPainter p(48, 64, broken ? "stumps-broken" : "stumps");
  const float lean = broken ? 9.0f : 0.0f;
  for (int i = -1; i <= 1; ++i) {
    const float x = 24 + i * 9.0f;
    p.stroke({x, 3}, {x + lean * float(i + 1) * 0.5f, 52}, 4.0f, kWillow);
  }
  if (broken) {
    p.stroke({8, 58}, {16, 62}, 3.0f, kWillow);
    p.stroke({34, 61}, {42, 57}, 3.0f, kWillow);
  } else {
    p.stroke({15, 54}, {23, 54}, 3.0f, kWillow);
    p.stroke({25, 54}, {33, 54}, 3.0f, kWillow);
  }
  auto sprite = p.sprite();
  sprite->pivot = {0.5f, 0.04f};
  // The stumps stand 0.71 m.
  sprite->pixelsPerUnit = 52.0f / 0.71f;
  return sprite;
}

}  // namespace

int CricketCast::releaseFrame() {
  return kReleaseFrame;
}

int CricketCast::contactFrame() {
  return kContactFrame;
}

lib::SpriteSheet& CricketCast::batter(engine::World& world) {
  std::vector<Pose> poses = {batterStance()};
  const std::vector<Pose> right = swingRight();
  for (const Pose& pose : right) poses.push_back(mirror(pose));
  for (const Pose& pose : right) poses.push_back(pose);
  Pose out = batterStance();
  out.batAngle = 5;
  out.lean = -4;
  out.hips = 38;
  poses.push_back(out);
  const int swing = int(right.size());
  return sheetOf(world, "Batter", poses,
                 {{"Idle", "", 0, 0, Repeat::Loop},
                  {"SwingLeft", "Idle", 1, swing, Repeat::PlayAnimation},
                  {"SwingRight", "Idle", 1 + swing, 2 * swing, Repeat::PlayAnimation},
                  {"Out", "", 2 * swing + 1, 2 * swing + 1, Repeat::StayAtEnd}});
}

lib::SpriteSheet& CricketCast::bowler(engine::World& world) {
  const std::vector<Pose> poses = bowlerFrames();
  return sheetOf(
      world, "Bowler", poses,
      {{"Idle", "", 0, 0, Repeat::Loop}, {"Pitch", "Idle", 1, int(poses.size()) - 1, Repeat::PlayAnimation}});
}

lib::SpriteSheet& CricketCast::fielder(engine::World& world) {
  return sheetOf(world, "Fielder", {fielderReady(0), fielderReady(3), fielderDive(0), fielderDive(8)},
                 {{"Idle", "", 0, 1, Repeat::PingPong}, {"Dive", "Idle", 2, 3, Repeat::PlayAnimation}});
}

lib::SpriteSheet& CricketCast::keeper(engine::World& world) {
  const Pose crouch = fielderReady(12);
  const Pose rise = fielderReady(6);
  return sheetOf(world, "Keeper", {crouch, rise, fielderDive(0), fielderDive(8)},
                 {{"Idle", "", 0, 0, Repeat::Loop}, {"Dive", "Idle", 1, 3, Repeat::PlayAnimation}});
}

std::shared_ptr<engine::Sprite> CricketCast::stumps(bool broken) {
  static const auto standing = paintedStumps(false);
  static const auto fallen = paintedStumps(true);
  return broken ? fallen : standing;
}

std::shared_ptr<engine::Sprite> CricketCast::ball() {
  static const auto made = [] {
    art::CardPainter p(32, 32, "cricket-ball");
    p.ball({16, 16}, 14);
    auto sprite = p.sprite();
    // 0.3 m across: larger than life, so the eye can follow it.
    sprite->pixelsPerUnit = 32.0f / 0.3f;
    return sprite;
  }();
  return made;
}

std::shared_ptr<engine::Sprite> CricketCast::grass() {
  static const auto made = [] {
    constexpr int kSize = 256;
    art::CardPainter p(kSize, kSize, "cricket-grass");
    const Color light = Color::fromBytes(98, 168, 72);
    const Color dark = Color::fromBytes(82, 150, 62);
    constexpr int kBands = 16;
    for (int band = 0; band < kBands; ++band) {
      p.box(0, float(band * kSize / kBands), float(kSize), float((band + 1) * kSize / kBands),
            band % 2 == 0 ? light : dark);
    }
    auto sprite = p.sprite();
    // The whole ground, 200 m across.
    sprite->pixelsPerUnit = float(kSize) / 200.0f;
    return sprite;
  }();
  return made;
}

std::shared_ptr<engine::Sprite> CricketCast::pitchStrip() {
  static const auto made = [] {
    // 24 m by 3 m at 16 pixels a metre, along the texture's width.
    art::CardPainter p(384, 48, "cricket-pitch");
    p.box(0, 0, 384, 48, Color::fromBytes(214, 196, 142));
    p.box(6, 4, 378, 44, Color::fromBytes(226, 210, 160));
    const Color chalk(1, 1, 1, 0.95f);
    for (const float crease : {40.0f, 344.0f}) {
      p.box(crease - 1, 0, crease + 1, 48, chalk);
      p.box(crease - 21, 3, crease + 1, 4.5f, chalk);
      p.box(crease - 21, 43.5f, crease + 1, 45, chalk);
    }
    auto sprite = p.sprite();
    sprite->pixelsPerUnit = 16.0f;
    return sprite;
  }();
  return made;
}

std::shared_ptr<engine::Sprite> CricketCast::rope() {
  static const auto made = [] {
    constexpr int kSize = 512;
    art::CardPainter p(kSize, kSize, "cricket-rope");
    constexpr int kSegments = 180;
    const float radius = kSize * 0.5f - 4.0f;
    for (int i = 0; i < kSegments; ++i) {
      const float a = float(i) / kSegments * 2.0f * 3.14159265f;
      const float b = float(i + 1) / kSegments * 2.0f * 3.14159265f;
      p.stroke({kSize * 0.5f + radius * std::cos(a), kSize * 0.5f + radius * std::sin(a)},
               {kSize * 0.5f + radius * std::cos(b), kSize * 0.5f + radius * std::sin(b)}, 3.0f,
               Color(1, 1, 1, 0.9f));
    }
    auto sprite = p.sprite();
    // The rope's ring, 124 m across: 62 m from the bat all round.
    sprite->pixelsPerUnit = float(kSize) / 124.0f;
    return sprite;
  }();
  return made;
}

std::shared_ptr<engine::Sprite> CricketCast::jerseyIcon() {
  static const auto made = [] {
    art::CardPainter p(96, 96, "cricket-jersey");
    const Color white = Color::white();
    p.box(28, 8, 68, 74, white);
    p.stroke({30, 72}, {10, 52}, 16.0f, white);
    p.stroke({66, 72}, {86, 52}, 16.0f, white);
    p.stroke({40, 78}, {56, 78}, 6.0f, Color(0.85f, 0.85f, 0.85f, 1));
    return p.sprite();
  }();
  return made;
}

std::shared_ptr<engine::Material> CricketCast::teamMaterial() {
  return engine::Material::create(engine::Material::kSpritesDefault);
}

}  // namespace scenes::cricketmatch
