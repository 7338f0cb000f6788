#include "engine/app/Application.h"

#include <charconv>
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "engine/app/Options.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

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

}  // namespace

int runApplication(int argc, char** argv, const std::function<void(SceneList&)>& registerScenes) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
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

  world.loadScene(scene->buildIndex);
  world.applyPendingSceneLoad();
  const int status = runHeadless(runtime, options);
  trace::close();
  return status;
}

}  // namespace engine
