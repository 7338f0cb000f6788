#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Runtime.h"
#include "engine/platform/sdl/SdlFont.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Renderer.h"

namespace bench {

// Times whole frames in a real window: every stage of the runtime, the renderer, the screen and the swap.
// `load` builds the scene into the runtime; the first `warmUpFrames` (uploads, first layouts, particles
// reaching their steady count) are not timed. Run it under Xvfb with Mesa
// (xvfb-run -s "-screen 0 1280x720x24").
template <class Load>
void measureWindowedFrames(benchmark::State& state, int width, int height, double frameSeconds,
                           int warmUpFrames, Load load) {
  engine::SdlWindow::Config config;
  config.width = width;
  config.height = height;
  config.vsync = false;
  config.resizable = false;
  engine::Runtime runtime;
  std::unique_ptr<engine::SdlPlatform> platform =
      engine::SdlPlatform::open(config, false, runtime.input().eventSink());
  if (!platform) {
    state.SkipWithError("no window: run this benchmark under xvfb-run");
    return;
  }
  engine::SdlFont::installDefaults();
  runtime.setRenderer(std::make_unique<engine::Renderer>());
  load(runtime);
  const auto frame = [&] {
    platform->pumpEvents(runtime.input().eventSink());
    runtime.runFrame(frameSeconds);
    platform->window().swap();
  };
  for (int i = 0; i < warmUpFrames; ++i) frame();
  for (auto _ : state) frame();
  const engine::Renderer::Stats& stats = runtime.renderer()->stats();
  state.counters["samples"] = platform->window().multisamples();
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // The renderer goes before the window that holds its GL context.
  runtime.setRenderer(nullptr);
}

}  // namespace bench
