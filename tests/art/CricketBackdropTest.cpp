#include <gtest/gtest.h>

#include <cmath>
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
      // Where this piece and the one before overlap, both show the same part of the picture.
      const engine::Transform& before = *pieces[i - 1];
      const auto* previous = before.gameObject().getComponent<engine::SpriteRenderer>();
      auto halfWidthOf = [](const engine::Transform& t, const engine::SpriteRenderer& r) {
        return r.sprite()->worldSize().x * t.lossyScale().x * 0.5f;
      };
      const float halfWidth = halfWidthOf(piece, *renderer);
      const float beforeHalfWidth = halfWidthOf(before, *previous);
      // The corner the two pieces turn at: out from the middle of their centres, as far again as the
      // chord is in from the ring.
      const Vector3 between = (piece.position() + before.position()) * 0.5f - ring.centre;
      const float inward = between.magnitude() / (piece.position() - ring.centre).magnitude();
      const Vector3 join = ring.centre + between / (inward * inward);
      auto pictureAt = [&](const engine::Transform& t, const engine::SpriteRenderer& r, float half) {
        const float across = Vector3::dot(join - t.position(), t.right());
        EXPECT_LE(std::fabs(across), half)
            << name << ": the join lies on piece " << i << " and the one before";
        const engine::Material& m = *r.sharedMaterial();
        return m.mainTextureOffset().x + m.mainTextureScale().x * (across / (2.0f * half) + 0.5f);
      };
      EXPECT_NEAR(pictureAt(piece, *renderer, halfWidth), pictureAt(before, *previous, beforeHalfWidth),
                  2e-3f)
          << name << ": piece " << i << " takes the picture up where its neighbour left it";
    }
  }
}

}  // namespace
