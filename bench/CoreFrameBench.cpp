#include <benchmark/benchmark.h>

#include "engine/app/Runtime.h"

namespace {

class EmptyBehaviour final : public engine::Behaviour {};

// Has the frame hooks, with nothing in them: what the runtime spends to call them.
class IdleBehaviour final : public engine::Behaviour {
 public:
  void onFixedStep() override {}
  void onFrame() override {}
  void onLateFrame() override {}
};

// The runtime's own cost per frame with N objects, each carrying one behaviour of type B.
template <class B>
void runtimeFrame(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < state.range(0); ++i) runtime.world().createObject("Object").addComponent<B>();
  runtime.runFrame(1.0 / 60.0);
  for (auto _ : state) runtime.runFrame(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Behaviours with hooks are called every frame; those without cost nothing.
BENCHMARK(runtimeFrame<IdleBehaviour>)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(runtimeFrame<EmptyBehaviour>)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
