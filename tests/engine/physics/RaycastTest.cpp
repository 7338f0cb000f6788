/*
 * Checks what a ray reports: the nearest hit and its details, the filters by length, layer and
 * trigger, the order of several hits, and colliders that have just moved, grown or changed parent.
 * Several tests shoot along +z through the three boxes set up before each test, and their expected
 * distances are the box's centre minus half its depth. Many rays follow a change with no step
 * between, because a query has to see the scene as it stands. The last test reads bounds from the
 * colliders and casts no ray.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Quaternion;

// The layer must be 0 to 31, since a shift by the full width of the type is undefined. Layer 8
// gives 256.
constexpr std::uint32_t layerBit(int layer) {
  return 1u << layer;
}

// Along +z from the origin: a trigger at z = 2, a wall at z = 5 on layer 0, a wall at z = 10 on layer 8.
class RaycastTest : public PhysicsFixture {
 protected:
  // Runs before each test body. The boxes are 1 deep, so their near faces lie at z = 1.5, 4.5 and
  // 9.5, the distances the tests expect.
  void SetUp() override {
    triggerBox("Trigger", {0, 0, 2}, {1, 1, 1});
    near_ = &place("Near", {0, 0, 5});
    near_->addComponent<BoxCollider>();
    far_ = &place("Far", {0, 0, 10});
    far_->addComponent<BoxCollider>();
    far_->setLayer(8);
  }

  GameObject* near_ = nullptr;
  GameObject* far_ = nullptr;
};

TEST_F(RaycastTest, TheNearestHitGivesPointNormalDistanceAndCollider) {
  // The direction has length 2 on purpose: the distance must come back in world units, 4.5, and
  // not as 2.25 multiples of the direction.
  const auto hit = physics().raycast({0, 0, 0}, {0, 0, 2});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
  EXPECT_EQ(hit->collider.get(), near_->getComponent<BoxCollider>());
  EXPECT_EQ(hit->transform.get(), &near_->transform());
  EXPECT_FALSE(hit->rigidbody);
}

struct RayCase {
  const char* name;
  float maxDistance;
  std::uint32_t layerMask;
  bool includeTriggers;
  // Distance of the expected hit; negative for none.
  float distance;
};

TEST_F(RaycastTest, LengthLayerMaskAndTriggerChoiceDecideWhatIsHit) {
  // The near wall's face is at 4.5, so a length of 4.0 stops short and 4.6 reaches it. The last
  // case asks for triggers too, which shows that the mask still applies to them.
  const RayCase cases[] = {
      {"everything but triggers", PhysicsWorld::kUnlimited, PhysicsWorld::kAllLayers, false, 4.5f},
      {"triggers asked for", PhysicsWorld::kUnlimited, PhysicsWorld::kAllLayers, true, 1.5f},
      {"only layer 8", PhysicsWorld::kUnlimited, layerBit(8), false, 9.5f},
      {"too short", 4.0f, PhysicsWorld::kAllLayers, false, -1.0f},
      {"just long enough", 4.6f, PhysicsWorld::kAllLayers, false, 4.5f},
      {"a layer nobody is on", PhysicsWorld::kUnlimited, layerBit(3), true, -1.0f},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto hit = physics().raycast({0, 0, 0}, {0, 0, 1}, c.maxDistance, c.layerMask, c.includeTriggers);
    if (c.distance < 0.0f) {
      EXPECT_FALSE(hit);
    } else {
      ASSERT_TRUE(hit);
      EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    }
  }
}

TEST_F(RaycastTest, AllHitsComeNearestFirst) {
  // Its surface is at 3.5 - 0.25 = 3.25, between the trigger and the near wall. It is created
  // last, so hits returned in order of creation would fail the test.
  place("Nearest", {0, 0, 3.5f}).addComponent<SphereCollider>(0.25f);
  const auto hits =
      physics().raycastAll({0, 0, 0}, {0, 0, 1}, PhysicsWorld::kUnlimited, PhysicsWorld::kAllLayers, true);
  // Stops the test here on a wrong count, since the lines below index up to 3.
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits[0].collider->gameObject().name(), "Trigger");
  EXPECT_EQ(hits[1].collider->gameObject().name(), "Nearest");
  EXPECT_EQ(hits[2].collider->gameObject().name(), "Near");
  EXPECT_EQ(hits[3].collider->gameObject().name(), "Far");
  EXPECT_NEAR(hits[1].distance, 3.25f, 1e-3f);
}

TEST_F(RaycastTest, AHitOnABodysChildColliderNamesTheChildAndTheBody) {
  GameObject& body = place("Body", {3, 0, 0});
  body.addComponent<Rigidbody>().setUseGravity(false);
  for (const auto& [name, z] : {std::pair{"Front", -1.0f}, std::pair{"Back", 1.0f}}) {
    GameObject& part = place(name, {3, 0, z});
    // The part keeps its world position when it gets a parent. Were (3, 0, z) taken as local to a
    // body at x = 3, the part would lie at x = 6 and the rays would miss it.
    part.transform().setParent(&body.transform());
    part.addComponent<SphereCollider>(0.4f);
  }
  const auto back = physics().raycast({3, 0, 4}, {0, 0, -1});
  ASSERT_TRUE(back);
  EXPECT_EQ(back->collider->gameObject().name(), "Back");
  EXPECT_EQ(back->rigidbody.get(), body.getComponent<Rigidbody>());
  // With a body, the hit's transform is the body's and not the child's; only the collider tells
  // the two parts apart.
  EXPECT_EQ(back->transform.get(), &body.transform());
  EXPECT_NEAR(back->distance, 4.0f - 1.4f, 1e-3f);
  const auto front = physics().raycast({3, 0, -4}, {0, 0, 1});
  ASSERT_TRUE(front);
  EXPECT_EQ(front->collider->gameObject().name(), "Front");
}

TEST_F(RaycastTest, RaysSeeCollidersWhereTheirTransformsAreNow) {
  near_->transform().setPosition({0, 0, 7});
  const auto hit = physics().raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 6.5f, 1e-3f) << "no step is needed for a moved collider to be found";
  near_->getComponent<BoxCollider>()->setEnabled(false);
  EXPECT_EQ(physics().raycast({0, 0, 0}, {0, 0, 1})->collider->gameObject().name(), "Far");
}

// The physics skips colliders whose transforms did not change; a change made to a parent, or to its
// parent, must still reach the collider below, however many come between two looks.
TEST_F(RaycastTest, CollidersFollowWhatTheirParentsDo) {
  // At x = 20 the ray stays clear of the fixture's boxes.
  GameObject& top = place("Top", {20, 0, 0});
  GameObject& middle = place("Middle", {20, 0, 0});
  middle.transform().setParent(&top.transform());
  GameObject& box = place("Box", {20, 0, 3});
  box.transform().setParent(&middle.transform());
  box.addComponent<BoxCollider>();
  auto distance = [&] { return physics().raycast({20, 0, 0}, {0, 0, 1})->distance; };

  EXPECT_NEAR(distance(), 2.5f, 1e-3f);
  // Two moves with no ray between them: the box ends at 3 + 2 = 5, its face at 4.5.
  top.transform().setPosition({20, 0, 1});
  top.transform().setPosition({20, 0, 2});
  EXPECT_NEAR(distance(), 4.5f, 1e-3f) << "the top object moved twice";
  // The box's offset of 3 doubles to 6 from a parent at z = 2, so its centre is at 8. Its half
  // depth doubles to 1, which puts the face at 7.
  middle.transform().setLocalScale({2, 2, 2});
  EXPECT_NEAR(distance(), 7.0f, 1e-3f) << "the middle object grew: the box is further and larger";
  test.step();
  // Back at z = 0, the scaled offset alone places the box: 6 - 1 = 5.
  top.transform().setPosition({20, 0, 0});
  test.step();
  EXPECT_NEAR(distance(), 5.0f, 1e-3f) << "moved between steps";
  // Detaching keeps the world place and size, so the face stays at 5. A box still tied to the top
  // object would follow it to z = -4 and be met at 1.
  box.transform().setParent(nullptr);
  top.transform().setPosition({20, 0, -4});
  EXPECT_NEAR(distance(), 5.0f, 1e-3f) << "a former parent moves it no more";
}

TEST_F(RaycastTest, AColliderResizedInPlaceIsMetAtItsNewSizeAtOnce) {
  // The depth grows to 3 around the same centre: 5 - 1.5 = 3.5.
  near_->getComponent<BoxCollider>()->setSize({1, 1, 3});
  EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 3.5f, 1e-3f) << "a static box";

  // Rays meet a rounded shape within the physics' collision margin.
  constexpr float kMargin = 0.01f;
  // The ray meets the capsule's side at 3 - 0.3 = 2.7, in front of the wall's new face at 3.5.
  GameObject& player = kinematicCapsule("Player", {0, 0, 3}, 0.3f, 2.0f);
  EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 2.7f, kMargin);
  player.getComponent<CapsuleCollider>()->setRadius(0.8f);
  EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 2.2f, kMargin) << "a body's collider";
  // The steps around the shrink check that a resize made between two steps still holds after the
  // next one.
  test.step();
  player.getComponent<CapsuleCollider>()->setRadius(0.3f);
  test.step();
  EXPECT_NEAR(physics().raycast({0, 0, 0}, {0, 0, 1})->distance, 2.7f, kMargin);
}

TEST_F(RaycastTest, BoundsFollowShapeScaleAndRotation) {
  GameObject& box = place("Box", {1, 2, 3});
  box.addComponent<BoxCollider>(Vector3{2, 4, 6});
  // A quarter turn about y swaps the x and z half sizes: (1, 2, 3) becomes (3, 2, 1).
  box.transform().setRotation(Quaternion::euler(0, 90, 0));
  const engine::Bounds bounds = box.getComponent<BoxCollider>()->bounds();
  EXPECT_NEAR(bounds.center.x, 1.0f, 1e-4f);
  EXPECT_NEAR(bounds.extents.x, 3.0f, 1e-4f);
  EXPECT_NEAR(bounds.extents.y, 2.0f, 1e-4f);
  EXPECT_NEAR(bounds.extents.z, 1.0f, 1e-4f);

  GameObject& sphere = place("Sphere", {0, 0, 0});
  sphere.transform().setLocalScale({1, 3, 2});
  // The centre's offset of 1 is scaled by y = 3. The radius takes the largest axis, 0.5 * 3 = 1.5,
  // even along x, where the scale is 1.
  sphere.addComponent<SphereCollider>(0.5f).setCenter({0, 1, 0});
  const engine::Bounds round = sphere.getComponent<SphereCollider>()->bounds();
  EXPECT_NEAR(round.center.y, 3.0f, 1e-4f) << "the centre is in the object's scaled space";
  EXPECT_NEAR(round.extents.x, 1.5f, 1e-4f) << "the largest scale axis scales the radius";

  const CapsuleCollider::Axis axes[] = {CapsuleCollider::Axis::X, CapsuleCollider::Axis::Y,
                                        CapsuleCollider::Axis::Z};
  for (int i = 0; i < 3; ++i) {
    GameObject& capsule = place("Capsule", {0, 0, 0});
    // The height includes the round caps: 3.0 gives a half length of 1.5 along the capsule's axis
    // and the radius, 0.5, across it.
    const engine::Bounds span = capsule.addComponent<CapsuleCollider>(0.5f, 3.0f, axes[i]).bounds();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(span.extents[axis], axis == i ? 1.5f : 0.5f, 1e-4f) << "capsule along axis " << i;
    }
  }
}

}  // namespace
}  // namespace physics_test
