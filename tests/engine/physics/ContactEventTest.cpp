#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

class ContactEventTest : public PhysicsFixture {
 protected:
  // Moves the runner along x by `stride` per frame for `frames` frames.
  void run(GameObject& runner, float stride, int frames) {
    for (int i = 0; i < frames; ++i) {
      runner.transform().setPosition(runner.transform().position() + Vector3{stride, 0, 0});
      test.step();
    }
  }
};

TEST_F(ContactEventTest, AKinematicCapsuleCrossingATriggerGetsOneEnterStaysAndOneExit) {
  GameObject& trigger = triggerBox("Trigger", {0, 1, 0}, {2, 2, 2});
  auto& triggerListener = trigger.addComponent<Listener>();
  GameObject& runner = kinematicCapsule("Runner", {-4, 1, 0});
  auto& runnerListener = runner.addComponent<Listener>();

  std::vector<float> inside;
  for (int i = 0; i < 80; ++i) {
    runner.transform().setPosition(runner.transform().position() + Vector3{0.1f, 0, 0});
    const std::size_t heardBefore = triggerListener.heard.size();
    test.step();
    if (triggerListener.heard.size() > heardBefore &&
        triggerListener.heard.back().what != "trigger-exit Runner") {
      inside.push_back(runner.transform().position().x);
    }
  }

  EXPECT_EQ(triggerListener.count("trigger-enter Runner"), 1);
  EXPECT_EQ(triggerListener.count("trigger-exit Runner"), 1);
  EXPECT_EQ(runnerListener.count("trigger-enter Trigger"), 1);
  EXPECT_EQ(runnerListener.count("trigger-exit Trigger"), 1);
  EXPECT_EQ(triggerListener.count("contact-enter Runner"), 0) << "a trigger raises no contact events";
  const std::vector<std::string> heard = triggerListener.events();
  ASSERT_GE(heard.size(), 3u);
  EXPECT_EQ(heard.front(), "trigger-enter Runner");
  EXPECT_EQ(heard.back(), "trigger-exit Runner");
  for (std::size_t i = 1; i + 1 < heard.size(); ++i) EXPECT_EQ(heard[i], "trigger-stay Runner");
  // The capsule (radius 0.3) overlaps the box (half width 1) while |x| < 1.3: a stay in every step there.
  ASSERT_FALSE(inside.empty());
  EXPECT_NEAR(inside.front(), -1.3f, 0.1f);
  EXPECT_NEAR(inside.back(), 1.3f, 0.1f);
  EXPECT_EQ(runnerListener.events().size(), heard.size()) << "both sides hear every step";
}

TEST_F(ContactEventTest, DisablingATriggerWhileInsideEndsThePairAtOnce) {
  GameObject& trigger = triggerBox("Trigger", {0, 1, 0}, {2, 2, 2});
  auto& triggerListener = trigger.addComponent<Listener>();
  GameObject& runner = kinematicCapsule("Runner", {0, 1, 0});
  auto& runnerListener = runner.addComponent<Listener>();
  test.step(3);
  ASSERT_EQ(runnerListener.count("trigger-stay Trigger"), 2);

  trigger.getComponent<BoxCollider>()->setEnabled(false);
  EXPECT_EQ(runnerListener.count("trigger-exit Trigger"), 1)
      << "the exit comes with the disable, not a step later";
  EXPECT_EQ(triggerListener.count("trigger-exit Runner"), 1) << "a disabled collider's object still hears";
  test.step(3);
  EXPECT_EQ(runnerListener.count("trigger-stay Trigger"), 2);
  EXPECT_EQ(runnerListener.count("trigger-exit Trigger"), 1);

  trigger.getComponent<BoxCollider>()->setEnabled(true);
  test.step();
  EXPECT_EQ(runnerListener.count("trigger-enter Trigger"), 2) << "enabled again, it is a new pair";
}

TEST_F(ContactEventTest, DeactivatingOrDestroyingOneSideSendsTheOtherAnExit) {
  GameObject& trigger = triggerBox("Trigger", {0, 1, 0}, {2, 2, 2});
  auto& triggerListener = trigger.addComponent<Listener>();
  GameObject& runner = kinematicCapsule("Runner", {0, 1, 0});
  test.step(2);

  runner.setActive(false);
  EXPECT_EQ(triggerListener.count("trigger-exit Runner"), 1);
  runner.setActive(true);
  test.step();
  EXPECT_EQ(triggerListener.count("trigger-enter Runner"), 2);

  test.world().destroy(runner);
  EXPECT_EQ(triggerListener.count("trigger-exit Runner"), 1) << "destruction waits for the end of the frame";
  test.step();
  EXPECT_EQ(triggerListener.count("trigger-exit Runner"), 2) << "the exit names the collider before it goes";
  test.step(2);
  EXPECT_EQ(triggerListener.heard.size(), 5u) << "nothing more from a destroyed collider";
}

// A plain box, a plain trigger box, bodies with a ball, and a ball trigger carried by a kinematic body.
enum class Side { Static, StaticTrigger, Kinematic, Dynamic, BodyTrigger };

struct PairCase {
  const char* name;
  Side a;
  Side b;
  // "contact", "trigger" or "" for no events.
  const char* events;
};

TEST_F(ContactEventTest, EveryPairTheRulesNameRaisesItsEventsAndNoOtherPairDoes) {
  const PairCase cases[] = {
      {"kinematic and static", Side::Kinematic, Side::Static, "contact"},
      {"kinematic and kinematic", Side::Kinematic, Side::Kinematic, "contact"},
      {"dynamic and static", Side::Dynamic, Side::Static, "contact"},
      {"dynamic and kinematic", Side::Dynamic, Side::Kinematic, "contact"},
      {"dynamic and dynamic", Side::Dynamic, Side::Dynamic, "contact"},
      {"dynamic and trigger", Side::Dynamic, Side::StaticTrigger, "trigger"},
      {"kinematic and trigger", Side::Kinematic, Side::StaticTrigger, "trigger"},
      {"a body's trigger and static", Side::BodyTrigger, Side::Static, "trigger"},
      {"a body's trigger and a plain trigger", Side::BodyTrigger, Side::StaticTrigger, "trigger"},
      {"a body's trigger and a dynamic body", Side::BodyTrigger, Side::Dynamic, "trigger"},
      {"static and static", Side::Static, Side::Static, ""},
      {"static and trigger", Side::Static, Side::StaticTrigger, ""},
      {"trigger and trigger", Side::StaticTrigger, Side::StaticTrigger, ""},
  };
  auto make = [&](Side side, const std::string& name, Vector3 at) -> GameObject& {
    GameObject& object = place(name, at);
    if (side == Side::Static || side == Side::StaticTrigger) {
      object.addComponent<BoxCollider>().setTrigger(side == Side::StaticTrigger);
    } else {
      object.addComponent<SphereCollider>().setTrigger(side == Side::BodyTrigger);
      Rigidbody& body = object.addComponent<Rigidbody>();
      body.setKinematic(side != Side::Dynamic);
      body.setUseGravity(false);
    }
    object.addComponent<Listener>();
    return object;
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& a = make(c.a, "A", {0, 0, 0});
    GameObject& b = make(c.b, "B", {0.6f, 0, 0});
    test.step();
    const std::string kind = c.events;
    const auto& heardByA = a.getComponent<Listener>()->events();
    const auto& heardByB = b.getComponent<Listener>()->events();
    if (kind.empty()) {
      EXPECT_TRUE(heardByA.empty());
      EXPECT_TRUE(heardByB.empty());
    } else {
      EXPECT_EQ(heardByA, std::vector<std::string>{kind + "-enter B"});
      EXPECT_EQ(heardByB, std::vector<std::string>{kind + "-enter A"});
    }
    test.world().destroy(a);
    test.world().destroy(b);
    test.step();
  }
}

TEST_F(ContactEventTest, EventsReachTheBodysObjectWhenTheColliderSitsOnAChild) {
  GameObject& player = place("Player", {0, 0, 0});
  player.addComponent<Rigidbody>().setKinematic(true);
  auto& playerListener = player.addComponent<Listener>();
  GameObject& foot = place("Foot", {0.5f, 0.2f, 0});
  foot.transform().setParent(&player.transform());
  foot.addComponent<SphereCollider>(0.2f);
  auto& footListener = foot.addComponent<Listener>();

  GameObject& object = ball("Ball", {3, 0.2f, 0});
  object.getComponent<Rigidbody>()->setUseGravity(false);
  auto& ballListener = object.addComponent<Listener>();
  object.getComponent<Rigidbody>()->setVelocity({-5, 0, 0});
  test.step(30);

  EXPECT_EQ(footListener.count("contact-enter Ball"), 1);
  EXPECT_EQ(playerListener.count("contact-enter Ball"), 1);
  ASSERT_EQ(ballListener.count("contact-enter Foot"), 1);
  const Contact& seenByBall = ballListener.enters.front();
  EXPECT_EQ(seenByBall.collider.get(), foot.getComponent<SphereCollider>());
  EXPECT_EQ(seenByBall.rigidbody.get(), player.getComponent<Rigidbody>());
  EXPECT_EQ(seenByBall.gameObject.get(), &player) << "the other side's object is its body's";
  EXPECT_EQ(foot.getComponent<SphereCollider>()->attachedRigidbody(), player.getComponent<Rigidbody>());
  EXPECT_EQ(playerListener.enters.front().thisCollider.get(), foot.getComponent<SphereCollider>());
}

TEST_F(ContactEventTest, EachColliderOfADynamicBodyIsToldApart) {
  GameObject& wall = place("Wall", {2, 0, 0});
  wall.addComponent<BoxCollider>(Vector3{0.2f, 4, 4});
  auto& wallListener = wall.addComponent<Listener>();
  GameObject& dumbbell = place("Dumbbell", {0, 0, 0});
  Rigidbody& body = dumbbell.addComponent<Rigidbody>();
  body.setUseGravity(false);
  for (const auto& [name, x] : {std::pair{"Left", -0.8f}, std::pair{"Right", 0.8f}}) {
    GameObject& end = place(name, {x, 0, 0});
    end.transform().setParent(&dumbbell.transform());
    end.addComponent<SphereCollider>(0.3f);
  }
  body.setVelocity({2, 0, 0});
  test.step(40);

  EXPECT_EQ(wallListener.count("contact-enter Right"), 1);
  EXPECT_EQ(wallListener.count("contact-enter Left"), 0);
  ASSERT_FALSE(wallListener.enters.empty());
  EXPECT_EQ(wallListener.enters.front().gameObject.get(), &dumbbell);
  EXPECT_LT(dumbbell.transform().position().x, 2.0f - 0.1f - 0.8f - 0.3f + 0.05f)
      << "the right end stopped it";
}

// A behaviour that hears no touch.
class Idle : public engine::Behaviour {};

// Hires a listener onto its own object at its first touch.
class Recruiter : public engine::Behaviour {
 public:
  Listener* recruit = nullptr;
  void onTriggerStay(Collider&) override {
    if (!recruit) recruit = &gameObject().addComponent<Listener>();
  }
};

TEST_F(ContactEventTest, WhoHearsFollowsTheComponentsAsTheyChangeBetweenAndDuringSteps) {
  triggerBox("Trigger", {0, 1, 0}, {2, 2, 2});
  GameObject& runner = kinematicCapsule("Runner", {0, 1, 0});
  auto& idle = runner.addComponent<Idle>();
  test.step(2);

  // The same number of components as before, the last one now a listener.
  test.world().destroy(idle);
  test.step();
  auto& replacement = runner.addComponent<Listener>();
  test.step();
  EXPECT_EQ(replacement.events(), std::vector<std::string>{"trigger-stay Trigger"});

  auto& added = runner.addComponent<Listener>();
  test.step();
  EXPECT_EQ(added.events(), std::vector<std::string>{"trigger-stay Trigger"});
  EXPECT_EQ(replacement.count("trigger-stay Trigger"), 2);

  // One fewer in front of the one that stays.
  test.world().destroy(replacement);
  test.step(2);
  EXPECT_EQ(added.count("trigger-stay Trigger"), 3);

  // A listener added by a receiver hears the touch being told.
  auto& recruiter = runner.addComponent<Recruiter>();
  test.step();
  ASSERT_NE(recruiter.recruit, nullptr);
  EXPECT_EQ(recruiter.recruit->events(), std::vector<std::string>{"trigger-stay Trigger"});
}

// Switches its own collider off at the first touch it hears once armed.
class Closer : public engine::Behaviour {
 public:
  bool armed = false;
  void onTriggerStay(Collider&) override {
    if (armed) gameObject().getComponent<BoxCollider>()->setEnabled(false);
  }
};

TEST_F(ContactEventTest, APairEndedByAReceiverIsToldOnlyAsAnExitFromThenOn) {
  GameObject& gate = triggerBox("Gate", {0, 1, 0}, {4, 2, 4});
  auto& closer = gate.addComponent<Closer>();
  GameObject& first = kinematicCapsule("First", {-1, 1, 0});
  auto& firstListener = first.addComponent<Listener>();
  GameObject& second = kinematicCapsule("Second", {1, 1, 0});
  auto& secondListener = second.addComponent<Listener>();
  test.step();

  // The gate hears its pairs first: closing at the first one ends both before either runner hears a stay.
  closer.armed = true;
  test.step(2);
  const std::vector<std::string> heard{"trigger-enter Gate", "trigger-exit Gate"};
  EXPECT_EQ(firstListener.events(), heard);
  EXPECT_EQ(secondListener.events(), heard);
}

// Writes the trigger events it hears as "<event> <other object>" into a log that outlives it.
class TriggerLog : public engine::Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  void onTriggerEnter(Collider& other) override { write("trigger-enter", other); }
  void onTriggerStay(Collider& other) override { write("trigger-stay", other); }
  void onTriggerExit(Collider& other) override { write("trigger-exit", other); }

 private:
  void write(const std::string& what, const Collider& other) {
    log->push_back(what + " " + other.gameObject().name());
  }
};

// Acts once on its own object, inside the first stay it hears once given something to do.
class Actor : public TriggerLog {
 public:
  std::function<void(Actor&)> act;
  void onTriggerStay(Collider& other) override {
    TriggerLog::onTriggerStay(other);
    if (!act) return;
    const auto once = std::move(act);
    act = nullptr;
    once(*this);
  }
};

struct Act {
  const char* name;
  std::function<void(Actor&)> act;
  // Heard in the step the actor acts: by the actor, by a listener behind it on its object, and by
  // the second trigger the runner stands in.
  std::vector<std::string> actorHears;
  std::vector<std::string> witnessHears;
  std::vector<std::string> secondHears;
  // Whether the witness goes on hearing both triggers at the steps after.
  bool witnessHearsOn;
};

// A runner stands in two triggers; the first of its two listeners acts inside its first stay of a
// step. Whatever it does to its object, the touches still to be told in that step and in the steps
// after are told as the object now stands, and none reaches a collider or a behaviour that has gone.
TEST_F(ContactEventTest, WhatAReceiverDoesToItsOwnObjectHoldsForTheRestOfTheStepAndAfter) {
  const Act acts[] = {
      {"deactivates it",
       [](Actor& a) { a.gameObject().setActive(false); },
       {"trigger-stay First"},
       {},
       {"trigger-exit Runner"},
       false},
      {"destroys it",
       [](Actor& a) { a.gameObject().world().destroy(a.gameObject()); },
       {"trigger-stay First"},
       {},
       {"trigger-exit Runner"},
       false},
      // The exits come at once, inside the actor's stay; the witness hears that stay after them.
      {"switches its collider off",
       [](Actor& a) { a.gameObject().getComponent<CapsuleCollider>()->setEnabled(false); },
       {"trigger-stay First", "trigger-exit First", "trigger-exit Second"},
       {"trigger-exit First", "trigger-exit Second", "trigger-stay First"},
       {"trigger-exit Runner"},
       false},
      // The witness moves up a place in its object's components at the end of the frame.
      {"destroys itself",
       [](Actor& a) { a.gameObject().world().destroy(a); },
       {"trigger-stay First"},
       {"trigger-stay First", "trigger-stay Second"},
       {"trigger-stay Runner"},
       true},
  };
  for (const Act& act : acts) {
    SCOPED_TRACE(act.name);
    std::vector<std::string> actorHeard;
    std::vector<std::string> witnessHeard;
    std::vector<std::string> secondHeard;
    GameObject& first = triggerBox("First", {0, 1, 0}, {2, 2, 2});
    GameObject& second = triggerBox("Second", {0.5f, 1, 0}, {2, 2, 2});
    second.addComponent<TriggerLog>().log = &secondHeard;
    GameObject& runner = kinematicCapsule("Runner", {0.2f, 1, 0});
    auto& actor = runner.addComponent<Actor>();
    actor.log = &actorHeard;
    runner.addComponent<TriggerLog>().log = &witnessHeard;
    const engine::Ref<GameObject> objects[] = {first, second, runner};
    test.step(2);
    actorHeard.clear();
    witnessHeard.clear();
    secondHeard.clear();

    actor.act = act.act;
    test.step();
    EXPECT_EQ(actorHeard, act.actorHears);
    EXPECT_EQ(witnessHeard, act.witnessHears);
    EXPECT_EQ(secondHeard, act.secondHears);

    witnessHeard.clear();
    test.step(2);
    const std::vector<std::string> bothStays{"trigger-stay First", "trigger-stay Second"};
    std::vector<std::string> heardOn;
    if (act.witnessHearsOn) heardOn = {bothStays[0], bothStays[1], bothStays[0], bothStays[1]};
    EXPECT_EQ(witnessHeard, heardOn);

    for (const auto& object : objects) {
      if (object) test.world().destroy(*object);
    }
    test.step();
  }
}

TEST_F(ContactEventTest, IgnoredLayersNeitherCollideNorReport) {
  GameObject& floor = ground();
  floor.setLayer(9);
  auto& floorListener = floor.addComponent<Listener>();
  GameObject& ghost = ball("Ghost", {0, 0.5f, 0});
  ghost.setLayer(8);
  GameObject& solid = ball("Solid", {2, 0.5f, 0});
  physics().ignoreLayerCollision(8, 9);
  EXPECT_TRUE(physics().isLayerCollisionIgnored(9, 8));
  test.step(40);
  EXPECT_LT(ghost.transform().position().y, -1.0f) << "the ghost fell through the ground";
  EXPECT_NEAR(solid.transform().position().y, 0.11f, 0.01f);
  EXPECT_EQ(floorListener.count("contact-enter Ghost"), 0);

  // Switching a pair of layers off while they touch ends the touch: the resting ball drops through.
  solid.setLayer(8);
  test.step(40);
  EXPECT_EQ(floorListener.count("contact-exit Solid"), 1);
  EXPECT_LT(solid.transform().position().y, -1.0f);
}

}  // namespace
}  // namespace physics_test
