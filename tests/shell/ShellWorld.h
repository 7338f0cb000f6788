#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "engine/platform/TestAdNetwork.h"
#include "shell/AdsManager.h"
#include "tests/shell/TraceLog.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// A headless world for the shell's components: an empty preference store, the ad service on a test
// network, the trace recorded, and a small scene list whose scenes are empty.
class ShellWorld {
 public:
  ShellWorld() {
    engine::PreferenceStore::global().deleteAll();
    shell::AdsManager::setNetwork(adverts);
    test.create("Ads").addComponent<shell::AdsManager>();
    for (const auto& [index, name] : std::vector<std::pair<int, std::string>>{{0, "AgeGate"},
                                                                              {1, "MainMenu"},
                                                                              {3, "PlayerEntry"},
                                                                              {5, "Football_Match"},
                                                                              {7, "Training"},
                                                                              {8, "Cricket"}}) {
      test.world().scenes().add(index, name, [](engine::World&) {});
    }
  }

  engine::PreferenceStore& prefs() { return engine::PreferenceStore::global(); }

  // The advert requests traced so far, as "kind:caller".
  std::vector<std::string> advertsAsked() const {
    std::vector<std::string> asked;
    for (const auto& event : trace.events("ad"))
      asked.push_back(event["kind"].get<std::string>() + ":" + event["caller"].get<std::string>());
    return asked;
  }

  // The scenes loaded so far, by name.
  std::vector<std::string> scenesLoaded() const {
    std::vector<std::string> loaded;
    for (const auto& event : trace.events("scene")) loaded.push_back(event["name"].get<std::string>());
    return loaded;
  }

  TraceLog trace;
  std::shared_ptr<engine::TestAdNetwork> adverts = std::make_shared<engine::TestAdNetwork>();
  TestWorld test;
};

}  // namespace testing_support
