/*
 * Builds half a ring of backdrop pieces and checks its geometry and its texture settings without
 * drawing anything. The pieces are sorted into walls by name, then each is compared with the
 * middle of the ring and with the piece before it.
 */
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
  // A centre away from the origin catches pieces that are placed or turned about the origin
  // instead.
  ring.centre = {5.0f, 0.0f, -2.0f};
  ring.fromDegrees = 0.0f;
  ring.toDegrees = 180.0f;
  // 180 degrees over 12 pieces gives each 15 degrees.
  ring.segments = 12;
  engine::GameObject& root = art::CricketBackdrop::ring(test.world(), ring);
  // Each list keeps the order of the children, which makes the entry before a piece its neighbour
  // on the ring.
  std::map<std::string, std::vector<const engine::Transform*>> walls;
  for (const engine::Transform* piece : root.transform().children())
    walls[piece->gameObject().name()].push_back(piece);
  ASSERT_EQ(walls.size(), 2u);
  for (const auto& [name, pieces] : walls) {
    ASSERT_EQ(pieces.size(), std::size_t(ring.segments)) << name;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const engine::Transform& piece = *pieces[i];
      Vector3 toMiddle = ring.centre - piece.position();
      // Height is dropped, so only the turn about the upright axis counts, however high a piece
      // stands.
      toMiddle.y = 0.0f;
      // A sprite shows its face against its forward.
      EXPECT_NEAR(Vector3::dot(-piece.forward(), toMiddle.normalized()), 1.0f, 1e-3f) << name << " " << i;
      const auto* renderer = piece.gameObject().getComponent<engine::SpriteRenderer>();
      ASSERT_NE(renderer, nullptr);
      EXPECT_LT(renderer->sortingOrder(), 0) << "under the figures";
      if (i == 0) continue;
      const engine::Transform& before = *pieces[i - 1];
      const float width = renderer->sprite()->worldSize().x * piece.lossyScale().x;
      // Centres no further apart than one piece's scaled width leave no gap; closer ones overlap,
      // which is allowed.
      EXPECT_LE((piece.position() - before.position()).magnitude(), width) << name << ": no gap before " << i;
      const auto* previous = before.gameObject().getComponent<engine::SpriteRenderer>();
      const float repeats = previous->sharedMaterial()->mainTextureScale().x;
      // With 1.5 repeats on each piece the offsets run 0, 1.5, 3, so each starts where the last
      // one ended.
      EXPECT_NEAR(renderer->sharedMaterial()->mainTextureOffset().x,
                  previous->sharedMaterial()->mainTextureOffset().x + repeats, 1e-3f)
          << name << ": piece " << i << " takes the picture up where its neighbour left it";
    }
  }
}

}  // namespace
