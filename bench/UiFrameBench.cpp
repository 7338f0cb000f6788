#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AutoplayMatch.h"
#include "engine/platform/sdl/SdlFont.h"
#include "engine/render/Screen.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;
// Frames before timing starts: the kick-off screens are gone and the score board shows.
constexpr int kWarmUpFrames = 300;

// The match as `turfmark --scene Football_Match --autoplay` plays it, on a 1280 x 720 screen, headless
// but filling the screen draw list as a windowed run does.
std::unique_ptr<engine::Runtime> startMatch() {
  engine::SdlFont::installDefaults();
  engine::Screen::setSize(1280, 720);
  auto runtime = std::make_unique<engine::Runtime>();
  bench::loadAutoplayMatch(*runtime, 1);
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
  const engine::UiSystem::Stats before = runtime->ui().stats();
  for (auto _ : state) runtime->runFrame(kFrame);
  if (runtime->world().sceneName() != shell::SceneTable::Football_Match.name)
    state.SkipWithError("the match ended before the timing did");
  // How often the canvases had to be laid out and drawn again while the match played.
  const engine::UiSystem::Stats& after = runtime->ui().stats();
  state.counters["layouts/frame"] = benchmark::Counter(double(after.canvasLayouts - before.canvasLayouts),
                                                       benchmark::Counter::kAvgIterations);
  state.counters["drawings/frame"] = benchmark::Counter(double(after.canvasDrawings - before.canvasDrawings),
                                                        benchmark::Counter::kAvgIterations);
  state.counters["graphics/frame"] = benchmark::Counter(
      double(after.graphicDrawings - before.graphicDrawings), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(uiStageOfAMatchFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
// 60 s of play after the warm-up: the match is still on when the timing ends.
BENCHMARK(matchFrameFillingTheDrawList)->Unit(benchmark::kMicrosecond)->Iterations(1800);
