#include "engine/app/Application.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/app/LaunchOptions.h"
#include "engine/app/Options.h"
#include "engine/app/PrefsCommand.h"
#include "engine/app/Runtime.h"
#include "engine/app/SoundDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/platform/Browser.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
#include "engine/platform/sdl/SdlFont.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/VisibleTextures.h"
#include "engine/ui/ShownImages.h"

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
  runtime.setFillsDrawListHeadless(false);
  World& world = runtime.world();
  const double frameSeconds = 1.0 / std::max(1, world.time().targetFrameRate());
  // The virtual screen takes the game's resolution like a window would, unless the run gave a size.
  const bool sizeChosenByRun = options.windowWidth > 0 && options.windowHeight > 0;
  for (long long frame = 0;; ++frame) {
    if (options.frames && frame >= *options.frames) break;
    if (options.seconds && world.time().realTimeSinceStartup() + 1e-9 >= *options.seconds) break;
    if (const auto request = Screen::takeResolutionRequest(); request && !sizeChosenByRun)
      Screen::setSize(request->width, request->height);
    runtime.runFrame(frameSeconds);
  }
  return 0;
}

// Opens the window (or the offscreen context) with its renderer. `whileContextIsMade` runs alongside
// the making of the context, once Screen has the window's size. Null when no GL context can be had.
std::unique_ptr<SdlPlatform> openPlatform(Runtime& runtime, const Options& options, std::string_view title,
                                          const std::function<void()>& whileContextIsMade) {
  SdlWindow::Config config;
  config.title = std::string(title);
  config.offscreen = options.offscreen;
  config.fullScreen = options.fullscreen && !options.offscreen;
  if (options.windowWidth > 0 && options.windowHeight > 0) {
    config.width = options.windowWidth;
    config.height = options.windowHeight;
  }
  const bool sizeChosenByRun = config.fullScreen || (options.windowWidth > 0 && options.windowHeight > 0);
  std::unique_ptr<SdlPlatform> platform = SdlPlatform::open(
      config, options.fullscreen, runtime.input().eventSink(), sizeChosenByRun, whileContextIsMade);
  if (!platform) return nullptr;
  auto renderer = std::make_unique<Renderer>();
  if (!renderer->ready()) return nullptr;
  runtime.setRenderer(std::move(renderer));
  return platform;
}

// The windowed and offscreen loop: events, a frame, the picture shown. Windowed runs step by the real
// time that passed and keep to the target frame rate; offscreen runs step a virtual clock like headless
// ones, so their screenshots repeat exactly.
int runRendered(Runtime& runtime, SdlPlatform& platform, const Options& options) {
  using Clock = std::chrono::steady_clock;
  World& world = runtime.world();
  const bool wantShot = !options.screenshotFile.empty();
  Texture shot;
  bool paused = false;
  Clock::time_point last = Clock::now();
  for (long long frame = 0;; ++frame) {
    if (options.frames && frame >= *options.frames) break;
    if (options.seconds && world.time().realTimeSinceStartup() + 1e-9 >= *options.seconds) break;
    const SdlPlatform::Events events = platform.pumpEvents(runtime.input().eventSink());
    if (events.paused && *events.paused != paused) {
      paused = *events.paused;
      world.sendAppPause(paused);
    }
    if (events.quit) break;
    platform.applyScreenRequests();

    const Clock::time_point start = Clock::now();
    const int targetRate = world.time().targetFrameRate();
    const double seconds = options.offscreen ? 1.0 / std::max(1, targetRate)
                                             : std::chrono::duration<double>(start - last).count();
    last = start;
    runtime.runFrame(seconds);
    // The picture of frame N when --frames N was given; otherwise every frame may be the last one.
    const bool lastFrame = options.frames && frame + 1 >= *options.frames;
    if (wantShot && (lastFrame || !options.frames)) shot = runtime.renderer()->readPixels();
    platform.window().swap();
    if (!options.offscreen && targetRate > 0)
      std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / targetRate));
  }
  if (wantShot && !png::write(options.screenshotFile, shot)) return 1;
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
// False when there is no folder to keep them in (already logged): a run that could save nothing
// would lose the player's progress without a word.
bool openDataFolder(const Options& options, World& world) {
  if (!options.dataDir.empty()) DataDirectory::setOverride(options.dataDir);
  const std::filesystem::path folder = DataDirectory::path();
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return false;
  log::setFile(folder / DataDirectory::kLogFile);
  // The first use loads the settings, from the folder just chosen.
  Settings::global();
  PreferenceStore::global().open(folder / DataDirectory::kPrefsFile);
  Notifications::setRecordFile(folder / DataDirectory::kNotificationsFile);
  // Only a player at a window wants a browser to start; other runs trace the pages they would open.
  Browser::setLaunching(!options.headless && !options.offscreen);
  world.beforeSceneLoad.subscribe([] { PreferenceStore::global().save(); });
  return true;
}

}  // namespace

int runApplication(int argc, char** argv, std::string_view title,
                   const std::function<void(SceneList&)>& registerScenes) {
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
  setLaunchOptions(options);
  if (options.help) {
    std::cout << usageText();
    return 0;
  }
  if (options.version) {
    std::cout << versionText();
    return 0;
  }

  Runtime runtime;
  World& world = runtime.world();
  registerScenes(world.scenes());
  const SceneList::Entry* scene = chooseScene(world.scenes(), options.scene);
  if (!scene) {
    std::cerr << "turfmark: unknown scene: " << (options.scene.empty() ? "(none built)" : options.scene)
              << '\n';
    return 2;
  }
  if (!options.traceFile.empty() && !trace::open(options.traceFile)) return 2;
  if (options.seed) Random::global().seed(*options.seed);
  if (!openDataFolder(options, world)) return options.dataDir.empty() ? 1 : 2;
  // Texts lay out the same in every kind of run, so fonts are there even without a renderer.
  SdlFont::installDefaults();
  // A rendered run builds the first scene, and paints what its cameras and canvases show first, on a
  // thread of its own while the GL context is made: on software GL making the context is most of a
  // cold start, and the scene needs only the window's size.
  const bool paintAhead = !options.headless;
  auto buildFirstScene = [&world, scene, paintAhead] {
    world.loadScene(scene->buildIndex);
    world.applyPendingSceneLoad();
    if (!paintAhead) return;
    paintVisibleTextures();
    paintShownImages(world);
  };
  bool buildStarted = false;
  std::exception_ptr buildFailure;
  std::unique_ptr<SdlPlatform> platform;
  if (options.headless) {
    if (options.windowWidth > 0 && options.windowHeight > 0)
      Screen::setSize(options.windowWidth, options.windowHeight);
    if (!options.screenshotFile.empty()) {
      log::warning("--screenshot needs a rendered run (--offscreen); none written");
    }
  } else {
    platform = openPlatform(runtime, options, title, [&] {
      buildStarted = true;
      try {
        buildFirstScene();
      } catch (...) {
        buildFailure = std::current_exception();
      }
    });
    if (!platform) {
      std::cerr << "turfmark: cannot open " << (options.offscreen ? "an offscreen" : "a window's")
                << " OpenGL 3.3 context (see the log); --headless runs without one\n";
      return 1;
    }
  }
  if (buildFailure) std::rethrow_exception(buildFailure);
  if (!buildStarted) buildFirstScene();
  openSoundDevice(options, runtime.audio());
  int status = platform ? runRendered(runtime, *platform, options) : runHeadless(runtime, options);
  // The renderer's GL objects go while their context is still open.
  runtime.setRenderer(nullptr);
  platform.reset();
  // Both report their own failure; the exit code must not say all went well.
  const bool saved = PreferenceStore::global().save();
  const bool traced = trace::close();
  if (status == 0 && !(saved && traced)) status = 1;
  return status;
}

}  // namespace engine
