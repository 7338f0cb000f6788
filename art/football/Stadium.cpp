#include "art/football/Stadium.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "art/football/MeshBuilder.h"
#include "art/football/PitchDimensions.h"
#include "art/football/PitchTexture.h"
#include "art/football/StadiumTextures.h"
#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace art {

namespace {

using D = PitchDimensions;
using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

constexpr Color kConcrete{0.70f, 0.71f, 0.74f};
constexpr Color kConcreteDark{0.45f, 0.46f, 0.50f};
constexpr Color kSurround{0.30f, 0.34f, 0.31f};
constexpr Color kPostWhite{0.96f, 0.96f, 0.96f};
constexpr Color kFrameGrey{0.55f, 0.57f, 0.60f};
constexpr Color kBoardBack{0.12f, 0.13f, 0.16f};
constexpr Color kRoof{0.90f, 0.91f, 0.93f};
constexpr Color kRoofUnder{0.35f, 0.37f, 0.42f};
constexpr Color kBackWall{0.16f, 0.22f, 0.38f};
constexpr Color kSteel{0.62f, 0.64f, 0.68f};
constexpr Color kLamp{1.0f, 0.98f, 0.86f};
constexpr Color kSkins[] = {
    {0.96f, 0.80f, 0.66f}, {0.85f, 0.65f, 0.48f}, {0.62f, 0.44f, 0.30f}, {0.40f, 0.27f, 0.18f}};
constexpr Color kNeutralShirts[] = {{0.95f, 0.95f, 0.95f}, {0.18f, 0.18f, 0.22f}, {0.55f, 0.56f, 0.60f}};

// The crowd is only ever seen from the pitch side: their backs face the stand's wall.
constexpr unsigned kSeenFromThePitch = MeshBuilder::kNoBottom & ~MeshBuilder::kBack;
// The stands: the first row starts this high (above the boards) and the rows climb from there.
constexpr float kFirstRowHeight = 0.7f;
constexpr int kEndStandRows = 8;
constexpr float kSeatSpacing = 0.55f;
constexpr float kEmptySeatChance = 0.18f;
constexpr float kWallAboveLastRow = 4.0f;
constexpr float kRoofReach = 7.5f;
constexpr float kSurroundHalfSize = 90.0f;
// The net sags from the bar to a lower back frame.
constexpr float kNetBackHeight = 1.9f;

// How far out from the centre line of the pitch the stands start, along their side's axis.
constexpr float kSideStandStart = D::kHalfWidth + D::kRunOff + D::kStandGap;
constexpr float kEndStandStart = D::kHalfLength + D::kRunOff + D::kStandGap;

Color shade(Color c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

engine::GameObject& child(engine::World& world, engine::GameObject& parent, const char* name) {
  engine::GameObject& object = world.createObject(name);
  object.transform().setParent(&parent.transform(), false);
  return object;
}

void draw(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
          std::shared_ptr<engine::Material> material) {
  object.addComponent<engine::MeshFilter>(std::move(mesh));
  object.addComponent<engine::MeshRenderer>(std::move(material));
}

// A flat rectangle of ground at height y, its texture stretched over it once.
void ground(MeshBuilder& b, float halfX, float halfZ, float y, Color colour) {
  const Vector3 corners[4] = {{-halfX, y, -halfZ}, {halfX, y, -halfZ}, {halfX, y, halfZ}, {-halfX, y, halfZ}};
  const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  b.quad(corners, uv, Vector3::up(), colour);
}

// One goal in its own frame: the goal line's middle at the origin, the pitch towards +z, the net behind.
void goalFrame(MeshBuilder& frame, MeshBuilder& net) {
  const float r = D::kPostRadius;
  const float postX = D::kGoalWidth / 2.0f + r;
  const float barY = D::kGoalHeight + r;
  const float back = -D::kGoalDepth;
  for (const float side : {-1.0f, 1.0f}) {
    frame.rod({side * postX, 0.0f, 0.0f}, {side * postX, barY + r, 0.0f}, r, kPostWhite, 12);
    // The net's frame: along the ground to the back, up the back, and the sloping top bar.
    frame.rod({side * postX, 0.02f, 0.0f}, {side * postX, 0.02f, back}, r * 0.45f, kFrameGrey, 6);
    frame.rod({side * postX, 0.0f, back}, {side * postX, kNetBackHeight, back}, r * 0.45f, kFrameGrey, 6);
    frame.rod({side * postX, barY, 0.0f}, {side * postX, kNetBackHeight, back}, r * 0.45f, kFrameGrey, 6);
  }
  frame.rod({-postX - r, barY, 0.0f}, {postX + r, barY, 0.0f}, r, kPostWhite, 12);
  frame.rod({-postX, kNetBackHeight, back}, {postX, kNetBackHeight, back}, r * 0.45f, kFrameGrey, 6);
  frame.rod({-postX, 0.02f, back}, {postX, 0.02f, back}, r * 0.45f, kFrameGrey, 6);

  const float cell = StadiumTextures::kNetCell;
  const float width = 2.0f * postX;
  const float topLength = std::hypot(D::kGoalDepth, barY - kNetBackHeight);
  const Color white = Color::white();
  const Vector3 backCorners[4] = {{-postX, 0.0f, back},
                                  {postX, 0.0f, back},
                                  {postX, kNetBackHeight, back},
                                  {-postX, kNetBackHeight, back}};
  const Vector2 backUv[4] = {
      {0, 0}, {width / cell, 0}, {width / cell, kNetBackHeight / cell}, {0, kNetBackHeight / cell}};
  net.quad(backCorners, backUv, Vector3::forward(), white, true);
  const Vector3 topCorners[4] = {{-postX, barY, 0.0f},
                                 {postX, barY, 0.0f},
                                 {postX, kNetBackHeight, back},
                                 {-postX, kNetBackHeight, back}};
  const Vector2 topUv[4] = {
      {0, 0}, {width / cell, 0}, {width / cell, topLength / cell}, {0, topLength / cell}};
  net.quad(topCorners, topUv, Vector3::down(), white, true);
  for (const float side : {-1.0f, 1.0f}) {
    const float x = side * postX;
    const Vector3 corners[4] = {{x, 0.0f, 0.0f}, {x, 0.0f, back}, {x, kNetBackHeight, back}, {x, barY, 0.0f}};
    const Vector2 uv[4] = {
        {0, 0}, {D::kGoalDepth / cell, 0}, {D::kGoalDepth / cell, kNetBackHeight / cell}, {0, barY / cell}};
    net.quad(corners, uv, Vector3(-side, 0.0f, 0.0f), white, true);
  }
}

// A board along one side of the pitch: a dark body and, on the face towards the pitch, the adverts.
void board(MeshBuilder& bodies, MeshBuilder& faces, Vector3 from, Vector3 to, Vector3 towardPitch,
           float& advertU) {
  // The adverts read left to right for someone on the pitch looking at the board.
  const Vector3 readingRight = Vector3::cross(Vector3::up(), -towardPitch);
  if (Vector3::dot(to - from, readingRight) < 0.0f) std::swap(from, to);
  const Vector3 along = to - from;
  const float length = along.magnitude();
  const Vector3 middle = (from + to) * 0.5f + Vector3(0.0f, D::kBoardHeight / 2.0f, 0.0f);
  const Quaternion turn = Quaternion::lookRotation(towardPitch);
  // The body stands just behind the advert face rather than flush with it, for the same reason.
  bodies.box(middle - towardPitch * (D::kBoardThickness / 2.0f + 0.04f),
             Vector3(length, D::kBoardHeight, D::kBoardThickness), kBoardBack, turn, MeshBuilder::kNoBottom);
  const Vector3 lift{0.0f, D::kBoardHeight * 0.94f, 0.0f};
  const Vector3 base{0.0f, D::kBoardHeight * 0.06f, 0.0f};
  const float u0 = advertU;
  const float u1 = advertU + length / (StadiumTextures::kAdvertLength * StadiumTextures::kAdverts);
  advertU = u1;
  const Vector3 corners[4] = {from + base, to + base, to + lift, from + lift};
  const Vector2 uv[4] = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
  faces.quad(corners, uv, towardPitch, Color::white());
}

// A stand along one side: rows of seats climbing away from the pitch, a back wall, a roof on the long
// sides, and a crowd. `outward` points away from the pitch, `along` down the length of the stand.
struct StandSide {
  Vector3 outward;
  Vector3 along;
  float start;
  float halfLength;
  int rows;
  bool roof;
  Color mainShirt;
  Color otherShirt;
  float mainShare;
};

void stand(MeshBuilder& structure, MeshBuilder& crowd, const StandSide& s, engine::Random& random) {
  const Quaternion facing = Quaternion::lookRotation(-s.outward);
  const Color seatA = Color::lerp(s.mainShirt, kConcrete, 0.35f);
  const Color seatB = shade(seatA, 0.82f);
  for (int row = 0; row < s.rows; ++row) {
    const float front = s.start + static_cast<float>(row) * D::kStandRowDepth;
    const float top = kFirstRowHeight + static_cast<float>(row) * D::kStandRowRise;
    const Vector3 middle = s.outward * (front + D::kStandRowDepth / 2.0f) + Vector3(0.0f, top / 2.0f, 0.0f);
    structure.box(middle, Vector3(2.0f * s.halfLength, top, D::kStandRowDepth),
                  row % 2 ? kConcrete : shade(kConcrete, 0.94f), facing, MeshBuilder::kNoBottom);
    // Seats in blocks of alternating shade, each block a few metres long.
    const float blockLength = 4.0f;
    const int blocks = static_cast<int>(std::ceil(2.0f * s.halfLength / blockLength));
    for (int block = 0; block < blocks; ++block) {
      const float a = -s.halfLength + static_cast<float>(block) * blockLength;
      const float length = std::min(blockLength, s.halfLength - a);
      const Vector3 centre = s.outward * (front + D::kStandRowDepth * 0.7f) + s.along * (a + length / 2.0f) +
                             Vector3(0.0f, top + 0.12f, 0.0f);
      structure.box(centre, Vector3(length - 0.1f, 0.24f, D::kStandRowDepth * 0.35f),
                    block % 2 ? seatA : seatB, facing, MeshBuilder::kNoBottom);
    }
    // The crowd, seated, each a body and a head, some with arms up.
    for (float a = -s.halfLength + kSeatSpacing / 2.0f; a < s.halfLength; a += kSeatSpacing) {
      if (random.value() < kEmptySeatChance) continue;
      const float pick = random.value();
      Color shirt = pick < s.mainShare ? s.mainShirt
                    : pick < s.mainShare + 0.25f
                        ? s.otherShirt
                        : kNeutralShirts[random.range(0, static_cast<int>(std::size(kNeutralShirts)))];
      shirt = shade(shirt, random.range(0.82f, 1.08f));
      const Color skin = kSkins[random.range(0, static_cast<int>(std::size(kSkins)))];
      const Vector3 seat = s.outward * (front + D::kStandRowDepth * 0.55f + random.range(-0.05f, 0.05f)) +
                           s.along * (a + random.range(-0.06f, 0.06f)) + Vector3(0.0f, top, 0.0f);
      const float bodyHeight = random.range(0.48f, 0.58f);
      crowd.box(seat + Vector3(0.0f, bodyHeight / 2.0f + 0.08f, 0.0f), Vector3(0.36f, bodyHeight, 0.24f),
                shirt, facing, kSeenFromThePitch);
      crowd.box(seat + Vector3(0.0f, bodyHeight + 0.2f, 0.0f), Vector3(0.2f, 0.22f, 0.2f), skin, facing,
                kSeenFromThePitch);
      if (random.value() < 0.22f) {
        for (const float side : {-1.0f, 1.0f}) {
          crowd.box(seat + s.along * (side * 0.2f) + Vector3(0.0f, bodyHeight + 0.32f, 0.0f),
                    Vector3(0.08f, 0.42f, 0.08f), shirt, facing, kSeenFromThePitch);
        }
      }
    }
  }
  const float lastRow = s.start + static_cast<float>(s.rows) * D::kStandRowDepth;
  const float wallHeight =
      kFirstRowHeight + static_cast<float>(s.rows - 1) * D::kStandRowRise + kWallAboveLastRow;
  structure.box(s.outward * (lastRow + 0.3f) + Vector3(0.0f, wallHeight / 2.0f, 0.0f),
                Vector3(2.0f * s.halfLength + 0.6f, wallHeight, 0.6f), kBackWall, facing,
                MeshBuilder::kNoBottom);
  if (!s.roof) return;
  const Vector3 roofMiddle =
      s.outward * (lastRow + 0.6f - kRoofReach / 2.0f) + Vector3(0.0f, wallHeight + 0.4f, 0.0f);
  // Tilted up towards the pitch, so the camera across the pitch sees under it into the stand.
  const Quaternion tilt = facing * Quaternion::euler(-6.0f, 0.0f, 0.0f);
  structure.box(roofMiddle, Vector3(2.0f * s.halfLength + 1.2f, 0.35f, kRoofReach), kRoof, tilt);
  structure.box(roofMiddle - Vector3(0.0f, 0.25f, 0.0f),
                Vector3(2.0f * s.halfLength + 1.0f, 0.12f, kRoofReach - 0.2f), kRoofUnder, tilt);
}

// A floodlight tower: a mast and a tilted bank of lamps turned towards the centre spot.
void floodlight(MeshBuilder& structure, MeshBuilder& lamps, Vector3 foot) {
  const Vector3 head = foot + Vector3(0.0f, D::kFloodlightHeight, 0.0f);
  structure.rod(foot, head, 0.35f, kSteel, 10);
  Vector3 toCentre = -foot;
  toCentre.y = 0.0f;
  const Quaternion facing =
      Quaternion::lookRotation(toCentre.normalized()) * Quaternion::euler(25.0f, 0.0f, 0.0f);
  const Vector3 bankCentre = head + Vector3(0.0f, 1.4f, 0.0f);
  structure.box(bankCentre, Vector3(6.0f, 3.2f, 0.4f), kConcreteDark, facing);
  const Vector3 right = facing * Vector3::right();
  const Vector3 up = facing * Vector3::up();
  const Vector3 front = facing * Vector3::forward();
  const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int column = 0; column < 5; ++column) {
    for (int row = 0; row < 3; ++row) {
      const Vector3 c = bankCentre + front * 0.21f + right * ((static_cast<float>(column) - 2.0f) * 1.1f) +
                        up * ((static_cast<float>(row) - 1.0f) * 0.95f);
      const Vector3 corners[4] = {c - right * 0.45f - up * 0.38f, c + right * 0.45f - up * 0.38f,
                                  c + right * 0.45f + up * 0.38f, c - right * 0.45f + up * 0.38f};
      lamps.quad(corners, uv, front, Color::white());
    }
  }
}

}  // namespace

engine::GameObject& Stadium::build(engine::World& world, Color home, Color away) {
  engine::RenderSettings::setSkyColors({0.16f, 0.42f, 0.88f}, {0.62f, 0.80f, 0.98f}, {0.30f, 0.34f, 0.32f});
  engine::RenderSettings::setAmbientLight({0.50f, 0.52f, 0.58f});

  engine::GameObject& root = world.createObject(kRootName);
  auto vertexColoured = engine::Material::create(engine::Material::kDiffuse, Color::white());

  engine::GameObject& sun = child(world, root, "Sun");
  sun.transform().setEulerAngles(Vector3(52.0f, -35.0f, 0.0f));
  auto& light = sun.addComponent<engine::Light>();
  light.setColor({1.0f, 0.97f, 0.90f});
  light.setIntensity(1.0f);

  engine::GameObject& pitch = child(world, root, kPitchName);
  {
    MeshBuilder grass;
    ground(grass, PitchTexture::grassHalfWidth(), PitchTexture::grassHalfLength(), 0.0f, Color::white());
    // Lit per vertex: the grass is flat, so the light is the same at every point of it, and lighting
    // it per pixel would be most of a frame's shading on software GL for no difference.
    auto material = engine::Material::create(engine::Material::kMobileDiffuse, Color::white());
    material->setMainTexture(PitchTexture::make());
    draw(pitch, std::move(grass).build(kPitchName), material);
    // The ground round the grass is a ring, not a sheet under it: two surfaces that close together
    // would fight over the same pixels far from the camera.
    MeshBuilder surround;
    const float gx = PitchTexture::grassHalfWidth();
    const float gz = PitchTexture::grassHalfLength();
    const float far = kSurroundHalfSize;
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const float side : {-1.0f, 1.0f}) {
      const Vector3 end[4] = {
          {-far, 0.0f, side * gz}, {far, 0.0f, side * gz}, {far, 0.0f, side * far}, {-far, 0.0f, side * far}};
      surround.quad(end, uv, Vector3::up(), kSurround);
      const Vector3 flank[4] = {
          {side * gx, 0.0f, -gz}, {side * far, 0.0f, -gz}, {side * far, 0.0f, gz}, {side * gx, 0.0f, gz}};
      surround.quad(flank, uv, Vector3::up(), kSurround);
    }
    draw(child(world, root, "Surround"), std::move(surround).build("Surround"), vertexColoured);
  }

  auto netMaterial = engine::Material::create(engine::Material::kTransparentDiffuse, Color::white());
  netMaterial->setMainTexture(StadiumTextures::net());
  for (const float end : {-1.0f, 1.0f}) {
    engine::GameObject& goal = child(world, root, end > 0.0f ? kGoalNorthName : kGoalSouthName);
    goal.transform().setLocalPosition(Vector3(0.0f, 0.0f, end * (D::kHalfLength - D::kLineWidth / 2.0f)));
    goal.transform().setLocalEulerAngles(Vector3(0.0f, end > 0.0f ? 180.0f : 0.0f, 0.0f));
    MeshBuilder frame;
    MeshBuilder net;
    goalFrame(frame, net);
    draw(child(world, goal, "Frame"), std::move(frame).build("Goal frame"), vertexColoured);
    draw(child(world, goal, kNetName), std::move(net).build("Goal net"), netMaterial);
  }

  {
    MeshBuilder bodies;
    MeshBuilder faces;
    float advertU = 0.0f;
    const float x = PitchTexture::grassHalfWidth();
    const float z = PitchTexture::grassHalfLength();
    const float sideEnd = z - 2.0f;
    const float endEnd = x - 2.0f;
    for (const float side : {-1.0f, 1.0f}) {
      board(bodies, faces, {side * x, 0.0f, -side * sideEnd}, {side * x, 0.0f, side * sideEnd},
            {-side, 0.0f, 0.0f}, advertU);
      board(bodies, faces, {side * endEnd, 0.0f, side * z}, {-side * endEnd, 0.0f, side * z},
            {0.0f, 0.0f, -side}, advertU);
    }
    engine::GameObject& boards = child(world, root, kBoardsName);
    draw(boards, std::move(bodies).build("Board bodies"), vertexColoured);
    auto advertMaterial = engine::Material::create(engine::Material::kUnlitTexture, Color::white());
    advertMaterial->setMainTexture(StadiumTextures::adBoards());
    draw(child(world, boards, "Adverts"), std::move(faces).build("Adverts"), advertMaterial);
  }

  {
    // Deterministic, so every run and every screenshot shows the same crowd.
    engine::Random random(0x5eed);
    const float sideHalf = D::kHalfLength + D::kRunOff;
    const float endHalf = D::kHalfWidth + D::kRunOff - 1.0f;
    const StandSide sides[] = {
        {{1, 0, 0}, {0, 0, 1}, kSideStandStart, sideHalf, D::kStandRows, true, home, away, 0.5f},
        {{-1, 0, 0}, {0, 0, 1}, kSideStandStart, sideHalf, D::kStandRows, true, home, away, 0.5f},
        {{0, 0, -1}, {1, 0, 0}, kEndStandStart, endHalf, kEndStandRows, false, home, away, 0.7f},
        {{0, 0, 1}, {1, 0, 0}, kEndStandStart, endHalf, kEndStandRows, false, away, home, 0.7f},
    };
    engine::GameObject& stands = child(world, root, "Stands");
    // The corners between the stands are closed by solid blocks, so the bowl has no gaps.
    {
      MeshBuilder corners;
      const float sideDepth = static_cast<float>(D::kStandRows) * D::kStandRowDepth + 0.6f;
      const float endDepth = static_cast<float>(kEndStandRows) * D::kStandRowDepth + 0.6f;
      const float height =
          kFirstRowHeight + static_cast<float>(kEndStandRows - 1) * D::kStandRowRise + kWallAboveLastRow;
      const float innerX = endHalf;
      const float outerX = kSideStandStart + sideDepth;
      const float innerZ = sideHalf;
      const float outerZ = kEndStandStart + endDepth;
      for (const float sx : {-1.0f, 1.0f}) {
        for (const float sz : {-1.0f, 1.0f}) {
          corners.box({sx * (innerX + outerX) / 2.0f, height / 2.0f, sz * (innerZ + outerZ) / 2.0f},
                      {outerX - innerX, height, outerZ - innerZ}, kBackWall, Quaternion::identity(),
                      MeshBuilder::kNoBottom);
        }
      }
      draw(child(world, stands, "Corners"), std::move(corners).build("Stand corners"), vertexColoured);
    }
    int index = 0;
    for (const StandSide& s : sides) {
      MeshBuilder structure;
      MeshBuilder crowd;
      stand(structure, crowd, s, random);
      const std::string name = "Stand " + std::to_string(++index);
      engine::GameObject& standObject = child(world, stands, name.c_str());
      draw(standObject, std::move(structure).build(name), vertexColoured);
      draw(child(world, standObject, "Crowd"), std::move(crowd).build(name + " crowd"), vertexColoured);
    }
  }

  {
    MeshBuilder masts;
    MeshBuilder lamps;
    const float x = kSideStandStart + static_cast<float>(D::kStandRows) * D::kStandRowDepth + 2.5f;
    const float z = kEndStandStart + static_cast<float>(kEndStandRows) * D::kStandRowDepth + 2.5f;
    for (const float sx : {-1.0f, 1.0f}) {
      for (const float sz : {-1.0f, 1.0f}) floodlight(masts, lamps, {sx * x, 0.0f, sz * z});
    }
    engine::GameObject& lights = child(world, root, "Floodlights");
    draw(lights, std::move(masts).build("Floodlight masts"), vertexColoured);
    draw(child(world, lights, "Lamps"), std::move(lamps).build("Floodlight lamps"),
         engine::Material::create(engine::Material::kUnlitTexture, kLamp));
  }
  return root;
}

}  // namespace art
