#pragma once

#include <vector>

namespace cricket {

// A tournament pool: the teams that play in it and, once a run starts, those that go through.
struct Pool {
  // Indices into the scene's team list.
  std::vector<int> teams;
  // The qualifiers, drawn when a run starts.
  std::vector<int> winners;
};

}  // namespace cricket
