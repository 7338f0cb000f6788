// The preference store as several processes use it: one cut off at each system call of a save, and
// several saving into the same file at once.
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/PreferenceStore.h"
#include "tests/engine/platform/TempFolder.h"

namespace engine {
namespace {

// The exit code of a child that was cut off on purpose.
constexpr int kCut = 77;

using Snapshot = std::map<std::string, nlohmann::json>;

// Copies all keys and values into a map, so that two whole states can be compared with one ==.
Snapshot snapshot(const PreferenceStore& store) {
  Snapshot values;
  for (const std::string& key : store.keys()) values[key] = store.jsonValue(key);
  return values;
}

// Runs the body in a child process.
template <class Body>
pid_t spawn(Body body) {
  // The child leaves through _exit, so it neither carries on with the parent's test nor runs
  // destructors for the objects it copied, such as the temporary folder.
  const pid_t child = ::fork();
  if (child == 0) {
    body();
    ::_exit(0);
  }
  return child;
}

int exitCode(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal gives -1, so a crash cannot pass for a planned cut or a finished
  // save.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PreferenceStoreProcessTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return folder_ / "prefs.json"; }

  // Puts exactly these values in the file.
  void writeState(const std::map<std::string, std::string>& values) const {
    // A save merges into the file already there, so the old file has to go first or its keys would
    // survive.
    std::filesystem::remove(file());
    PreferenceStore store;
    store.open(file());
    for (const auto& [key, value] : values) store.setString(key, value);
    ASSERT_TRUE(store.save());
  }

  // Opening has a side effect the tests use: it removes temporary files of cut-off saves. Look for
  // leftovers before calling this to see what a cut left, or after it to check the cleaning.
  Snapshot onDisk() const {
    PreferenceStore store;
    EXPECT_TRUE(store.open(file())) << "the file must never be damaged";
    return snapshot(store);
  }

  std::vector<std::string> temporaries() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      if (entry.path().filename().string().find(".tmp-") != std::string::npos)
        found.push_back(entry.path().filename().string());
    }
    return found;
  }

  tests::TempFolder folder_;
};

// Large enough that a save takes several write calls.
std::map<std::string, std::string> bigState(const std::string& prefix, int keys) {
  // With 2500 keys the values alone take 250,000 bytes.
  std::map<std::string, std::string> values;
  for (int i = 0; i < keys; ++i) values[fmt::format("{}{}", prefix, i)] = std::string(100, prefix[0]);
  return values;
}

TEST_F(PreferenceStoreProcessTest, ACutAtAnySystemCallOfASaveLeavesThePreviousOrTheNewState) {
  // The new state adds 2500 keys and drops one of the 50 old ones, 2549 in all. The dropped key
  // makes a mix show up even if all the new keys arrived.
  const auto previous = bigState("old", 50);
  auto next = previous;
  for (const auto& [key, value] : bigState("new", 2500)) next[key] = value;
  next.erase("old7");

  writeState(next);
  const Snapshot nextState = onDisk();
  std::set<std::string> callsCut;
  int sawPrevious = 0;
  int sawNext = 0;
  // The loop has no fixed end. Each round cuts the save one hook call later, until cutAt reaches
  // the number of calls a save makes; that child then finishes with 0 and ends the loop.
  for (int cutAt = 0;; ++cutAt) {
    SCOPED_TRACE(cutAt);
    writeState(previous);
    const Snapshot previousState = onDisk();
    const pid_t child = spawn([&] {
      PreferenceStore store;
      store.open(file());
      for (const auto& [key, value] : next) store.setString(key, value);
      store.deleteKey("old7");
      int calls = 0;
      store.setSaveCallHook([&](std::string_view) {
        // With cutAt 0 the child ends at the first hook call, with 1 at the second, and so on.
        if (calls++ == cutAt) ::_exit(kCut);
      });
      ::_exit(store.save() ? 0 : 1);
    });
    const int code = exitCode(child);
    if (code == 0) break;
    ASSERT_EQ(code, kCut);
    const Snapshot state = onDisk();
    ASSERT_TRUE(state == previousState || state == nextState) << "a mix of two states";
    (state == previousState ? sawPrevious : sawNext) += 1;
    EXPECT_TRUE(temporaries().empty()) << "opening the store cleans what the cut left";
    ASSERT_LT(cutAt, 100) << "a save should not take this many calls";
  }
  EXPECT_GE(sawPrevious, 6) << "open, several writes, fsync, close and rename were each cut";
  EXPECT_GE(sawNext, 1) << "a cut after the rename keeps the new state";
}

TEST_F(PreferenceStoreProcessTest, ProcessesSavingAtOnceLoseNoKeys) {
  constexpr int kWriters = 4;
  constexpr int kKeysEach = 100;
  std::vector<pid_t> writers;
  for (int writer = 0; writer < kWriters; ++writer) {
    // Each child opens, adds one key and saves 100 times while the others do the same. A save that
    // wrote only what its own store had read would drop keys saved in between, and the total would
    // fall short of 400.
    writers.push_back(spawn([&, writer] {
      // As `turfmark prefs set` does: a store of its own for each change.
      for (int key = 0; key < kKeysEach; ++key) {
        PreferenceStore store;
        store.open(file());
        store.setInt(fmt::format("w{}-{}", writer, key), key);
        if (!store.save()) ::_exit(1);
      }
    }));
  }
  for (const pid_t writer : writers) EXPECT_EQ(exitCode(writer), 0);
  const Snapshot state = onDisk();
  EXPECT_EQ(state.size(), static_cast<std::size_t>(kWriters * kKeysEach));
}

TEST_F(PreferenceStoreProcessTest, ACutSaveBesideACompleteOneKeepsBothOrTheCompleteOnesKeys) {
  constexpr std::size_t kCutKeys = 1000;
  constexpr int kRounds = 10;
  const auto previous = bigState("old", 20);
  for (int cutAt = 0; cutAt < 10; ++cutAt) {
    SCOPED_TRACE(cutAt);
    writeState(previous);
    // The two children run at the same time on one file, so either may save first. The checks
    // below hold for both orders.
    const pid_t cut = spawn([&] {
      PreferenceStore store;
      store.open(file());
      for (const auto& [key, value] : bigState("cut", kCutKeys)) store.setString(key, value);
      int calls = 0;
      store.setSaveCallHook([&](std::string_view) {
        if (calls++ == cutAt) ::_exit(kCut);
      });
      ::_exit(store.save() ? 0 : 1);
    });
    const pid_t complete = spawn([&] {
      for (int round = 0; round < kRounds; ++round) {
        PreferenceStore store;
        store.open(file());
        store.setInt(fmt::format("done{}", round), round);
        if (!store.save()) ::_exit(1);
      }
    });
    EXPECT_EQ(exitCode(complete), 0);
    const int cutCode = exitCode(cut);
    // Code 0 is allowed because a save may need fewer hook calls than cutAt allows for and so
    // finish.
    ASSERT_TRUE(cutCode == kCut || cutCode == 0) << cutCode;

    const Snapshot state = onDisk();
    for (const auto& [key, value] : previous) EXPECT_EQ(state.count(key), 1u) << key;
    for (int round = 0; round < kRounds; ++round) EXPECT_EQ(state.count(fmt::format("done{}", round)), 1u);
    // Beyond the 20 old and 10 "done" keys, the rest belong to the cut save, so the total must be
    // 30 or 1030. Below 30 the unsigned subtraction wraps to a huge number, which fails the next
    // check too.
    const std::size_t cutKeys = state.size() - previous.size() - kRounds;
    EXPECT_TRUE(cutKeys == 0 || cutKeys == kCutKeys) << cutKeys << " keys of the cut save: all or none";
    // A save that reported success must have all its keys in the file; only a cut one may have
    // none.
    if (cutCode == 0) {
      EXPECT_EQ(cutKeys, kCutKeys);
    }
  }
}

}  // namespace
}  // namespace engine
