#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/core/Random.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/sdl/SdlFont.h"
#include "engine/render/Screen.h"
#include "scenes/FootballMatch.h"
#include "scenes/Scenes.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;
// Frames before timing starts: the kick-off screens are gone and the score board shows.
constexpr int kWarmUpFrames = 300;

// The match as `turfmark --scene Football_Match --autoplay` plays it, on a 1280 x 720 screen, headless
// but filling the screen draw list as a windowed run does.
std::unique_ptr<engine::Runtime> startMatch() {
  engine::SdlFont::installDefaults();
  engine::Screen::setSize(1280, 720);
  engine::PreferenceStore::global().deleteAll();
  engine::Random::global().seed(1);
  engine::Options options;
  options.autoplay = true;
  engine::setLaunchOptions(options);
  auto runtime = std::make_unique<engine::Runtime>();
  engine::World& world = runtime->world();
  scenes::add(world.scenes(), shell::SceneTable::Football_Match, scenes::buildFootballMatch);
  world.loadScene(shell::SceneTable::Football_Match.name);
  world.applyPendingSceneLoad();
  for (int i = 0; i < kWarmUpFrames; ++i) runtime->runFrame(kFrame);
  return runtime;
}

// The screen interface's drawing stage alone (layout, canvases, overlays) on a frame of the match,
// again and again with nothing changed in between.
void uiStageOfAMatchFrame(benchmark::State& state) {
  std::unique_ptr<engine::Runtime> runtime = startMatch();
  engine::ScreenDrawList list;
  for (auto _ : state) {
    list.clear();
    runtime->ui().buildDrawList(runtime->world(), list);
    benchmark::DoNotOptimize(list);
  }
}

// Whole headless match frames with the draw list filled, the screen interface among them.
void matchFrameFillingTheDrawList(benchmark::State& state) {
  std::unique_ptr<engine::Runtime> runtime = startMatch();
  for (auto _ : state) runtime->runFrame(kFrame);
  if (runtime->world().sceneName() != shell::SceneTable::Football_Match.name)
    state.SkipWithError("the match ended before the timing did");
}

}  // namespace

BENCHMARK(uiStageOfAMatchFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
// 60 s of play after the warm-up: the match is still on when the timing ends.
BENCHMARK(matchFrameFillingTheDrawList)->Unit(benchmark::kMicrosecond)->Iterations(1800);
