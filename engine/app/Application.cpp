#include "engine/app/Application.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "engine/app/Options.h"
#include "engine/app/PrefsCommand.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"

namespace engine {

namespace {

const SceneList::Entry* chooseScene(const SceneList& scenes, const std::string& asked) {
  if (asked.empty()) return scenes.first();
  int index = 0;
  const char* end = asked.data() + asked.size();
  if (auto [ptr, ec] = std::from_chars(asked.data(), end, index); ec == std::errc{} && ptr == end) {
    return scenes.find(index);
  }
  return scenes.find(asked);
}

int runHeadless(Runtime& runtime, const Options& options) {
  World& world = runtime.world();
  const double frameSeconds = 1.0 / std::max(1, world.time().targetFrameRate());
  for (long long frame = 0;; ++frame) {
    if (options.frames && frame >= *options.frames) break;
    if (options.seconds && world.time().realTimeSinceStartup() + 1e-9 >= *options.seconds) break;
    runtime.runFrame(frameSeconds);
  }
  return 0;
}

// `turfmark prefs ...`: looks after the preference store of the same data folder the game uses.
int runPrefs(std::vector<std::string> arguments) {
  const auto dataDir = std::find(arguments.begin(), arguments.end(), "--data-dir");
  if (dataDir != arguments.end()) {
    if (dataDir + 1 == arguments.end()) {
      std::cerr << "turfmark: option --data-dir needs a value\n";
      return 2;
    }
    DataDirectory::setOverride(*(dataDir + 1));
    arguments.erase(dataDir, dataDir + 2);
  }
  return runPrefsCommand(arguments, DataDirectory::path(), std::cout, std::cerr);
}

// Opens what a run keeps in its data folder: the log, the user's settings and the preference store.
void openDataFolder(const Options& options, World& world) {
  if (!options.dataDir.empty()) DataDirectory::setOverride(options.dataDir);
  log::setFile(DataDirectory::logFile());
  Settings::global().load();
  PreferenceStore::global().open(DataDirectory::prefsFile());
  world.beforeSceneLoad.subscribe([] { PreferenceStore::global().save(); });
}

}  // namespace

int runApplication(int argc, char** argv, const std::function<void(SceneList&)>& registerScenes) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (!arguments.empty() && arguments.front() == "prefs") {
    return runPrefs(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
  }
  auto parsed = parseOptions(arguments);
  if (auto* error = std::get_if<OptionsError>(&parsed)) {
    std::cerr << "turfmark: " << error->message << " (see --help)\n";
    return 2;
  }
  const Options& options = std::get<Options>(parsed);
  if (options.help) {
    std::cout << usageText();
    return 0;
  }

  Runtime runtime;
  World& world = runtime.world();
  registerScenes(world.scenes());
  const SceneList::Entry* scene = chooseScene(world.scenes(), options.scene);
  if (!scene) {
    std::cerr << "turfmark: unknown scene: " << (options.scene.empty() ? "(none built)" : options.scene) << '\n';
    return 2;
  }
  if (!options.headless) {
    std::cerr << "turfmark: this build has no window yet; run it with --headless\n";
    return 2;
  }
  if (!options.traceFile.empty() && !trace::open(options.traceFile)) return 2;
  if (options.seed) Random::global().seed(*options.seed);
  openDataFolder(options, world);

  world.loadScene(scene->buildIndex);
  world.applyPendingSceneLoad();
  const int status = runHeadless(runtime, options);
  PreferenceStore::global().save();
  trace::close();
  return status;
}

}  // namespace engine
