/*
 * Follows objects through being requested, removed and requested again, with pooling off and on.
 * With pooling off a request clones and a removal destroys; with it on, a removed clone that has a
 * Pooler is deactivated and kept until the next request for the same template. Removal can also be
 * delayed, which the timed effects at the end show by removing themselves. The pool's state is
 * static, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "lib/pool/DestroyAfterTime.h"
#include "lib/pool/ParticleVFX.h"
#include "lib/pool/PoolMaster.h"
#include "lib/pool/Pooler.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using lib::Pooler;
using lib::PoolMaster;
using testing_support::TestWorld;

// Counts the "BeforeDestroy" notices its object receives.
class Farewell : public engine::Behaviour {
 public:
  // Set on the template only, yet the notices are counted on its clones, so a copy has to carry
  // the pointer along. It has to be set before a notice arrives, as BeforeDestroy does not check
  // it.
  int* notices = nullptr;
  void BeforeDestroy() { ++*notices; }
  static void reflect(engine::TypeBuilder<Farewell>& type) {
    // The notice is sent by name, so the method has to be registered under exactly this one to be
    // reached.
    type.operation("BeforeDestroy", &Farewell::BeforeDestroy);
  }
};

class PoolTest : public ::testing::Test {
 protected:
  // Without the reset, a test that switches pooling on would leave it on for the next.
  void TearDown() override { PoolMaster::reset(); }

  GameObject& pooledTemplate() {
    GameObject& made = test.create("Spark");
    made.addComponent<Pooler>();
    made.addComponent<Farewell>().notices = &notices;
    return made;
  }

  TestWorld test;
  int notices = 0;
};

TEST_F(PoolTest, WithPoolingOffEveryRequestClonesAndEveryRemovalDestroys) {
  GameObject& spark = pooledTemplate();
  GameObject& first = Pooler::Instantiate(spark, {1, 2, 3});
  GameObject& second = Pooler::Instantiate(spark);
  EXPECT_NE(&first, &second);
  EXPECT_EQ(first.transform().position(), (Vector3{1, 2, 3}));
  EXPECT_TRUE(PoolMaster::clonesOf(*spark.getComponent<Pooler>()).empty()) << "nothing kept for reuse";

  Pooler::Destroy(&first);
  EXPECT_TRUE(first.isDestroyed());
  Farewell& onSecond = *second.getComponent<Farewell>();
  // The object's notice goes out for a single component too, which makes this the second of the
  // two counted below.
  Pooler::Destroy(&onSecond);
  EXPECT_TRUE(onSecond.isDestroyed());
  EXPECT_FALSE(second.isDestroyed()) << "a component passed in goes alone";
  EXPECT_EQ(notices, 2);

  // The casts choose between the overloads for objects and components, since a bare nullptr would
  // fit both. Null has to be accepted with and without a delay.
  Pooler::Destroy(static_cast<GameObject*>(nullptr));
  Pooler::Destroy(static_cast<engine::Component*>(nullptr), 1.0f);
}

TEST_F(PoolTest, WithPoolingOnARemovedCloneIsHandedOutAgain) {
  for (bool startsInactive : {false, true}) {
    SCOPED_TRACE(startsInactive ? "starts inactive" : "starts active");
    PoolMaster::poolingActive = true;
    // Each pass has its own template and so its own list of clones, which is why the count at the
    // end is 2 in both passes.
    GameObject& spark = pooledTemplate();
    spark.getComponent<Pooler>()->startsInactive = startsInactive;
    notices = 0;

    GameObject& first = Pooler::Instantiate(spark, {1, 0, 0});
    Pooler::Destroy(&first);
    EXPECT_FALSE(first.isDestroyed());
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(first.getComponent<Pooler>()->isAvailable);
    EXPECT_EQ(notices, 1) << "a recycled removal is told too";

    GameObject& again = Pooler::Instantiate(spark, {0, 5, 0});
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.transform().position(), (Vector3{0, 5, 0}));
    // Being in use and being active are separate things: a clone that starts inactive is handed
    // out switched off, but its Pooler already counts it as taken.
    EXPECT_TRUE(again.getComponent<Pooler>()->IsActive());
    EXPECT_EQ(again.activeSelf(), !startsInactive);

    // The first clone has not been given back, so the pool has none available and has to make a
    // second.
    GameObject& another = Pooler::Instantiate(spark);
    EXPECT_NE(&another, &first) << "a clone in use is not handed out twice";
    EXPECT_EQ(PoolMaster::clonesOf(*spark.getComponent<Pooler>()).size(), 2u);
  }
}

TEST_F(PoolTest, AskingWithAComponentGivesTheCopysComponentAndPlainObjectsClonePlainly) {
  GameObject& spark = pooledTemplate();
  // A component stands for its whole object: the object is copied and placed, and the matching
  // component of the copy is returned.
  Farewell& copied = Pooler::Instantiate(*spark.getComponent<Farewell>(), {0, 1, 0});
  EXPECT_NE(&copied.gameObject(), &spark);
  EXPECT_EQ(copied.transform().position(), (Vector3{0, 1, 0}));

  PoolMaster::poolingActive = true;
  GameObject& plain = test.create("Plain");
  GameObject& plainCopy = Pooler::Instantiate(plain);
  Pooler::Destroy(&plainCopy);
  EXPECT_TRUE(plainCopy.isDestroyed()) << "without a Pooler there is nothing to recycle";
}

TEST_F(PoolTest, DelayedRemovalWaitsAndIsCancelledByDeactivation) {
  struct Case {
    const char* name;
    bool deactivateMeanwhile;
    float delay;
    bool removedAfterOneSecond;
  };
  // The steps are chosen around the delay: three don't reach 0.5 seconds, sixty more go well past
  // it.
  for (const Case& c : {Case{"runs out", false, 0.5f, true}, Case{"deactivated first", true, 0.5f, false},
                        Case{"no delay", false, 0.0f, true}}) {
    SCOPED_TRACE(c.name);
    // A handle, not a reference: a removed object is freed at the end of its frame.
    const engine::Ref<GameObject> spark = &Pooler::Instantiate(pooledTemplate());
    PoolMaster::Destroy(spark.get(), c.delay);
    test.step(3);
    // Without a delay the object is already gone here, so the check applies to the delayed cases
    // alone.
    if (c.delay > 0.0f) {
      EXPECT_TRUE(spark) << "not before its time";
    }
    if (c.deactivateMeanwhile) spark->setActive(false);
    test.step(60);
    // Deactivation drops the pending removal for good: the object is switched on again after its
    // time has passed and is still there three steps later.
    if (c.deactivateMeanwhile) spark->setActive(true);
    test.step(3);
    EXPECT_EQ(!spark, c.removedAfterOneSecond);
  }
  EXPECT_EQ(test.world().find("Poolmaster")->getComponent<Pooler>(), &PoolMaster::runner());
}

TEST_F(PoolTest, TimedEffectsRemoveThemselvesAfterTheirTime) {
  GameObject& burst = test.create("Burst");
  engine::ParticleSystem& particles = test.create("Particles").addComponent<engine::ParticleSystem>();
  particles.transform().setParent(&burst.transform());
  particles.setStartLifetime(0.5f);
  // Switched off before the component is added, so that the countdown starts with setActive(true)
  // below, once the settings are in place.
  burst.setActive(false);
  auto& effect = burst.addComponent<lib::ParticleVFX>();
  effect.beginCountdownWhenEnabled = true;
  GameObject& timed = test.create("Timed");
  timed.setActive(false);
  timed.addComponent<lib::DestroyAfterTime>().time = 0.5f;

  burst.setActive(true);
  timed.setActive(true);
  EXPECT_FLOAT_EQ(effect.destroyAfterTime, 0.5f) << "an effect lasts as long as its particles";
  EXPECT_TRUE(particles.isPlaying());
  const engine::Ref<GameObject> burstLeft = &burst;
  const engine::Ref<GameObject> timedLeft = &timed;
  // Twenty steps fall short of the 0.5 seconds and forty go past them, so the two checks enclose
  // the moment of removal.
  test.step(20);
  EXPECT_TRUE(burstLeft);
  EXPECT_TRUE(timedLeft);
  test.step(20);
  EXPECT_FALSE(burstLeft) << "removed and freed";
  EXPECT_FALSE(timedLeft);
}

}  // namespace
