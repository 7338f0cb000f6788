#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/WindowedFrame.h"
#include "bench/bare/ExtraMeshes.h"
#include "engine/app/Runtime.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "scenes/Showcase.h"

namespace {

// The 500 lit spheres both frame benchmarks draw.
void addExtraSpheres(engine::World& world) {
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
}

// One frame of the Showcase scene with 500 extra lit spheres, in a real 1280 x 720 window: the whole
// runtime frame (every stage, the renderer, the canvas) and the swap. Run it under Xvfb with Mesa
// (xvfb-run -s "-screen 0 1280x720x24").
void showcaseFrame(benchmark::State& state) {
  bench::measureWindowedFrames(state, bench::kWidth, bench::kHeight, 1.0 / 60.0, 120,
                               [](engine::Runtime& runtime) {
                                 scenes::buildShowcase(runtime.world());
                                 addExtraSpheres(runtime.world());
                               });
}

// The whole runtime frame drawing exactly what BareGlBench draws: the 500 spheres from the same camera
// under the same light and fog, on a plain background, and nothing else. The two frames side by side
// are the runtime's cost over bare GL.
void spheresFrame(benchmark::State& state) {
  bench::measureWindowedFrames(state, bench::kWidth, bench::kHeight, 1.0 / 60.0, 120,
                               [](engine::Runtime& runtime) {
                                 engine::World& world = runtime.world();
                                 engine::RenderSettings::setAmbientLight({0.4f, 0.44f, 0.52f});
                                 engine::RenderSettings::setFog({0.78f, 0.88f, 0.97f}, 0.012f);
                                 engine::GameObject& sun = world.createObject("Sun");
                                 sun.transform().setRotation(engine::Quaternion::euler(50, -35, 0));
                                 auto& light = sun.addComponent<engine::Light>();
                                 light.setColor({0.85f, 0.8f, 0.73f});
                                 light.setIntensity(1.0f);
                                 engine::GameObject& eye = world.createObject("Main Camera");
                                 eye.transform().setPosition(bench::kCameraPosition);
                                 eye.transform().lookAt(bench::kCameraTarget);
                                 auto& camera = eye.addComponent<engine::Camera>();
                                 camera.setFieldOfView(bench::kFieldOfView);
                                 camera.setNearClipPlane(bench::kNear);
                                 camera.setFarClipPlane(bench::kFar);
                                 camera.setClearFlags(engine::Camera::ClearFlags::SolidColor);
                                 camera.setBackgroundColor({0.78f, 0.88f, 0.97f});
                                 addExtraSpheres(world);
                               });
}

BENCHMARK(showcaseFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(spheresFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
