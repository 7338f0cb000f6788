// Plays N headless autoplay football matches with different seeds, one after another in the same
// process as a player going from match to match would, and reports what must never happen and what
// should look like football:
//   FootballSoak [--matches N] [--first-seed S] [--jobs J]
// - crashes (a worker process that dies; the soak carries on from the next seed),
// - positions or velocities that are not finite, matches that never reach the final whistle,
// - resident memory of each worker after its first match, after its tenth (caches and pools have
//   grown to their size by then) and after its last: growth between the last two is state that
//   outlives its scene,
// - the goals per match.
// Exit code 0 only when there were no crashes, no non-finite values and every match ended.
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/sdl/SdlFont.h"
#include "football/match/CoreGame.h"
#include "scenes/Scenes.h"

namespace {

// Headless runs step a virtual clock by the director's 30 frames a second.
constexpr double kFrame = 1.0 / 30.0;
// Far longer than any match lasts: a match still going then never ends.
constexpr int kMostFrames = 30 * 600;
// How often every transform and body is checked for values that are not finite.
constexpr int kFramesBetweenChecks = 15;
constexpr int kDefaultMatches = 1000;
// Matches after which a worker's memory has settled.
constexpr std::size_t kWarmMatches = 10;

struct MatchResult {
  unsigned long long seed = 0;
  int goals = 0;
  int localGoals = 0;
  bool ended = false;
  bool finite = true;
  long residentKb = 0;
};

long residentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

bool finite(const engine::Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool everythingFinite(const engine::World& world) {
  for (const engine::Transform* transform : world.findObjectsOfType<engine::Transform>(true))
    if (!finite(transform->position())) return false;
  for (const engine::Rigidbody* body : world.findObjectsOfType<engine::Rigidbody>(true))
    if (!finite(body->velocity()) || !finite(body->angularVelocity())) return false;
  return true;
}

// One match on the runtime, as `turfmark --headless --autoplay --seed S --scene Football_Match` plays
// it after a first start (no stored teams).
MatchResult playMatch(engine::Runtime& runtime, unsigned long long seed) {
  engine::PreferenceStore::global().deleteAll();
  engine::Random::global().seed(seed);
  engine::World& world = runtime.world();
  world.loadScene("Football_Match");
  world.applyPendingSceneLoad();
  const football::CoreGame* director = world.findObjectOfType<football::CoreGame>();
  MatchResult result;
  result.seed = seed;
  for (int frame = 0; director && !director->end && frame < kMostFrames; ++frame) {
    runtime.runFrame(kFrame);
    if (frame % kFramesBetweenChecks == 0 && !everythingFinite(world)) result.finite = false;
  }
  result.ended = director && director->end;
  result.goals = director ? director->score_local + director->score_visiting : -1;
  result.localGoals = director ? director->score_local : -1;
  result.residentKb = residentKb();
  return result;
}

// A worker: plays the seeds in order and writes one line per match to `out`.
[[noreturn]] void work(const std::vector<unsigned long long>& seeds, int out) {
  engine::log::setConsoleQuiet(true);
  engine::SdlFont::installDefaults();
  engine::Options options;
  options.autoplay = true;
  options.headless = true;
  engine::setLaunchOptions(options);
  engine::Runtime runtime;
  runtime.setFillsDrawListHeadless(false);
  scenes::registerAll(runtime.world().scenes());
  for (const unsigned long long seed : seeds) {
    const MatchResult r = playMatch(runtime, seed);
    const std::string line = fmt::format("{} {} {} {} {} {}\n", r.seed, r.goals, r.localGoals, int{r.ended},
                                         int{r.finite}, r.residentKb);
    if (::write(out, line.data(), line.size()) < 0) std::_Exit(3);
  }
  std::_Exit(0);
}

struct Worker {
  pid_t pid = -1;
  FILE* results = nullptr;
  std::vector<unsigned long long> seeds;
};

Worker startWorker(std::vector<unsigned long long> seeds) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) std::abort();
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Other supervisors' pipes must not stay open here, or their readers would wait for this worker.
    for (int fd = 3; fd < 1024; ++fd)
      if (fd != pipeEnds[1]) ::close(fd);
    work(seeds, pipeEnds[1]);
  }
  ::close(pipeEnds[1]);
  return {pid, ::fdopen(pipeEnds[0], "r"), std::move(seeds)};
}

struct Report {
  std::vector<MatchResult> matches;
  std::vector<unsigned long long> crashedSeeds;
  // Resident memory of each worker after its first, its tenth and its last match, in kB.
  struct Memory {
    long first = 0;
    long tenth = 0;
    long last = 0;
  };
  std::vector<Memory> memory;
};

// Runs one worker over the seeds to the end, starting a new worker after the seed of a crash.
void supervise(std::vector<unsigned long long> seeds, Report& report) {
  while (!seeds.empty()) {
    Worker worker = startWorker(seeds);
    std::size_t done = 0;
    Report::Memory memory;
    char line[256];
    while (std::fgets(line, sizeof line, worker.results)) {
      MatchResult r;
      int ended = 0;
      int finite = 0;
      if (std::sscanf(line, "%llu %d %d %d %d %ld", &r.seed, &r.goals, &r.localGoals, &ended, &finite,
                      &r.residentKb) != 6)
        break;
      r.ended = ended != 0;
      r.finite = finite != 0;
      if (done == 0) memory.first = r.residentKb;
      if (done < kWarmMatches) memory.tenth = r.residentKb;
      memory.last = r.residentKb;
      report.matches.push_back(r);
      ++done;
    }
    std::fclose(worker.results);
    int status = 0;
    ::waitpid(worker.pid, &status, 0);
    if (done > 0) report.memory.push_back(memory);
    const bool crashed = !(WIFEXITED(status) && WEXITSTATUS(status) == 0) || done < seeds.size();
    if (!crashed) return;
    if (done >= seeds.size()) {
      // It died after its last match, on the way out.
      report.crashedSeeds.push_back(seeds.back());
      return;
    }
    report.crashedSeeds.push_back(seeds[done]);
    seeds.erase(seeds.begin(), seeds.begin() + static_cast<std::ptrdiff_t>(done) + 1);
  }
}

std::optional<long long> number(const char* text) {
  long long value = 0;
  const std::string_view view(text);
  const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
  if (error != std::errc() || end != view.data() + view.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  long long matches = kDefaultMatches;
  long long firstSeed = 1;
  long long jobs = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    const std::optional<long long> value = i + 1 < argc ? number(argv[i + 1]) : std::nullopt;
    long long* target = option == "--matches"      ? &matches
                        : option == "--first-seed" ? &firstSeed
                        : option == "--jobs"       ? &jobs
                                                   : nullptr;
    if (!target || !value || (target != &firstSeed && *value == 0)) {
      std::fprintf(stderr, "usage: FootballSoak [--matches N] [--first-seed S] [--jobs J]\n");
      return 2;
    }
    *target = *value;
    ++i;
  }

  const auto start = std::chrono::steady_clock::now();
  // Each worker plays every J-th seed, so the jobs share the work evenly.
  std::vector<std::vector<unsigned long long>> shares(static_cast<std::size_t>(jobs));
  for (long long m = 0; m < matches; ++m)
    shares[static_cast<std::size_t>(m % jobs)].push_back(static_cast<unsigned long long>(firstSeed + m));
  std::vector<Report> reports(shares.size());
  {
    std::vector<std::jthread> supervisors;
    for (std::size_t share = 0; share < shares.size(); ++share)
      supervisors.emplace_back([&, share] { supervise(shares[share], reports[share]); });
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  Report all;
  for (const Report& report : reports) {
    all.matches.insert(all.matches.end(), report.matches.begin(), report.matches.end());
    all.crashedSeeds.insert(all.crashedSeeds.end(), report.crashedSeeds.begin(), report.crashedSeeds.end());
    all.memory.insert(all.memory.end(), report.memory.begin(), report.memory.end());
  }
  std::map<int, int> goalsPerMatch;
  std::vector<unsigned long long> nonFinite;
  std::vector<unsigned long long> unended;
  long long goals = 0;
  long long localGoals = 0;
  std::size_t localScored = 0;
  std::size_t visitorsScored = 0;
  for (const MatchResult& match : all.matches) {
    ++goalsPerMatch[match.goals];
    goals += match.goals;
    localGoals += match.localGoals;
    localScored += match.localGoals > 0 ? 1 : 0;
    visitorsScored += match.goals > match.localGoals ? 1 : 0;
    if (!match.finite) nonFinite.push_back(match.seed);
    if (!match.ended) unended.push_back(match.seed);
  }
  const auto seedList = [](const std::vector<unsigned long long>& seeds) {
    std::string text;
    for (std::size_t i = 0; i < seeds.size() && i < 10; ++i)
      text += (i ? ", " : " (seeds ") + std::to_string(seeds[i]);
    return seeds.empty() ? text : text + (seeds.size() > 10 ? ", ...)" : ")");
  };

  std::printf("football soak: %zu of %lld matches played (seeds %lld to %lld) by %lld workers in %.0f s\n",
              all.matches.size(), matches, firstSeed, firstSeed + matches - 1, jobs, seconds);
  std::printf("crashes: %zu%s\n", all.crashedSeeds.size(), seedList(all.crashedSeeds).c_str());
  std::printf("matches with non-finite positions or velocities: %zu%s\n", nonFinite.size(),
              seedList(nonFinite).c_str());
  std::printf("matches that never reached the final whistle: %zu%s\n", unended.size(),
              seedList(unended).c_str());
  for (std::size_t w = 0; w < all.memory.size(); ++w) {
    const Report::Memory& m = all.memory[w];
    std::printf(
        "resident memory, worker run %zu: %.1f MB after its first match, %.1f MB after its tenth, %.1f MB "
        "after "
        "its last (%+.1f MB since the tenth)\n",
        w + 1, m.first / 1024.0, m.tenth / 1024.0, m.last / 1024.0, (m.last - m.tenth) / 1024.0);
  }
  std::printf("goals per match:");
  for (const auto& [count, times] : goalsPerMatch) std::printf("  %d: %d", count, times);
  const double played = all.matches.empty() ? 1.0 : static_cast<double>(all.matches.size());
  std::printf("\nmean goals per match: %.2f (home %.2f, visitors %.2f)\n",
              static_cast<double>(goals) / played, static_cast<double>(localGoals) / played,
              static_cast<double>(goals - localGoals) / played);
  // The pilot plays the home side as a fair person would: both sides should score in many matches.
  std::printf("matches the home side scored in: %zu, the visitors: %zu\n", localScored, visitorsScored);
  const bool clean = all.crashedSeeds.empty() && nonFinite.empty() && unended.empty() &&
                     all.matches.size() == static_cast<std::size_t>(matches);
  return clean ? 0 : 1;
}
