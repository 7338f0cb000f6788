/*
 * Puts the scaled stadium, the ground and the swipe screen into the world, then builds the Goal
 * object with its frame, zones and icon as children. The GoalDetermine component on that object is
 * the meeting point: each step stores in it references to the parts it has made. The frame must
 * come first, because the posts are then found by name. Zones and effects are matched to the
 * detector's fields by their order in kZones. The finished detector is published as scene.goal,
 * which other builders read.
 */
#include "scenes/penalty/GoalEnd.h"

#include <memory>
#include <string>

#include "art/football/PitchDimensions.h"
#include "art/football/Stadium.h"
#include "art/penalty/GoalIcons.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "penalty/GoalDetermine.h"
#include "penalty/Pole.h"
#include "scenes/penalty/FacesTheCamera.h"

namespace scenes::shootout {

namespace {

using D = art::PitchDimensions;
using engine::Color;
using engine::Vector3;
using penalty::Area;

// The five-a-side stadium, scaled so that its goal has the full size the shoot-out is played at.
constexpr Vector3 kStadiumScale{GoalEnd::kHalfWidth * 2.0f / D::kGoalWidth, GoalEnd::kHeight / D::kGoalHeight,
                                GoalEnd::kHalfWidth * 2.0f / D::kGoalWidth};
constexpr Color kHomeCrowd{0.16f, 0.36f, 0.86f};
constexpr Color kAwayCrowd{0.88f, 0.18f, 0.20f};

constexpr float kPostRadius = GoalEnd::kPostRadius;
constexpr float kBallBounce = 0.45f;
constexpr float kGrassFriction = 0.6f;
constexpr float kGrassRollingFriction = 0.015f;
// Behind the goal, high and wide enough that every swipe's ray meets it.
constexpr float kSwipeScreenZ = 16.0f;
// One unit deep and centred on z = 16, so its near face stands at z = 15.5.
constexpr Vector3 kSwipeScreenSize{400.0f, 300.0f, 1.0f};

// The high-score zones of the mouth (x from the kicker's left, y up) and their highlights.
struct Zone {
  const char* name;
  Area area;
  float left, right, bottom, top;
};
constexpr float kCornerInside = 2.46f;
constexpr float kCornerBottom = 1.54f;
constexpr float kTopBottom = 1.84f;
constexpr float kSideInside = 2.86f;
// buildZones pairs these by index with its two lists of detector fields, so a change of order here
// must be made there as well.
constexpr Zone kZones[] = {
    {"Top", Area::Top, -kCornerInside, kCornerInside, kTopBottom, GoalEnd::kHeight},
    {"Left", Area::Left, -GoalEnd::kHalfWidth, -kSideInside, 0.0f, kCornerBottom},
    {"Right", Area::Right, kSideInside, GoalEnd::kHalfWidth, 0.0f, kCornerBottom},
    {"Corner left", Area::CornerLeft, -GoalEnd::kHalfWidth, -kCornerInside, kCornerBottom, GoalEnd::kHeight},
    {"Corner right", Area::CornerRight, kCornerInside, GoalEnd::kHalfWidth, kCornerBottom, GoalEnd::kHeight},
};
constexpr Color kSideGlow{0.35f, 0.85f, 1.0f, 0.0f};
constexpr Color kCornerGlow{1.0f, 0.80f, 0.20f, 0.0f};
// The overlays stand just in front of the goal plane.
constexpr float kOverlayZ = -0.03f;
constexpr float kIconSize = 1.1f;
constexpr float kIconCentreSize = 0.45f;

// Parented without keeping the world position, so the new object starts at the parent's own
// origin.
engine::GameObject& child(engine::World& world, engine::GameObject& parent, const std::string& name) {
  engine::GameObject& object = world.createObject(name);
  object.transform().setParent(&parent.transform(), false);
  return object;
}

// `at` is a world position, set after parenting.
engine::Transform& point(engine::World& world, engine::GameObject& parent, const char* name, Vector3 at) {
  engine::GameObject& object = child(world, parent, name);
  object.transform().setPosition(at);
  return object.transform();
}

void buildStadium(engine::World& world) {
  engine::GameObject& stadium = art::Stadium::build(world, kHomeCrowd, kAwayCrowd);
  // The far goal of the stadium becomes the shoot-out's goal on the line z = 0.
  const float goalLine = (D::kHalfLength - D::kLineWidth / 2.0f) * kStadiumScale.z;
  stadium.transform().setLocalScale(kStadiumScale);
  stadium.transform().setPosition(Vector3(0.0f, 0.0f, -goalLine));

  engine::GameObject& grass = world.createObject("Grass");
  // The box is 1 high and centred at -0.5, so its top is the ground at y = 0. Along z it reaches
  // from -130 to 70, which covers the run-up and the space behind the goal.
  grass.transform().setPosition(Vector3(0.0f, -0.5f, -30.0f));
  auto& ground = grass.addComponent<engine::BoxCollider>(Vector3(200.0f, 1.0f, 200.0f));
  ground.setFriction(kGrassFriction);
  ground.setRollingFriction(kGrassRollingFriction);
  ground.setBounciness(kBallBounce);

  engine::GameObject& screen = world.createObject("Swipe screen");
  screen.transform().setPosition(Vector3(0.0f, 0.0f, kSwipeScreenZ));
  // A trigger, so that it can be hit by a ray without stopping the ball.
  screen.addComponent<engine::BoxCollider>(kSwipeScreenSize).setTrigger(true);
}

void buildFrame(engine::World& world, engine::GameObject& goal) {
  // The frame's centre lines lie one radius outside the mouth, which leaves the posts' inner edges
  // at 3.66 either side and the bar's underside at 2.44.
  const float postX = GoalEnd::kHalfWidth + kPostRadius;
  const float barY = GoalEnd::kHeight + kPostRadius;
  struct Post {
    const char* name;
    float x;
    Area area;
  };
  // GoalEnd::build finds the posts by these names, so the two places must agree.
  for (const Post& p :
       {Post{"Post left", -postX, Area::CornerLeft}, Post{"Post right", postX, Area::CornerRight}}) {
    engine::GameObject& post = child(world, goal, p.name);
    post.transform().setPosition(Vector3(p.x, barY / 2.0f, 0.0f));
    post.addComponent<engine::CapsuleCollider>(kPostRadius, barY).setBounciness(kBallBounce);
    post.addComponent<penalty::Pole>(p.area);
  }
  engine::GameObject& bar = child(world, goal, "Bar");
  bar.transform().setPosition(Vector3(0.0f, barY, 0.0f));
  // Laid along x, with the distance between the posts' centre lines as its length.
  bar.addComponent<engine::CapsuleCollider>(kPostRadius, 2.0f * postX, engine::CapsuleCollider::Axis::X)
      .setBounciness(kBallBounce);
  bar.addComponent<penalty::Pole>(Area::Top);
}

std::shared_ptr<engine::Material> glow(Color colour) {
  auto material = engine::Material::create(engine::Material::kParticlesAdditive);
  material->setMainTexture(art::GoalIcons::zoneGlow());
  material->setColor(penalty::GoalDetermine::kTintColor, colour);
  return material;
}

engine::MeshRenderer& quad(engine::World& world, engine::GameObject& parent, const std::string& name,
                           Vector3 centre, Vector3 size, std::shared_ptr<engine::Material> material) {
  engine::GameObject& object = child(world, parent, name);
  object.transform().setPosition(centre);
  object.transform().setLocalScale(size);
  object.addComponent<engine::MeshFilter>(engine::Mesh::quad());
  return object.addComponent<engine::MeshRenderer>(std::move(material));
}

void buildZones(engine::World& world, engine::GameObject& goal, penalty::GoalDetermine& detector) {
  // Two materials serve five overlays: Top, Left and Right hold one, the two corners the other. A
  // colour set on a shared material therefore belongs to all the overlays that hold it.
  const auto sideGlow = glow(kSideGlow);
  const auto cornerGlow = glow(kCornerGlow);
  // Pointers to the detector's own fields, in the order of kZones, let the loop fill them by
  // index.
  engine::Ref<engine::MeshRenderer>* zones[] = {&detector._areaTop, &detector._areaLeft, &detector._areaRight,
                                                &detector._areaCornerLeft, &detector._areaCornerRight};
  engine::Ref<engine::MeshRenderer>* effects[] = {&detector._effectTop, &detector._effectLeft,
                                                  &detector._effectRight, &detector._effectCornerLeft,
                                                  &detector._effectCornerRight};
  for (std::size_t i = 0; i < std::size(kZones); ++i) {
    const Zone& z = kZones[i];
    // Half the net's depth, z = 1.1. With the box's depth of 2.2 + 1 = 3.2 the zone spans z from
    // -0.5 to 2.7. For Right the centre is x = 3.26, y = 0.77 and the box 0.8 wide and 1.54 high.
    const Vector3 centre((z.left + z.right) / 2.0f, (z.bottom + z.top) / 2.0f, GoalEnd::kDepth / 2.0f);
    // The zone reaches from just in front of the line to the back of the net, so every goal inside its
    // part of the mouth is within its box.
    engine::GameObject& zone = child(world, goal, std::string("Zone ") + z.name);
    zone.transform().setPosition(centre);
    zone.transform().setLocalScale(Vector3(z.right - z.left, z.top - z.bottom, GoalEnd::kDepth + 1.0f));
    zone.addComponent<engine::MeshFilter>(engine::Mesh::cube());
    auto& box = zone.addComponent<engine::MeshRenderer>();
    // Disabled and without a material, so the cube is not drawn; the detector holds the renderer
    // of a unit cube scaled to the zone.
    box.setEnabled(false);
    *zones[i] = &box;

    // The corners glow in their own colour, the other three zones in the side colour.
    const bool corner = z.area == Area::CornerLeft || z.area == Area::CornerRight;
    auto& overlay =
        quad(world, goal, std::string("Highlight ") + z.name, Vector3(centre.x, centre.y, kOverlayZ),
             Vector3(z.right - z.left, z.top - z.bottom, 1.0f), corner ? cornerGlow : sideGlow);
    overlay.setEnabled(false);
    *effects[i] = &overlay;
  }
}

void buildIcon(engine::World& world, engine::GameObject& goal, penalty::GoalDetermine& detector) {
  auto burst = engine::Material::create(engine::Material::kParticlesAdditive);
  burst->setMainTexture(art::GoalIcons::burst());
  burst->setColor(penalty::GoalDetermine::kTintColor, Color{1.0f, 0.9f, 0.5f, 0.5f});
  // Twice the overlays' offset, z = -0.06, puts the icon nearer the kicker than the highlights.
  engine::MeshRenderer& icon = quad(world, goal, "Goal icon", Vector3(0.0f, 1.0f, kOverlayZ * 2.0f),
                                    Vector3(kIconSize, kIconSize, 1.0f), burst);
  // The detector keeps this material along with both centre pictures, so the picture can be
  // changed on the drawn centre. The ordinary one is set at the start.
  detector._matCenter = engine::Material::create(engine::Material::kSpritesDefault);
  detector._centerNormal = art::GoalIcons::ordinaryCentre();
  detector._centerCritical = art::GoalIcons::criticalCentre();
  detector._matCenter->setMainTexture(detector._centerNormal);
  engine::MeshRenderer& centre =
      quad(world, icon.gameObject(), "Centre", Vector3::zero(), Vector3::one(), detector._matCenter);
  // quad() placed the centre at the world's origin, so its place is set again relative to the
  // icon. The icon's +z points away from the camera, so -0.01 brings the centre in front of the
  // burst.
  centre.transform().setLocalPosition(Vector3(0.0f, 0.0f, -0.01f));
  // The icon's scale of 1.1 multiplies this one, so it is divided out: 0.45 / 1.1 is about 0.41,
  // which gives 0.45 in the world.
  centre.transform().setLocalScale(Vector3(kIconCentreSize / kIconSize, kIconCentreSize / kIconSize, 1.0f));
  // On the icon alone; the centre is its child and turns with it.
  icon.gameObject().addComponent<FacesTheCamera>();
  detector._templateGoalSuccess = &icon.gameObject();
}

}  // namespace

void GoalEnd::build(ShootOutScene& scene) {
  engine::World& world = scene.world;
  buildStadium(world);
  engine::GameObject& goal = world.createObject("Goal");
  buildFrame(world, goal);
  // Added before the zones and the icon, whose builders write into it.
  auto& detector = goal.addComponent<penalty::GoalDetermine>();
  detector._pointLeft = &point(world, goal, "Point left", Vector3(-kHalfWidth, 0.0f, 0.0f));
  detector._pointRight = &point(world, goal, "Point right", Vector3(kHalfWidth, 0.0f, 0.0f));
  detector._pointUp = &point(world, goal, "Point up", Vector3(0.0f, kHeight, 0.0f));
  detector._pointDown = &point(world, goal, "Point down", Vector3::zero());
  detector._pointBack = &point(world, goal, "Point back", Vector3(0.0f, 0.0f, kDepth));
  // These lookups need buildFrame to have run.
  detector._poleLeft = goal.transform().find("Post left");
  detector._poleRight = goal.transform().find("Post right");
  buildZones(world, goal, detector);
  buildIcon(world, goal, detector);
  scene.goal = &detector;
}

}  // namespace scenes::shootout
