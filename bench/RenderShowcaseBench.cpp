#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/WindowedFrame.h"
#include "bench/bare/ExtraMeshes.h"
#include "engine/app/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/Showcase.h"

namespace {

// One frame of the Showcase scene with 500 extra lit spheres, in a real 1280 x 720 window: the whole
// runtime frame (every stage, the renderer, the canvas) and the swap. Run it under Xvfb with Mesa
// (xvfb-run -s "-screen 0 1280x720x24"); BareGlBench draws the same spheres with nothing around them.
void showcaseFrame(benchmark::State& state) {
  bench::measureWindowedFrames(
      state, bench::kWidth, bench::kHeight, 1.0 / 60.0, 120, [](engine::Runtime& runtime) {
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
      });
}

BENCHMARK(showcaseFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
