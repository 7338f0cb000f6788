/*
 * Tests the turfmark program from outside, as a command line user would meet it: each test starts
 * the real executable and judges its exit code, its output and the files it leaves. runTurfmark
 * starts a run and collects the result, and the fixture gives each test a data folder of its own,
 * passed on through dataArgs. Runs within one test share that folder, which lets a later run read
 * what an earlier one stored.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/SceneTable.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int exitCode;
  std::string output;
};

// Runs the turfmark executable with these arguments, standard error folded into the output.
RunResult runTurfmark(const std::string& arguments) {
  // popen hands this string to a shell, which splits it at spaces, so a path passed in must hold
  // none.
  const std::string command = std::string(TURFMARK_EXECUTABLE) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  const int status = pclose(pipe);
  // pclose gives a wait status, not an exit code. WEXITSTATUS has a meaning only after a normal
  // exit, so other endings become -1, a value that no test expects.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class TurfmarkRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number keeps test processes running side by side out of each other's folder.
    folder_ = fs::temp_directory_path() / ("turfmark-run-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string dataArgs() const { return "--data-dir " + folder_.string(); }
  fs::path folder_;
};

TEST_F(TurfmarkRunTest, HeadlessRunWritesATraceWhoseLinesParse) {
  const fs::path trace = folder_ / "trace.jsonl";
  const RunResult run = runTurfmark("--headless --scene " + std::string(shell::SceneTable::Sandbox.name) +
                                    " --frames 200 --seed 5 " + dataArgs() + " --trace " + trace.string());
  ASSERT_EQ(run.exitCode, 0) << run.output;

  std::ifstream in(trace);
  std::vector<nlohmann::json> lines;
  // A line that is not valid JSON makes parse throw, which fails the test here.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_FALSE(lines.empty());
  int scenes = 0;
  int prefs = 0;
  for (const auto& line : lines) {
    for (const char* key : {"frame", "t", "real", "event"}) EXPECT_TRUE(line.contains(key)) << line.dump();
    if (line["event"] == "scene") {
      ++scenes;
      EXPECT_EQ(line["name"], shell::SceneTable::Sandbox.name);
      EXPECT_EQ(line["index"], 9);
    }
    if (line["event"] == "pref") {
      ++prefs;
      EXPECT_EQ(line["key"], "SandboxLoads");
      EXPECT_EQ(line["kind"], "int");
      // The stored count must rise by one with each load: 1 at the first pref line, 2 at the
      // second.
      EXPECT_EQ(line["value"], prefs);
    }
  }
  EXPECT_EQ(scenes, 2) << "the first load and the reload after two seconds";
  EXPECT_EQ(prefs, 2);

  // A second process reads the same folder, so the 2 can only come from what the first run wrote
  // to disk.
  const RunResult listed = runTurfmark("prefs list " + dataArgs());
  ASSERT_EQ(listed.exitCode, 0) << listed.output;
  EXPECT_EQ(nlohmann::json::parse(listed.output)["SandboxLoads"]["value"], 2) << "stored on quit";
}

TEST_F(TurfmarkRunTest, RefusesUnknownScenesAndBadOptionsWithOneLine) {
  struct Case {
    std::string arguments;
    std::string mention;
  };
  for (const Case& c : std::vector<Case>{{"--headless --scene Atlantis", "Atlantis"},
                                         {"--headless --scene 77", "77"},
                                         {"--headless --frobnicate", "--frobnicate"},
                                         {"--headless --frames many", "many"},
                                         {"--headless --seconds nan", "nan"},
                                         {"--headless --seconds NaN", "NaN"},
                                         {"--headless --seconds inf", "inf"}}) {
    const RunResult run = runTurfmark(c.arguments + " " + dataArgs());
    EXPECT_EQ(run.exitCode, 2) << c.arguments;
    EXPECT_NE(run.output.find(c.mention), std::string::npos) << run.output;
    // Standard error is part of the output, so one newline in total means one message and nothing
    // else from either stream.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  }
  EXPECT_EQ(runTurfmark("--help").exitCode, 0);
  const RunResult version = runTurfmark("--version");
  EXPECT_EQ(version.exitCode, 0);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(version.output.rfind("turfmark ", 0), 0u) << version.output;
  EXPECT_EQ(std::count(version.output.begin(), version.output.end(), '\n'), 1) << version.output;
}

TEST_F(TurfmarkRunTest, WhatCannotBeWrittenEndsTheRunWithAnErrorAndOneLine) {
  struct Case {
    std::string arguments;
    int exitCode;
    std::string mention;
  };
  // /dev/null is not a directory, so no data folder can be made there and the run is refused with
  // 2. /dev/full opens normally but fails on writing, so that run ends with 1.
  const std::vector<Case> cases = {
      {"--data-dir /dev/null", 2, "/dev/null"},
      {dataArgs() + " --trace /dev/full", 1, "/dev/full"},
  };
  for (const Case& c : cases) {
    const RunResult run = runTurfmark("--headless --scene Sandbox --frames 30 " + c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.mention), std::string::npos) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  }
}

TEST_F(TurfmarkRunTest, ABrokenSettingsFileIsReportedOnceAndTheGameRunsOnDefaults) {
  // The first text is well formed but its number is too large for a double; the second breaks off
  // in the middle.
  for (const char* content : {R"({"x": 1e400})", R"({"bannerAdUnitId": )"}) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // program starts.
    std::ofstream(folder_ / "settings.json") << content;
    const RunResult run = runTurfmark("--headless --scene Sandbox --frames 30 " + dataArgs());
    EXPECT_EQ(run.exitCode, 0) << content << "\n" << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_NE(run.output.find("settings.json"), std::string::npos) << run.output;
  }
}

}  // namespace
