#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "lib/relays/MouseMessageRelay.h"
#include "lib/relays/TouchProjector.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// A camera looking down +z at boxes 10 units away, with fingers to touch them and a record of the
// relay events they raise, each as "<object> <event>".
class RelayRig {
 public:
  RelayRig() {
    engine::GameObject& eye = test.create("Eye");
    eye.setTag("MainCamera");
    camera = &eye.addComponent<engine::Camera>();
    eye.addComponent<lib::TouchProjector>();
  }

  // A 2 x 2 box at (x, y, 10), its screen point remembered by name.
  engine::GameObject& box(const std::string& name, float x, float y = 0.0f) {
    engine::GameObject& made = test.create(name);
    made.transform().setPosition({x, y, 10.0f});
    made.addComponent<engine::BoxCollider>().setSize({2, 2, 2});
    return made;
  }
  lib::MouseMessageRelay& relay(const std::string& name, float x, float y = 0.0f) {
    auto& added = box(name, x, y).addComponent<lib::MouseMessageRelay>();
    record(added);
    return added;
  }
  void record(lib::MouseMessageRelay& relay) {
    const std::string name = relay.gameObject().name();
    const auto note = [this, name](const char* what) {
      return [this, name, what](lib::MouseMessageRelay&) { heard.push_back(name + " " + what); };
    };
    relay.OnDown.subscribe(note("Down"));
    relay.OnUp.subscribe(note("Up"));
    relay.OnDrag.subscribe(note("Drag"));
    relay.OnExit.subscribe(note("Exit"));
    relay.OnEnter.subscribe(note("Enter"));
    relay.OnOver.subscribe(note("Over"));
    relay.OnUpAsButton.subscribe(note("UpAsButton"));
  }
  // Where the centre of a world point shows on the screen.
  engine::Vector2 screenPoint(float x, float y = 0.0f) const {
    const engine::Vector3 at = camera->worldToScreenPoint({x, y, 10.0f});
    return {at.x, at.y};
  }
  // The events since the last call.
  std::vector<std::string> take() {
    std::vector<std::string> taken;
    taken.swap(heard);
    return taken;
  }

  TestWorld test;
  engine::ScriptedInput fingers{test.runtime().input()};
  engine::Camera* camera = nullptr;
  std::vector<std::string> heard;
};

}  // namespace testing_support
