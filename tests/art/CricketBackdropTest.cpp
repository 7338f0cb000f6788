#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "art/cricket/CricketBackdrop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector3;

// Round the ring the stands and the boards are each one unbroken wall facing the middle, and the boards'
// picture runs on from piece to piece instead of starting again on each.
TEST(CricketBackdropTest, TheRingsPiecesFaceTheMiddleMeetTheirNeighboursAndCarryThePictureOn) {
  testing_support::TestWorld test(1.0 / 30.0);
  art::CricketBackdrop::Ring ring;
  ring.centre = {5.0f, 0.0f, -2.0f};
  ring.fromDegrees = 0.0f;
  ring.toDegrees = 180.0f;
  ring.segments = 12;
  engine::GameObject& root = art::CricketBackdrop::ring(test.world(), ring);
  std::map<std::string, std::vector<const engine::Transform*>> walls;
  for (const engine::Transform* piece : root.transform().children())
    walls[piece->gameObject().name()].push_back(piece);
  ASSERT_EQ(walls.size(), 2u);
  for (const auto& [name, pieces] : walls) {
    ASSERT_EQ(pieces.size(), std::size_t(ring.segments)) << name;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const engine::Transform& piece = *pieces[i];
      Vector3 toMiddle = ring.centre - piece.position();
      toMiddle.y = 0.0f;
      // A sprite shows its face against its forward.
      EXPECT_NEAR(Vector3::dot(-piece.forward(), toMiddle.normalized()), 1.0f, 1e-3f) << name << " " << i;
      const auto* renderer = piece.gameObject().getComponent<engine::SpriteRenderer>();
      ASSERT_NE(renderer, nullptr);
      EXPECT_LT(renderer->sortingOrder(), 0) << "under the figures";
      if (i == 0) continue;
      // Where this piece and the one before meet, the picture is the same on both sides of the join.
      const engine::Transform& before = *pieces[i - 1];
      const auto* previous = before.gameObject().getComponent<engine::SpriteRenderer>();
      const float halfWidth = renderer->sprite()->worldSize().x * piece.lossyScale().x * 0.5f;
      const float beforeHalfWidth = previous->sprite()->worldSize().x * before.lossyScale().x * 0.5f;
      const Vector3 left = piece.position() - piece.right() * halfWidth;
      const Vector3 right = piece.position() + piece.right() * halfWidth;
      const Vector3 beforeLeft = before.position() - before.right() * beforeHalfWidth;
      const Vector3 beforeRight = before.position() + before.right() * beforeHalfWidth;
      const bool leftJoins = (left - beforeRight).magnitude() < (right - beforeLeft).magnitude();
      const float gap = leftJoins ? (left - beforeRight).magnitude() : (right - beforeLeft).magnitude();
      EXPECT_LE(gap, halfWidth * 0.05f) << name << ": no gap before piece " << i;
      const engine::Material& here = *renderer->sharedMaterial();
      const engine::Material& there = *previous->sharedMaterial();
      const float hereU = here.mainTextureOffset().x + (leftJoins ? 0.0f : here.mainTextureScale().x);
      const float thereU = there.mainTextureOffset().x + (leftJoins ? there.mainTextureScale().x : 0.0f);
      EXPECT_NEAR(hereU, thereU, 0.03f)
          << name << ": piece " << i << " takes the picture up where its neighbour left it";
    }
  }
}

}  // namespace
