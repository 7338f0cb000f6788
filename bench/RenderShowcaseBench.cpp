#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/bare/ExtraMeshes.h"
#include "engine/app/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/sdl/SdlFont.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "scenes/Showcase.h"

namespace {

// One frame of the Showcase scene with 500 extra lit spheres, in a real 1280 x 720 window: the whole
// runtime frame (every stage, the renderer, the canvas) and the swap. Run it under Xvfb with Mesa
// (xvfb-run -s "-screen 0 1280x720x24"); BareGlBench draws the same spheres with nothing around them.
void showcaseFrame(benchmark::State& state) {
  engine::SdlWindow::Config config;
  config.width = bench::kWidth;
  config.height = bench::kHeight;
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
  engine::World& world = runtime.world();
  scenes::buildShowcase(world);

  auto sphere = engine::Mesh::sphere();
  std::shared_ptr<engine::Material> materials[5];
  for (int i = 0; i < 5; ++i)
    materials[i] = engine::Material::create(engine::Material::kDiffuse, bench::extraMeshColor(i));
  for (int i = 0; i < bench::kExtraMeshes; ++i) {
    engine::GameObject& object = world.createObject("Extra" + std::to_string(i));
    object.transform().setPosition(bench::extraMeshPosition(i));
    object.transform().setLocalScale({bench::kExtraScale, bench::kExtraScale, bench::kExtraScale});
    object.addComponent<engine::MeshFilter>(sphere);
    object.addComponent<engine::MeshRenderer>(materials[i % 5]);
  }

  // Warm up: uploads, the first layout, the particles reaching their steady count.
  for (int i = 0; i < 120; ++i) {
    platform->pumpEvents(runtime.input().eventSink());
    runtime.runFrame(1.0 / 60.0);
    platform->window().swap();
  }
  for (auto _ : state) {
    platform->pumpEvents(runtime.input().eventSink());
    runtime.runFrame(1.0 / 60.0);
    platform->window().swap();
  }
  const engine::Renderer::Stats& stats = runtime.renderer()->stats();
  state.counters["samples"] = platform->window().multisamples();
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["triangles"] = double(stats.triangles);
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  runtime.setRenderer(nullptr);
}

BENCHMARK(showcaseFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
