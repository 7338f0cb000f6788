#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"
#include "tests/engine/platform/TempFolder.h"

namespace testing_support {

// Records the trace of one test into a temporary file and reads its events back.
class TraceLog {
 public:
  TraceLog() { engine::trace::open(folder_ / "trace.jsonl"); }
  ~TraceLog() { engine::trace::close(); }
  TraceLog(const TraceLog&) = delete;
  TraceLog& operator=(const TraceLog&) = delete;

  // Every event of this name so far, in order.
  std::vector<nlohmann::json> events(std::string_view name) const {
    std::vector<nlohmann::json> found;
    std::ifstream in(folder_ / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
      nlohmann::json event = nlohmann::json::parse(line);
      if (event.value("event", "") == name) found.push_back(std::move(event));
    }
    return found;
  }

 private:
  engine::tests::TempFolder folder_;
};

}  // namespace testing_support
