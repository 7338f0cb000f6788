/*
 * Builds whole figures from one set of kit materials and checks their structure, the placing of
 * the face, recolouring and animation. The fixture prepares the kit and its materials, and each
 * test builds its own figures from them in a fresh world. Parts are found by bone and then by
 * name, so the tests depend on both sets of names. Positions are compared in world space with y up
 * and the figure looking along +z.
 */
#include <gtest/gtest.h>

#include <string>

#include "art/figures/ClipLibrary.h"
#include "art/figures/HumanoidRig.h"
#include "art/figures/HumanoidSkeleton.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"

namespace {

using art::HumanoidRig;
using Sk = art::HumanoidSkeleton;
using engine::Color;
using engine::Vector3;
using testing_support::TestWorld;

// The part of this name hanging from a bone of the figure.
engine::Transform* part(engine::GameObject& figure, std::string_view bone, std::string_view name) {
  // A missing bone and a missing part both come back as null.
  engine::Transform* b = figure.transform().findDeep(bone);
  return b ? b->find(name) : nullptr;
}

class HumanoidRigTest : public ::testing::Test {
 protected:
  HumanoidRigTest() {
    kit.primary = Color(0.1f, 0.3f, 0.9f);
    kit.stripes = 2;
    // Made last, because the materials take their colours from the kit as it stands at this call.
    set = HumanoidRig::materials(kit);
  }

  TestWorld test;
  art::FigureKit kit;
  HumanoidRig::Materials set;
};

TEST_F(HumanoidRigTest, HasTheBonesTheGameLooksUpWithPartsOnThem) {
  engine::GameObject& figure = HumanoidRig::build(test.world(), "Player", set);
  for (std::string_view bone :
       {Sk::kHead, Sk::kRightHand, Sk::kLeftHand, Sk::kRightToe, Sk::kLeftToe, Sk::kPelvis}) {
    EXPECT_TRUE(figure.transform().findDeep(bone)) << bone;
  }
  const auto renderers = figure.getComponentsInChildren<engine::MeshRenderer>();
  EXPECT_GE(renderers.size(), 20u);
  for (const engine::MeshRenderer* r : renderers) {
    // Each mesh must hang directly from a bone known to the skeleton; one hung from another part
    // would fail even if it moved correctly.
    EXPECT_TRUE(Sk::find(r->transform().parent()->gameObject().name()))
        << r->gameObject().name() << " hangs from a bone";
  }
  ASSERT_TRUE(part(figure, Sk::kChest, "Shirt"));
  EXPECT_EQ(part(figure, Sk::kChest, "Shirt")->getComponent<engine::MeshRenderer>()->sharedMaterial(),
            set.shirt);
  EXPECT_EQ(set.shirt->shaderName(), engine::Material::kKit);
}

TEST_F(HumanoidRigTest, TheFaceIsUprightAndLooksForwardDespiteTheHeadBonesFrame) {
  engine::GameObject& figure = HumanoidRig::build(test.world(), "Player", set);
  engine::Transform* face = part(figure, Sk::kHead, "Face");
  engine::Transform* nose = part(figure, Sk::kHead, "Nose");
  ASSERT_TRUE(face && nose);
  // The head bone's own axes may point elsewhere, so it is the face's world direction that is
  // compared with up.
  EXPECT_LT(Vector3::distance(face->up(), Vector3::up()), 1e-4f);
  // Forward is +z: the nose must stand more than 0.05 in front of the face.
  EXPECT_GT(nose->position().z, face->position().z + 0.05f);
  EXPECT_GT(face->position().y, figure.transform().findDeep(Sk::kNeck)->position().y);
}

TEST_F(HumanoidRigTest, ATeamSharesItsMaterialsSoRecolouringReachesEveryFigure) {
  engine::GameObject& a = HumanoidRig::build(test.world(), "A", set);
  // Both figures exist before the recolouring and are not touched afterwards, so a new colour can
  // reach them only through the shared materials.
  engine::GameObject& b = HumanoidRig::build(test.world(), "B", set);
  EXPECT_EQ(set.shirt->color("_Primary"), kit.primary);
  EXPECT_EQ(set.sleeves->color(), kit.primary);
  EXPECT_EQ(set.hands->color(), kit.skin);
  art::FigureKit keeper = kit;
  keeper.primary = Color(0.2f, 0.7f, 0.3f);
  // Gloves change which colour the hands take: the kit's skin before, its glove colour afterwards.
  keeper.gloves = true;
  HumanoidRig::recolour(set, keeper);
  for (engine::GameObject* figure : {&a, &b}) {
    const auto* shirt = part(*figure, Sk::kChest, "Shirt")->getComponent<engine::MeshRenderer>();
    EXPECT_EQ(shirt->sharedMaterial()->color("_Primary"), keeper.primary);
  }
  EXPECT_EQ(set.hands->color(), keeper.gloveColor);
}

TEST_F(HumanoidRigTest, ClipsMoveTheBodyParts) {
  engine::GameObject& figure = HumanoidRig::build(test.world(), "Player", set);
  auto& player = figure.addComponent<engine::ClipPlayer>();
  art::ClipLibrary::addTo(player, art::ClipLibrary::Cast::FieldPlayer);
  // Read before anything plays, as the height the raised hand is measured against.
  const float standing = part(figure, Sk::kRightHand, "Hand")->position().y;
  player.play("win");
  // Stopped at a fixed time, the clip gives the same pose however long the steps below are.
  player.clip("win")->setSpeed(0.0f);
  player.clip("win")->setTime(0.35f);
  // Setting the time does not move the bones by itself; the steps let the player apply the pose.
  test.step(2);
  EXPECT_GT(part(figure, Sk::kRightHand, "Hand")->position().y,
            part(figure, Sk::kHead, "Face")->position().y);
  EXPECT_GT(part(figure, Sk::kRightHand, "Hand")->position().y, standing + 1.0f);
}

}  // namespace
