#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AutoplayMatch.h"
#include "bench/WindowedFrame.h"
#include "engine/app/Runtime.h"
#include "football/match/CoreGame.h"
#include "scenes/Scenes.h"
#include "scenes/Showcase.h"

namespace {

// The director asks for 30 frames a second; headless runs step a virtual clock by that much per frame.
constexpr double kFrame = 1.0 / 30.0;
// Far longer than any match lasts, so a match that never ends shows as an error instead of a hang.
constexpr int kMostFrames = 30 * 600;
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
// Frames before the windowed timings start: uploads, the first layout, the first press of a control.
constexpr int kWarmUpFrames = 120;

// A whole match played headless by the autoplay pilot, from the first frame to the final whistle, on
// the virtual clock of a headless run. The rate counter is simulated match seconds per second of wall
// clock (the goal: 500 or more); building the scene is not counted.
void autoplayMatchHeadless(benchmark::State& state) {
  engine::SdlFont::installDefaults();
  unsigned long long seed = 1;
  double simulated = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto runtime = std::make_unique<engine::Runtime>();
    // As `turfmark --headless` runs: nothing is drawn, so nothing fills the screen's draw list.
    runtime->setFillsDrawListHeadless(false);
    bench::loadAutoplayMatch(*runtime, seed++);
    engine::World& world = runtime->world();
    const football::CoreGame* director = world.findObjectOfType<football::CoreGame>();
    const double start = world.time().realTimeSinceStartup();
    state.ResumeTiming();
    int frames = 0;
    while (!director->end && frames < kMostFrames) {
      runtime->runFrame(kFrame);
      ++frames;
    }
    state.PauseTiming();
    if (!director->end) state.SkipWithError("the match never reached its final whistle");
    simulated += world.time().realTimeSinceStartup() - start;
    runtime.reset();
    state.ResumeTiming();
  }
  state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
  state.counters["x_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}

// One frame of a scene in a real 1280 x 720 window.
template <class Load>
void windowedFrame(benchmark::State& state, Load load) {
  bench::measureWindowedFrames(state, kWindowWidth, kWindowHeight, kFrame, kWarmUpFrames, load);
}

// The match in open play and through its restarts, the computer playing both sides.
void matchFrameWindowed(benchmark::State& state) {
  windowedFrame(state, [](engine::Runtime& runtime) { bench::loadAutoplayMatch(runtime, 1); });
}

// The baseline: the renderer's own showcase scene in the same window.
void showcaseFrameWindowed(benchmark::State& state) {
  windowedFrame(state, [](engine::Runtime& runtime) { scenes::buildShowcase(runtime.world()); });
}

BENCHMARK(autoplayMatchHeadless)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(matchFrameWindowed)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(showcaseFrameWindowed)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
