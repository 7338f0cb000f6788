#include <benchmark/benchmark.h>

#include <string>

#include "art/sounds/SoundBank.h"

namespace {

// Making one sound of the bank from its recipe, as its first play does.
void makeOneSound(benchmark::State& state, std::string name) {
  for (auto _ : state) benchmark::DoNotOptimize(art::makeSound(name));
}

// Every sound of the bank made once: what a run pays at most over its life.
void makeEverySound(benchmark::State& state) {
  for (auto _ : state) {
    for (std::string_view name : art::soundNames()) benchmark::DoNotOptimize(art::makeSound(name));
  }
}

const bool registered = [] {
  for (std::string_view name : art::soundNames()) {
    benchmark::RegisterBenchmark(("makeOneSound/" + std::string(name)).c_str(), makeOneSound,
                                 std::string(name))
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace

BENCHMARK(makeEverySound)->Unit(benchmark::kMillisecond);
