// Whole processes, timed from start to exit as a player (or a script) meets them: a headless match to
// its final whistle, a headless start to the first frame, and the rendered cold start (of the match,
// and of the launch scene a player sees first) next to a bare SDL2 + GL program that opens a window
// and draws one frame. Each child inherits this process's CPU affinity, so `taskset -c N ProcessBench`
// measures one core. Rendered runs use SDL's offscreen driver.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "shell/SceneTable.h"

extern char** environ;

namespace {

// The director's frame rate: headless runs step a virtual clock by this much per frame.
constexpr double kFrameSeconds = 1.0 / 30.0;
constexpr unsigned long long kSeed = 1;

struct Finished {
  double seconds = 0.0;
  // User and system time of the child: on a busy machine it moves far less than the wall clock.
  double cpuSeconds = 0.0;
  double peakMiB = 0.0;
  int status = -1;
};

// Runs `arguments` to its exit with SDL's offscreen driver, its output thrown away.
Finished run(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  Finished finished;
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    finished.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    finished.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  }
  finished.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return finished;
}

std::string dataDir() {
  static const std::string dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "turfmark-bench-XXXXXX").string();
    return std::string(mkdtemp(pattern.data()));
  }();
  return dir;
}

std::vector<std::string> game(std::vector<std::string> options) {
  std::vector<std::string> arguments = {
      TURFMARK_BINARY, "--scene", std::string(shell::SceneTable::Football_Match.name),
      "--autoplay",    "--seed",  std::to_string(kSeed),
      "--data-dir",    dataDir()};
  arguments.insert(arguments.end(), options.begin(), options.end());
  return arguments;
}

// The frame of the final whistle in a headless match of kSeed, read from a traced run beforehand, so
// the timed runs stop right after it (`--frames`) without writing a trace.
std::optional<long long> finalWhistleFrame() {
  static const std::optional<long long> frame = []() -> std::optional<long long> {
    const std::string trace = dataDir() + "/whistle.jsonl";
    run(game({"--headless", "--seconds", "600", "--trace", trace}));
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
      if (line.find("\"event\":\"final_whistle\"") == std::string::npos) continue;
      const std::size_t at = line.find("\"frame\":");
      if (at != std::string::npos) return std::stoll(line.substr(at + 8));
    }
    return std::nullopt;
  }();
  return frame;
}

// Times whole runs of `arguments`, reporting each run's wall time, its CPU time and peak memory.
void timeRuns(benchmark::State& state, const std::vector<std::string>& arguments) {
  double peak = 0.0;
  double cpu = 0.0;
  for (auto _ : state) {
    const Finished finished = run(arguments);
    if (finished.status != 0) {
      state.SkipWithError(("exit status " + std::to_string(finished.status)).c_str());
      return;
    }
    state.SetIterationTime(finished.seconds);
    peak = std::max(peak, finished.peakMiB);
    cpu += finished.cpuSeconds;
  }
  state.counters["peak_MiB"] = peak;
  state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000.0, benchmark::Counter::kAvgIterations);
}

void headlessMatchWholeProcess(benchmark::State& state) {
  const std::optional<long long> whistle = finalWhistleFrame();
  if (!whistle) {
    state.SkipWithError("the traced match never reached its final whistle");
    return;
  }
  const long long frames = *whistle + 1;
  timeRuns(state, game({"--headless", "--frames", std::to_string(frames)}));
  // Simulated seconds per second of wall clock, start-up and exit included.
  state.counters["x_real_time"] = benchmark::Counter(
      static_cast<double>(frames) * kFrameSeconds * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}

void headlessStartToFirstFrame(benchmark::State& state) {
  timeRuns(state, game({"--headless", "--frames", "1"}));
}

void renderedColdStart(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  timeRuns(state, game({"--offscreen", "--frames", "1"}));
}

// What a player meets on launching the game: no scene chosen, so the launch scene's first frame.
void renderedColdStartLaunchScene(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  timeRuns(state, {TURFMARK_BINARY, "--data-dir", dataDir(), "--offscreen", "--frames", "1"});
}

void bareColdStart(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  timeRuns(state, {BARE_COLD_START_BINARY});
}

}  // namespace

BENCHMARK(headlessMatchWholeProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(headlessStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(bareColdStart)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(renderedColdStart)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(renderedColdStartLaunchScene)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
