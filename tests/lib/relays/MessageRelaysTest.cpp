/*
 * Drops a crate through a trigger zone onto the ground and checks that the relays pass the physics
 * notices on as events. Each relay reports for its own object and hands itself to the subscriber,
 * so one handler could serve several. A second kind of relay does the same when its object is
 * disabled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "lib/relays/ColliderMessageRelay.h"
#include "lib/relays/EngineMessageRelay.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(MessageRelaysTest, ContactsTriggersAndDisablingArePassedOnAsEvents) {
  testing_support::TestWorld test;
  engine::GameObject& ground = test.create("Ground");
  ground.addComponent<engine::BoxCollider>().setSize({10, 1, 10});
  auto& relay = ground.addComponent<lib::ColliderMessageRelay>();
  engine::GameObject& zone = test.create("Zone");
  // The zone hangs between the crate at 5 and the ground at 0, which fixes the order of the two
  // events. Being a trigger, it lets the crate pass.
  zone.transform().setPosition({0, 3, 0});
  auto& zoneBox = zone.addComponent<engine::BoxCollider>();
  zoneBox.setTrigger(true);
  auto& zoneRelay = zone.addComponent<lib::ColliderMessageRelay>();

  std::vector<std::string> heard;
  relay.onCollisionEnter.subscribe([&](lib::ColliderMessageRelay& from, const engine::Contact&) {
    heard.push_back(from.gameObject().name() + " contact");
  });
  zoneRelay.onTriggerEntered.subscribe([&](lib::ColliderMessageRelay&, engine::Collider& other) {
    heard.push_back("zone entered by " + other.gameObject().name());
  });
  engine::GameObject& crate = test.create("Crate");
  crate.transform().setPosition({0, 5, 0});
  crate.addComponent<engine::BoxCollider>();
  crate.addComponent<engine::Rigidbody>();
  // Time enough to fall and come to rest; lying there afterwards must not add a second contact.
  test.step(120);
  EXPECT_EQ(heard, (std::vector<std::string>{"zone entered by Crate", "Ground contact"}));

  auto& watcher = crate.addComponent<lib::EngineMessageRelay>();
  int disabled = 0;
  // Adds 1 only if the relay passed in is the one subscribed to, so a wrong sender would show as
  // 0.
  watcher.onDisabled.subscribe([&](lib::EngineMessageRelay& from) { disabled += &from == &watcher; });
  crate.setActive(false);
  EXPECT_EQ(disabled, 1);
}

}  // namespace
