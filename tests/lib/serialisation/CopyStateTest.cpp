/*
 * Checks copying position, rotation, scale and parent from one transform to another. The two sit
 * under parents of different scale, so mixing up local and world values would show. The two
 * functions treat a missing side differently: CopyState logs an error and changes nothing, while
 * CopyAndParentTo throws.
 */
#include "lib/serialisation/CopyState.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"
#include "tests/support/VectorNear.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

using testing_support::expectNear;

struct Scene {
  // Declared first, since the references below are bound to objects it creates.
  testing_support::TestWorld test;
  engine::Transform& sourceParent = test.create("sourceParent").transform();
  engine::Transform& source = test.create("source").transform();
  engine::Transform& destParent = test.create("destParent").transform();
  engine::Transform& dest = test.create("dest").transform();

  // The source ends up at (10, 0, 0) + 2 * (1, 2, 3) = (12, 4, 6) in the world, with a world scale
  // of 2 * (3, 1, 1) = (6, 2, 2).
  Scene() {
    sourceParent.setLocalScale({2, 2, 2});
    sourceParent.setPosition({10, 0, 0});
    source.setParent(&sourceParent, false);
    source.setLocalPosition({1, 2, 3});
    source.setLocalEulerAngles({0, 90, 0});
    source.setLocalScale({3, 1, 1});
    destParent.setLocalScale({4, 4, 4});
    dest.setParent(&destParent, false);
  }
};

TEST(CopyStateTest, EachPartIsCopiedOnlyWhenAsked) {
  Scene s;
  // The flags are position, rotation, scale and parent, in that order. The calls build on one
  // scene, so what one copies is still there for the next.
  lib::CopyState(&s.dest, &s.source, true, false, false, false);
  expectNear(s.dest.position(), s.source.position());
  expectNear(s.dest.eulerAngles(), {0, 0, 0});

  lib::CopyState(&s.dest, &s.source, false, true, false, false);
  expectNear(s.dest.eulerAngles(), s.source.eulerAngles());

  lib::CopyState(&s.dest, &s.source, false, false, true, false);
  EXPECT_EQ(s.dest.parent(), &s.destParent) << "the scale copy goes back to dest's own parent";
  // Under a parent scaled by 4, a world scale of (6, 2, 2) is a local scale of (1.5, 0.5, 0.5).
  expectNear(s.dest.lossyScale(), s.source.lossyScale());
  expectNear(s.dest.position(), s.source.position());

  lib::CopyState(&s.dest, &s.source, false, false, false, true);
  EXPECT_EQ(s.dest.parent(), &s.sourceParent);
  // With the parent now shared, equal world scales mean equal local ones.
  expectNear(s.dest.localScale(), s.source.localScale());
}

TEST(CopyStateTest, AMissingSideIsLoggedAndChangesNothing) {
  Scene s;
  engine::log::Capture log;
  lib::CopyState(nullptr, &s.source, true, true, true, true);
  lib::CopyState(&s.dest, nullptr, true, true, true, true);
  EXPECT_TRUE(log.contains(engine::log::Level::Error, "Null destination"));
  EXPECT_TRUE(log.contains(engine::log::Level::Error, "Null source"));
  expectNear(s.dest.localPosition(), {0, 0, 0});
}

// The message of the std::invalid_argument `call` throws; empty when it throws none.
template <class Call>
std::string invalidArgument(Call call) {
  // Another kind of exception is not caught here and fails the calling test.
  try {
    call();
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return {};
}

TEST(CopyStateTest, CopyAndParentToPlacesTheChildOnItsNewParentAndRefusesAMissingSide) {
  Scene s;
  lib::CopyAndParentTo(&s.dest, &s.sourceParent, true, true, false);
  EXPECT_EQ(s.dest.parent(), &s.sourceParent);
  expectNear(s.dest.localPosition(), {0, 0, 0});
  // Scale not asked for: the world scale under the old parent is kept.
  expectNear(s.dest.lossyScale(), {4, 4, 4});
  // 4 in the world under a parent scaled by 2 is 4 / 2 = 2.
  expectNear(s.dest.localScale(), {2, 2, 2});

  EXPECT_EQ(invalidArgument([&] { lib::CopyAndParentTo(nullptr, &s.source, true, true, true); }),
            "Null child");
  EXPECT_EQ(invalidArgument([&] { lib::CopyAndParentTo(&s.dest, nullptr, true, true, true); }),
            "Null parent");
}

}  // namespace
