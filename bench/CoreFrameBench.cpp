#include <benchmark/benchmark.h>

#include "engine/app/Runtime.h"

namespace {

class EmptyBehaviour final : public engine::Behaviour {};

// The runtime's own cost per frame with N objects, each carrying one behaviour that does nothing.
void runtimeFrame(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < state.range(0); ++i) runtime.world().createObject("Empty").addComponent<EmptyBehaviour>();
  runtime.runFrame(1.0 / 60.0);
  for (auto _ : state) runtime.runFrame(1.0 / 60.0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(runtimeFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
